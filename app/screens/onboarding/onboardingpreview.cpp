/*
 * Turns the draft and recipes into the texts and items of the closing pages, and computes their
 * reveal times and deck motion. The functions keep no changing state, so the same input gives the
 * same result. goalPhrase and firstCuisines are shared to keep the wording consistent. For the
 * deck, slotDuring turns progress into a slot and propsAt turns a slot into a look, while
 * deckAfter and incomingImage choose the pictures.
 */
#include "screens/onboarding/onboardingpreview.h"

#include "screens/onboarding/onboardingoptions.h"
#include "widgets/curves.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace OnboardingPreview {

QList<DemoItem> demoItems(const QList<Recipe>& recipes) {
    QList<DemoItem> items;
    // Carried across recipes so that numbering and sides run on: with recipes of 5 and 2 steps,
    // the first adds 3 bubbles and the second starts from offset 3.
    int stepsSoFar = 0;
    for (int r = 0; r < recipes.size(); ++r) {
        const Recipe& recipe = recipes[r];
        DemoItem card;
        card.isCard = true;
        card.recipeIndex = r;
        card.title = recipe.name;
        card.subtitle = recipe.tagline;
        card.imageUrl = recipe.imageUrl.value_or(QString());
        card.tilt = r % 2 == 0 ? 0.018 : -0.015;
        items.append(card);
        // QList::first needs a count no larger than the list, so the minimum covers recipes with
        // fewer than three steps.
        const QList<RecipeStepRow> steps =
            recipeStepRows(recipe.steps.first(std::min<qsizetype>(3, recipe.steps.size())), stepsSoFar);
        for (const RecipeStepRow& row : steps) {
            DemoItem step;
            step.recipeIndex = r;
            step.step = row;
            items.append(step);
        }
        stepsSoFar += int(steps.size());
    }
    return items;
}

int demoRevealAt(int index) { return demoFirstRevealMs + demoRevealStepMs * index; }

QString peopleText(int household) { return household == 1 ? u"1 person"_s : u"%1 people"_s.arg(household); }

QString goalPhrase(const std::optional<QString>& goal) {
    const QString g = goal.value_or(QString());
    if (g == u"weight-loss")
        return u"fat loss"_s;
    if (g == u"muscle-gain")
        return u"muscle gain"_s;
    if (g == u"weight-gain")
        return u"eating enough"_s;
    if (g == u"maintenance")
        return u"staying consistent"_s;
    return u"eating well"_s;
}

QStringList checkItems(const OnboardingDraft& draft) {
    // The number of lines has to agree with OnboardingRevealRules::previewCheckCount, which times
    // one tick for each.
    return {u"4 recipes matched to "_s + goalPhrase(draft.goal),
            u"Portions calculated for "_s + peopleText(draft.householdSize), u"Shopping list built and ready"_s,
            u"Step-by-step prep guide included"_s};
}

namespace {
QStringList firstCuisines(const OnboardingDraft& draft) {
    QStringList out;
    for (const QString& id : draft.cuisinePreferences) {
        // Skipped before counting, so "everything" takes up neither of the two places.
        if (id == u"everything")
            continue;
        out.append(OnboardingOptions::cuisineLabel(id));
        if (out.size() == 2)
            break;
    }
    return out;
}
} // namespace

QStringList echoChips(const OnboardingDraft& draft) {
    QStringList chips;
    if (draft.goal) {
        const QString label = OnboardingOptions::goals().labelOf(*draft.goal);
        chips.append(label.isEmpty() ? *draft.goal : label);
    }
    return chips + firstCuisines(draft);
}

QString prepStyleText(const std::optional<QString>& prepStyle) {
    const QString s = prepStyle.value_or(QString());
    if (s == u"sunday-batch")
        return u"One session on Sunday. Everything ready before the week starts."_s;
    if (s == u"few-times")
        return u"A few short cooks through the week. Fresh food, no big effort."_s;
    if (s == u"quick-weeknight")
        return u"Quick weeknight meals. 25\u201330 minutes and dinner is done."_s;
    return u"Cook when it suits you. Your plan flexes around your week."_s;
}

QString fridgeText(const OnboardingDraft& draft) {
    const int n = draft.householdSize;
    const QString people = n == 1 ? u"you"_s : u"%1 people"_s.arg(n);
    const QString lastDay = draft.prepStyle == u"sunday-batch"_s ? u"Friday"_s : u"Thursday"_s;
    // The first arg fills %1, then the pair fills %2 and %3 together. A household of 3 with
    // "few-times" gets 12 containers, "3 people" and Thursday.
    return u"%1 containers in the fridge, feeding %2 from Monday through %3."_s.arg(n * 4).arg(people, lastDay);
}

QString recipesText(const OnboardingDraft& draft) {
    const QString start = u"4 meals built around "_s + goalPhrase(draft.goal);
    // Taking the empty and "everything" cases first guarantees that firstCuisines has at least one
    // label for the sentence below.
    if (draft.cuisinePreferences.isEmpty() || draft.cuisinePreferences.contains(u"everything"_s))
        return start + u" \u2014 varied, prepped, and ready to grab."_s;
    return start + u" \u2014 "_s + firstCuisines(draft).join(u" and "_s) + u" flavours you already love."_s;
}

QString miniCardSubtitle(const Recipe& recipe) {
    // Zero protein counts as absent and falls through to calories, which are shown whenever set,
    // even at zero.
    if (recipe.proteinG && *recipe.proteinG > 0)
        return u"%1g protein"_s.arg(*recipe.proteinG);
    if (recipe.calories)
        return u"%1 kcal"_s.arg(*recipe.calories);
    static const QStringList cuisines{u"asian"_s,  u"italian"_s,        u"mediterranean"_s, u"mexican"_s,
                                      u"indian"_s, u"middle-eastern"_s, u"moroccan"_s,      u"american"_s};
    // The recipe's tag order decides, not the order of the list above. replace edits in place,
    // hence the copy: "middle-eastern" becomes "middle eastern".
    for (const QString& tag : recipe.tags)
        if (cuisines.contains(tag))
            return QString(tag).replace(u'-', u' ');
    return {};
}

MiniCard miniCard(const Recipe& recipe) {
    return {recipe.name, miniCardSubtitle(recipe), recipe.imageUrl.value_or(QString())};
}

int checkAt(int index) { return index * 360; }

int stageAt(int stage, int checkCount) { return checkCount * 360 + 260 + (stage - 1) * 400; }

// deckImageCount has to equal this list's length, because deckAfter and incomingImage wrap their
// indices by it.
const QStringList& deckImages() {
    static const QStringList images{
        u"assets/images/recipes/chicken_curry.png"_s,    u"assets/images/recipes/salmon_bowl.png"_s,
        u"assets/images/recipes/moroccan_chicken.png"_s, u"assets/images/recipes/butter_chicken.png"_s,
        u"assets/images/recipes/buddha_bowl.png"_s,      u"assets/images/recipes/miso_chicken.png"_s};
    return images;
}

DeckProps propsAt(double slot) {
    static const DeckProps rows[4] = {{0, 1.0, 1.0}, {12, 0.95, 0.85}, {22, 0.9, 0.65}, {32, 0.85, 0.0}};
    const double s = std::clamp(slot, 0.0, 3.0);
    // Capping the lower row at 2 lets slot 3 blend rows 2 and 3 with f = 1. Slot 1.25 blends rows
    // 1 and 2 with f = 0.25: shift 14.5, scale 0.9375, opacity 0.8.
    const int lower = std::clamp(int(std::floor(s)), 0, 2);
    const int upper = std::clamp(int(std::ceil(s)), 0, 3);
    const double f = s - lower;
    const auto mix = [f](double a, double b) { return a + (b - a) * f; };
    const DeckProps& a = rows[lower];
    const DeckProps& b = rows[upper];
    return {mix(a.shift, b.shift), mix(a.scale, b.scale), mix(a.opacity, b.opacity)};
}

QList<int> deckAfter(int transitions) {
    const int n = std::max(0, transitions);
    return {n % deckImageCount, (n + 1) % deckImageCount, (n + 2) % deckImageCount};
}

// This image is the last of the three once the deal is done: after 4 deals it is 1, and
// deckAfter(5) gives 5, 0, 1.
int incomingImage(int transitions) { return (std::max(0, transitions) + 3) % deckImageCount; }

double frontCardShift(double t, double screenWidth) {
    if (t <= 0)
        return 0;
    return 1.1 * screenWidth * Curve::easeIn().valueForProgress(std::min(t, 1.0));
}

double frontCardOpacity(double t) {
    if (t <= 0)
        return 1;
    // Reaches zero at eased progress 0.625, when the card has moved about 0.69 of the screen
    // width; the clamp holds it there.
    return std::clamp(1 - 1.6 * Curve::easeIn().valueForProgress(std::min(t, 1.0)), 0.0, 1.0);
}

// A card resting in slot 2 is at 1.5 when the eased progress is 0.5, and ends in slot 1.
double slotDuring(int restingSlot, double t) {
    return restingSlot - Curve::easeInOut().valueForProgress(std::clamp(t, 0.0, 1.0));
}

} // namespace OnboardingPreview
