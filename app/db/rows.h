#pragma once
// Row records (what a read returns) and insert records (what an insert or an
// upsert takes) of the four tables.
//
// An insert record has one slot per column plus `rowid`; a slot is absent
// (std::nullopt) or holds a value. Absent slots are left out of the INSERT and out
// of the update part of an upsert, so they never change a stored value.

#include <QString>

#include <cstdint>
#include <optional>

template <typename T>
using Slot = std::optional<T>;

struct DbPantryItem {
    QString slug;
    QString name;
    QString unit;
    std::int64_t count = 0;
    std::int64_t daysLeft = 0;
    std::optional<QString> neededQty;
    friend bool operator==(const DbPantryItem&, const DbPantryItem&) = default;
};

struct DbRecipe {
    QString id;
    QString jsonBlob;
    QString source;
    friend bool operator==(const DbRecipe&, const DbRecipe&) = default;
};

struct DbSavedRecipe {
    QString recipeId;
    friend bool operator==(const DbSavedRecipe&, const DbSavedRecipe&) = default;
};

struct DbPrep {
    QString recipeId;
    std::int64_t totalPortions = 0;
    std::int64_t remaining = 0;
    std::int64_t daysLeft = 0;
    friend bool operator==(const DbPrep&, const DbPrep&) = default;
};

struct PantryItemsCompanion {
    Slot<QString> slug;
    Slot<QString> name;
    Slot<QString> unit;
    Slot<std::int64_t> count;
    Slot<std::int64_t> daysLeft;
    // Present-but-null writes SQL NULL.
    Slot<std::optional<QString>> neededQty;
    Slot<std::int64_t> rowid;
};

struct RecipesCompanion {
    Slot<QString> id;
    Slot<QString> jsonBlob;
    Slot<QString> source;
    Slot<std::int64_t> rowid;

    // The three column slots present, rowid absent.
    [[nodiscard]] static RecipesCompanion insert(QString id, QString jsonBlob, QString source) {
        return RecipesCompanion{std::move(id), std::move(jsonBlob), std::move(source), std::nullopt};
    }
};

struct SavedRecipesCompanion {
    Slot<QString> recipeId;
    Slot<std::int64_t> rowid;
};

struct PrepsCompanion {
    Slot<QString> recipeId;
    Slot<std::int64_t> totalPortions;
    Slot<std::int64_t> remaining;
    Slot<std::int64_t> daysLeft;
    Slot<std::int64_t> rowid;
};
