#include "screens/onboarding/onboardingrules.h"

#include <QtGlobal>

#include <array>

using namespace Qt::StringLiterals;

namespace OnboardingRules {

namespace {
const std::array<const char16_t*, lastStep + 1> screens{
    u"splash",  u"referral_source", u"struggles",   u"body_goal",  u"social_proof", u"review_request", u"household",
    u"dietary", u"allergies",       u"dish_picker", u"meal_types", u"recipe_demo",  u"prep_style",     u"generating"};

QColor mix(const QColor& a, const QColor& b, double t) {
    const auto ch = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(ch(a.redF(), b.redF())), float(ch(a.greenF(), b.greenF())),
                            float(ch(a.blueF(), b.blueF())), float(ch(a.alphaF(), b.alphaF())));
}
} // namespace

QString screenName(int step) {
    if (step < 0 || step > lastStep)
        return {};
    return QString::fromUtf16(screens[size_t(step)]);
}

bool headerVisible(int step) { return step >= 1 && step <= 12 && step != demoStep; }

bool buttonVisible(int step) { return step >= 0 && step < lastStep && step != demoStep; }

QString buttonLabel(int step) {
    if (step == 0)
        return u"Get started"_s;
    if (step == 4)
        return u"That'll be me \u2192"_s;
    return u"Continue"_s;
}

bool buttonEnabled(int step, const OnboardingDraft& draft) {
    switch (step) {
    case 1:
        return draft.referralSource.has_value();
    case 2:
        return !draft.struggles.isEmpty();
    case 3:
        return draft.goal.has_value();
    case 12:
        return draft.prepStyle.has_value();
    default:
        return true;
    }
}

int progressStep(int step) { return qBound(1, step, progressTotal); }

std::optional<Answer> answerFor(int step, const OnboardingDraft& d) {
    const auto optional = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    switch (step) {
    case 1:
        return Answer{u"referral_source"_s, optional(d.referralSource)};
    case 2:
        return Answer{u"struggles"_s, d.struggles};
    case 3:
        return Answer{u"body_goal"_s, optional(d.goal)};
    case 4:
        return Answer{u"social_proof"_s, u"continued"_s};
    case 5:
        return Answer{u"review_request"_s, u"continued"_s};
    case 6:
        return Answer{u"household"_s, d.householdSize};
    case 7:
        return Answer{u"dietary"_s, d.dietaryRestrictions};
    case 8:
        return Answer{u"allergies"_s, d.allergies};
    // Reported as "cuisine" although the screen is viewed as "dish_picker".
    case 9:
        return Answer{u"cuisine"_s, d.cuisinePreferences};
    case 10:
        return Answer{u"meal_types"_s, d.mealTypes};
    case 12:
        return Answer{u"prep_style"_s, optional(d.prepStyle)};
    default:
        return std::nullopt;
    }
}

QStringList toggled(const QStringList& set, const QString& id) {
    QStringList out = set;
    if (!out.removeAll(id))
        out.append(id);
    return out;
}

QStringList mealTypeRule(const QStringList& current, const QStringList& next) {
    const QString all = u"all"_s;
    if (next.contains(all) && !current.contains(all))
        return {all};
    QStringList out = orderedSet(next);
    out.removeAll(all);
    return out.isEmpty() ? QStringList{all} : out;
}

QStringList dishToggle(const QStringList& set, const QString& id) {
    QStringList out = set;
    out.removeAll(u"everything"_s);
    out = toggled(out, id);
    return out.isEmpty() ? QStringList{u"everything"_s} : out;
}

int clampHousehold(int size) { return qBound(1, size, maxHousehold); }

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
    opaque.setAlphaF(1);
    return mix(QColor(Qt::white), opaque, qBound(0.0, opacity, 1.0) * color.alphaF());
}

QColor tint(const QColor& color, double t) { return overWhite(color, 0.1 * t); }

QColor lerp(const QColor& from, const QColor& to, double t) { return mix(from, to, t); }

} // namespace OnboardingRules
