#include "screens/share/sharecardcontent.h"

#include <array>

ShareCardContent ShareCardContent::from(const Recipe& recipe) {
    ShareCardContent c;
    c.name = recipe.name;
    c.tagline = recipe.tagline;
    // A card is shared outside the app: it shows bundled pictures only, never a
    // file of the device or a web address.
    if (recipe.imageUrl && recipe.imageUrl->startsWith(QLatin1String("assets/")))
        c.imageSource = QStringLiteral("qrc:/") + *recipe.imageUrl;
    c.minutesText = QString::number(recipe.minutes) + QStringLiteral(" min");
    if (recipe.calories)
        c.caloriesText = QString::number(*recipe.calories) + QStringLiteral(" cal");
    const std::array<std::pair<const std::optional<int>*, const char*>, 3> macros{
        {{&recipe.proteinG, "P"}, {&recipe.carbsG, "C"}, {&recipe.fatG, "F"}}};
    for (const auto& [value, letter] : macros) {
        if (*value) {
            c.macroValues.append(QString::number(**value) + QStringLiteral(" g"));
            c.macroLetters.append(QString::fromLatin1(letter));
        }
    }
    return c;
}

namespace ShareFormats {
namespace {
struct Row {
    QSizeF size;
    const char* file;
    const char* ratio;
    const char* name;
};
constexpr std::array<Row, count> rows{{
    {{270, 480}, "story", "9:16", "Stories"},
    {{360, 360}, "square", "1:1", "Feed"},
    {{480, 270}, "landscape", "16:9", "Wide"},
}};
const Row& row(int format) { return rows.at(size_t(std::clamp(format, 0, count - 1))); }
} // namespace

QSizeF cardSize(int format) { return row(format).size; }
QString fileName(int format) { return QString::fromLatin1(row(format).file); }
QString ratioLabel(int format) { return QString::fromLatin1(row(format).ratio); }
QString nameLabel(int format) { return QString::fromLatin1(row(format).name); }
} // namespace ShareFormats
