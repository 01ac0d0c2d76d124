#pragma once
// An ingredient's picture at the ingredient image service, and the keys pantry
// items are stored and pictured under: slugs, item keys, and the built-in
// pantry item whose picture an ingredient borrows.

#include "data/pantryitem.h"

#include <QString>

#include <optional>

// The first built-in pantry item whose lower-cased name equals, contains or is
// contained in the lower-cased name; none when no item matches. A blank name is
// contained in every name, so it gets the first item (its picture is better
// than none). Whether the pantry holds an ingredient is another question, with
// other answers: PantryMatch.
[[nodiscard]] std::optional<PantryItem> firstBuiltInItemLike(const QString& name);
// Lower case, every run of characters other than a-z and 0-9 becomes "-", no "-" at the ends.
[[nodiscard]] QString slugify(const QString& name);
// The key an item of that name is stored under: its slug when the name has no
// letter or digit beyond a-z and 0-9; else (or when the slug is empty: "!!") "item-"
// and the first 12 hex digits of the SHA-256 of the lower-case name with its
// blanks simplified, the same in every run (qHash is seeded per run). So names
// that differ in a letter never share a key ("Кефир 2" and "Молоко 2" are not
// both "2"), and names that differ only in case or blanks do. A stored item
// keeps the key it was stored under.
[[nodiscard]] QString itemKey(const QString& name);
// The picture address of a slug at the ingredient image service; empty when the
// service's address is not set.
[[nodiscard]] QString ingredientImageAddress(const QString& slug);
// The picture key of an ingredient by display name: the slug of the first
// built-in item like it, else the name's slug.
[[nodiscard]] QString ingredientImageKey(const QString& name);
// The picture address of an ingredient by display name (its picture key's).
[[nodiscard]] QString ingredientImageUrl(const QString& name);
