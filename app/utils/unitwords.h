#pragma once
// The words that follow an ingredient's number: measures ("cup", "clove") with
// their plurals, the containers ("can", "jars") whose size a quantity may give
// beside the count ("1 can (400 g)"), and the measures' abbreviations ("tbsp",
// "g", "oz"), which have no plural of their own. Words are compared in lower case.

#include <QString>
#include <QStringView>

#include <optional>

namespace UnitWords {

// The plural of a singular word the table knows, written in the word's case
// ("cup" → "cups", "Box" → "Boxes", "LEAF" → "LEAVES"); none for any other
// word, a plural or a word in mixed case included.
[[nodiscard]] std::optional<QString> plural(QStringView word);

// The singular of a plural the table knows, in lower case ("Cups" → "cup");
// none for any other word.
[[nodiscard]] std::optional<QString> singular(QStringView word);

// Whether the word names a container, in the singular or the plural.
[[nodiscard]] bool isContainer(QStringView word);

// Whether the word is a unit a number can be counted in: a measure or a
// container, in the singular or the plural, or an abbreviation. Lengths and
// temperatures are none ("5 cm", "180 C"): such a number gives a size or a
// setting, never an amount.
[[nodiscard]] bool isUnit(QStringView word);

} // namespace UnitWords
