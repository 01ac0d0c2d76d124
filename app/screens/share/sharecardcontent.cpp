#include "screens/share/sharecardcontent.h"

#include <array>

ShareCardContent ShareCardContent::from(const Recipe& recipe) {
    ShareCardContent c;
    c.name = recipe.name;
    c.tagline = recipe.tagline;
    // A card is shared outside the app: it shows bundled pictures only, never a
    // file of the device or a web address.
    if (recipe.imageUrl && recipe.imageUrl->startsWith(QLatin1String("assets/")))
        c.imageSource = *recipe.imageUrl;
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
