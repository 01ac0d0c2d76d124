#pragma once
// The words that follow an ingredient's number: measures ("cup", "clove") with
// their plurals, and the containers ("can", "jars") whose size a quantity may
// give beside the count ("1 can (400 g)"). Words are compared in lower case;
// abbreviations ("tbsp", "g", "oz") have no plural of their own.

#include <QString>
#include <QStringView>

#include <optional>

namespace UnitWords {

// The plural of a singular word the table knows, written in the word's case
// ("cup" → "cups", "Box" → "Boxes", "LEAF" → "LEAVES"); none for any other
// word, a plural or a word in mixed case included.
[[nodiscard]] std::optional<QString> plural(QStringView word);

// Whether the word names a container, in the singular or the plural.
[[nodiscard]] bool isContainer(QStringView word);

} // namespace UnitWords
