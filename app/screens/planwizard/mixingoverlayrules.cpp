/*
 * Turns the plan's recipes into the overlay's cards and computes the timing of the overlay. One
 * pass in cards gathers names, totals and ingredients; the cards are then appended in display
 * order, some only when they have content, and numbered last. The timing functions stand apart
 * from the cards: the countdown text is derived from the same eased progress as the bar, so the
 * two agree. Nothing is kept between calls except constant tables.
 */
#include "screens/planwizard/mixingoverlayrules.h"

#include "widgets/curves.h"
#include "widgets/uifunctions.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace MixingOverlayRules {

namespace {

QString plural(qsizetype count) { return count == 1 ? QString() : QStringLiteral("s"); }

// A key outside the table is shown with its underscores as spaces: "rolling_pin" becomes "rolling
// pin". The table is still needed where the label differs from the key, as with "bowl".
QString equipmentLabel(const QString& key) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("knife"), QStringLiteral("knife")},
        {QStringLiteral("cutting_board"), QStringLiteral("cutting board")},
        {QStringLiteral("pan"), QStringLiteral("pan")},
        {QStringLiteral("pot"), QStringLiteral("pot")},
        {QStringLiteral("oven"), QStringLiteral("oven")},
        {QStringLiteral("sheet_pan"), QStringLiteral("sheet pan")},
        {QStringLiteral("bowl"), QStringLiteral("mixing bowl")},
        {QStringLiteral("stovetop"), QStringLiteral("stovetop")},
        {QStringLiteral("whisk"), QStringLiteral("whisk")},
        {QStringLiteral("spatula"), QStringLiteral("spatula")},
        {QStringLiteral("colander"), QStringLiteral("colander")},
        {QStringLiteral("blender"), QStringLiteral("blender")},
    };
    const auto found = labels.constFind(key);
    return found != labels.cend() ? *found : QString(key).replace(u'_', u' ');
}

// The empty check comes first because front() needs at least one character.
QString capitalised(const QString& text) { return text.isEmpty() ? text : text.front().toUpper() + text.mid(1); }

WaitCard card(QString label, QRgb accent, QString title, QString body) {
    WaitCard card;
    card.label = std::move(label);
    card.accent = QColor::fromRgba(accent);
    card.title = std::move(title);
    card.body = std::move(body);
    // Reads the card's fields, as the parameters have been moved from by now.
    card.spokenName = UiFunctions::sentences({card.label, card.title, card.body});
    return card;
}

} // namespace

QStringList equipmentKeys(const QList<Recipe>& recipes) {
    QStringList keys;
    for (const Recipe& recipe : recipes)
        for (const RecipeStep& step : recipe.steps)
            for (const QString& key : step.equipment)
                if (!keys.contains(key))
                    keys.append(key);
    return keys;
}

// For whisk, oven, knife and pan, the priority pass gives knife, pan, oven, and whisk follows as
// fourth and is cut: "Knife, pan, and oven."
QString equipmentHeadline(const QStringList& keys) {
    static const QStringList priority{
        QStringLiteral("knife"), QStringLiteral("cutting_board"), QStringLiteral("pan"), QStringLiteral("pot"),
        QStringLiteral("oven"),  QStringLiteral("sheet_pan"),     QStringLiteral("bowl")};
    QStringList ordered;
    for (const QString& key : priority)
        if (keys.contains(key))
            ordered.append(key);
    // The second check drops keys repeated in the input; priority keys were added above.
    for (const QString& key : keys)
        if (!priority.contains(key) && !ordered.contains(key))
            ordered.append(key);
    QStringList labels;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, ordered.size()); ++i)
        labels.append(equipmentLabel(ordered.at(i)));
    switch (labels.size()) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("Get your ") + labels.at(0) + QStringLiteral(" out.");
    case 2:
        return capitalised(labels.at(0)) + QStringLiteral(" and ") + labels.at(1) + u'.';
    default:
        return capitalised(labels.at(0)) + QStringLiteral(", ") + labels.at(1) + QStringLiteral(", and ") +
               labels.at(2) + u'.';
    }
}

QList<WaitCard> cards(const QList<Recipe>& recipes) {
    const qsizetype n = recipes.size();
    qint64 minutes = 0;
    qint64 protein = 0;
    qint64 calories = 0;
    QStringList names;
    QList<WaitIngredient> ingredients;
    QSet<QString> seen;
    for (const Recipe& recipe : recipes) {
        names.append(recipe.name);
        minutes += recipe.minutes;
        // A recipe without a figure counts as 0, so the totals cover only what is known.
        protein += recipe.proteinG.value_or(0);
        calories += recipe.calories.value_or(0);
        for (const Ingredient& ingredient : recipe.ingredients) {
            const QString key = ingredient.name.toLower();
            // Names are compared without case, and the first line met supplies the spelling and
            // quantity; later quantities are not added. Lines without a positive quantity are left
            // out, and do not block a later line of that name.
            if (ingredient.qty > 0 && !seen.contains(key)) {
                seen.insert(key);
                ingredients.append({ingredient.name, ingredient.qtyDisplay});
            }
        }
    }

    QList<WaitCard> out;
    // Added even for an empty plan, which reads "0 recipes · ~0m".
    out.append(card(QStringLiteral("TODAY'S COOK"), 0xFF556B2F, names.join(QStringLiteral("\n+ ")),
                    QStringLiteral("%1 recipe%2 · ~%3m").arg(n).arg(plural(n)).arg(minutes)));
    // Rounds up: 13 ingredients give (13 + 5) / 6 = 3 cards, 12 give 2, and none give 0, so no
    // prep card appears.
    const qsizetype chunks = (ingredients.size() + ingredientsPerCard - 1) / ingredientsPerCard;
    for (qsizetype c = 0; c < chunks; ++c) {
        // The counter shows only with several cards, and the title only on the first.
        WaitCard prep =
            card(chunks == 1 ? QStringLiteral("PREP NOW") : QStringLiteral("PREP NOW  %1 / %2").arg(c + 1).arg(chunks),
                 0xFF6B8E3D, c == 0 ? QStringLiteral("Get your ingredients\nready.") : QString(), {});
        // mid stops at the end of the list, so with 13 ingredients the third card holds one.
        prep.ingredients = ingredients.mid(c * ingredientsPerCard, ingredientsPerCard);
        out.append(prep);
    }
    if (const QString headline = equipmentHeadline(equipmentKeys(recipes)); !headline.isEmpty())
        out.append(card(QStringLiteral("GET READY"), 0xFFD2833A, headline, QStringLiteral("Pull these out now.")));
    // Protein decides alone: a plan with calories but no protein figure gets no such card.
    if (protein > 0)
        out.append(card(QStringLiteral("PER PORTION"), 0xFF3D4A1F,
                        QStringLiteral("%1 g protein\n%2 cal.").arg(protein).arg(calories),
                        QStringLiteral("Across all %1 recipe%2.").arg(n).arg(plural(n))));
    // Done once the list is complete, so each key is the card's final position and stays unique.
    for (qsizetype i = 0; i < out.size(); ++i) {
        out[i].key = QString::number(i);
        out[i].tilt = tilt(int(i));
    }
    return out;
}

// The angles repeat every four cards: index 5 gives 5 % 4 = 1, so 0.018.
double tilt(int index) {
    static constexpr std::array<double, 4> angles{-0.025, 0.018, -0.016, 0.022};
    return angles.at(size_t(index) % angles.size());
}

// Five cards give four waits; the lower bound keeps an empty list from asking for a negative size.
QList<int> revealWaits(int cardCount) { return QList<int>(std::max(0, cardCount - 1), revealEveryMs); }

double progressAt(double elapsedMs) {
    // Clamped, so the bar stays full when the request outlasts the countdown.
    const double x = std::clamp(elapsedMs / countdownMs, 0.0, 1.0);
    return Curve::cubicAt(0, 0, 0.58, 1.0, x);
}

QString countdownText(double elapsedMs) {
    // The curve runs ahead of the clock: after 15 s it is at about 0.68, which leaves 9.5 of 30
    // and reads "Ready in 9 seconds".
    const qint64 seconds = std::llround((1.0 - progressAt(elapsedMs)) * 30.0);
    if (seconds > 5)
        return QStringLiteral("Ready in %1 seconds").arg(seconds);
    return QStringLiteral("Almost ready…");
}

} // namespace MixingOverlayRules
