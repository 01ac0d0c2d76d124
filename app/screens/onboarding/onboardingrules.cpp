/*
 * Decides, from a step number and the draft, what an onboarding page shows, whether its button can
 * be pressed and which answer is reported. Selection changes go through functions that take a list
 * and return a new one, leaving the caller's list untouched. The colour helpers at the end all go
 * through mix, a linear blend of two colours. Nothing is stored here between calls.
 */
#include "screens/onboarding/onboardingrules.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace OnboardingRules {

namespace {
QColor mix(const QColor& a, const QColor& b, double t) {
    const auto ch = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(ch(a.redF(), b.redF())), float(ch(a.greenF(), b.greenF())),
                            float(ch(a.blueF(), b.blueF())), float(ch(a.alphaF(), b.alphaF())));
}
} // namespace

QString screenName(int step) {
    // Checked before the cast, so the switch sees only numbers between the first and last step.
    if (step < OnboardingStep::first || step > OnboardingStep::last)
        return {};
    // Every step is named here: the compiler reports a step added without a name.
    switch (OnboardingStep::Step(step)) {
    case OnboardingStep::Splash:
        return u"splash"_s;
    case OnboardingStep::Referral:
        return u"referral_source"_s;
    case OnboardingStep::Struggles:
        return u"struggles"_s;
    case OnboardingStep::Goal:
        return u"body_goal"_s;
    case OnboardingStep::SocialProof:
        return u"social_proof"_s;
    case OnboardingStep::ReviewRequest:
        return u"review_request"_s;
    case OnboardingStep::Household:
        return u"household"_s;
    case OnboardingStep::Dietary:
        return u"dietary"_s;
    case OnboardingStep::Allergies:
        return u"allergies"_s;
    case OnboardingStep::DishPicker:
        return u"dish_picker"_s;
    case OnboardingStep::MealTypes:
        return u"meal_types"_s;
    case OnboardingStep::RecipeDemo:
        return u"recipe_demo"_s;
    case OnboardingStep::PrepStyle:
        return u"prep_style"_s;
    case OnboardingStep::Generating:
        return u"generating"_s;
    }
    return {};
}

bool headerVisible(int step) {
    // The range tests here and in buttonVisible depend on the numeric order of the steps, so
    // inserting or moving a step can change both results.
    return step >= OnboardingStep::Referral && step <= OnboardingStep::PrepStyle && step != OnboardingStep::RecipeDemo;
}

bool buttonVisible(int step) {
    return step >= OnboardingStep::first && step < OnboardingStep::Generating && step != OnboardingStep::RecipeDemo;
}

QString buttonLabel(int step) {
    if (step == OnboardingStep::Splash)
        return u"Get started"_s;
    if (step == OnboardingStep::SocialProof)
        return u"That'll be me \u2192"_s;
    return u"Continue"_s;
}

// Blocks the button on the four steps listed until they have an answer. Dietary and Allergies may
// stay empty, since having none is a valid answer.
bool buttonEnabled(int step, const OnboardingDraft& draft) {
    switch (step) {
    case OnboardingStep::Referral:
        return draft.referralSource.has_value();
    case OnboardingStep::Struggles:
        return !draft.struggles.isEmpty();
    case OnboardingStep::Goal:
        return draft.goal.has_value();
    case OnboardingStep::PrepStyle:
        return draft.prepStyle.has_value();
    default:
        return true;
    }
}

int progressStep(int step) { return qBound(1, step, progressTotal); }

std::optional<Answer> answerFor(int step, const OnboardingDraft& d) {
    // An unanswered single choice still produces an Answer, with an invalid QVariant as its value;
    // nullopt is left for steps without an answer to report.
    const auto optional = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    switch (step) {
    case OnboardingStep::Referral:
        return Answer{u"referral_source"_s, optional(d.referralSource)};
    case OnboardingStep::Struggles:
        return Answer{u"struggles"_s, d.struggles};
    case OnboardingStep::Goal:
        return Answer{u"body_goal"_s, optional(d.goal)};
    case OnboardingStep::SocialProof:
        return Answer{u"social_proof"_s, u"continued"_s};
    case OnboardingStep::ReviewRequest:
        return Answer{u"review_request"_s, u"continued"_s};
    case OnboardingStep::Household:
        return Answer{u"household"_s, d.householdSize};
    case OnboardingStep::Dietary:
        return Answer{u"dietary"_s, d.dietaryRestrictions};
    case OnboardingStep::Allergies:
        return Answer{u"allergies"_s, d.allergies};
    // Reported as "cuisine" although the screen is viewed as "dish_picker".
    case OnboardingStep::DishPicker:
        return Answer{u"cuisine"_s, d.cuisinePreferences};
    case OnboardingStep::MealTypes:
        return Answer{u"meal_types"_s, d.mealTypes};
    case OnboardingStep::PrepStyle:
        return Answer{u"prep_style"_s, optional(d.prepStyle)};
    default:
        return std::nullopt;
    }
}

QStringList toggled(const QStringList& set, const QString& id) {
    QStringList out = set;
    // removeAll returns the number removed, so zero means the id was absent and is to be added.
    // Duplicates of an id go together.
    if (!out.removeAll(id))
        out.append(id);
    return out;
}

QStringList mealTypeRule(const QStringList& current, const QStringList& next) {
    const QString all = u"all"_s;
    // "all" wins only when newly added. From {all}, adding "lunch" passes this test and ends as
    // {lunch}; removing "lunch" again leaves nothing, which becomes {all}.
    if (next.contains(all) && !current.contains(all))
        return {all};
    QStringList out = orderedSet(next);
    out.removeAll(all);
    return out.isEmpty() ? QStringList{all} : out;
}

QStringList dishToggle(const QStringList& set, const QString& id) {
    QStringList out = set;
    // Removed before the toggle, so {everything} with "mexican" gives {mexican}. Toggling
    // "mexican" off then empties the set and brings "everything" back.
    out.removeAll(u"everything"_s);
    out = toggled(out, id);
    return out.isEmpty() ? QStringList{u"everything"_s} : out;
}

int clampHousehold(int size) { return qBound(1, size, maxHousehold); }

// Sizes 3 and 4 read as a family, 5 and up as a household; zero or less reads the same as one
// person.
QString householdLabel(int size) {
    if (size <= 1)
        return u"Just me"_s;
    if (size == 2)
        return u"Me + partner"_s;
    if (size <= 4)
        return u"Family of %1"_s.arg(size);
    return u"Household of %1"_s.arg(size);
}

bool vegetarianMode(const QStringList& dietary) {
    return dietary.contains(u"vegetarian"_s) || dietary.contains(u"vegan"_s);
}

double bottomPadding(double safeInset) { return safeInset > 0 ? safeInset + 8 : 24; }

QColor overWhite(const QColor& color, double opacity) {
    QColor opaque = color;
    // mix blends alpha too, so both ends must be opaque to give a solid colour. The original alpha
    // goes into the blend factor instead: alpha 0.5 at opacity 0.5 gives a quarter colour and
    // three quarters white.
    opaque.setAlphaF(1);
    return mix(QColor(Qt::white), opaque, qBound(0.0, opacity, 1.0) * color.alphaF());
}

// At t = 1 the colour covers a tenth of the white, so black gives channels of 0.9.
QColor tint(const QColor& color, double t) { return overWhite(color, 0.1 * t); }

QColor lerp(const QColor& from, const QColor& to, double t) { return mix(from, to, t); }

} // namespace OnboardingRules
