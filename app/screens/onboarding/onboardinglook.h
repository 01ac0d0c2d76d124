#pragma once
// The onboarding pages' colour and layout maths for QML (`OnboardingLook.tint(c, t)`),
// each a call into the tested rules.

#include "screens/onboarding/onboardingoptions.h"
#include "screens/onboarding/onboardingpreview.h"
#include "screens/onboarding/onboardingrules.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

class OnboardingLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static QColor tint(const QColor& color, double t) {
        return OnboardingRules::tint(color, t);
    }
    Q_INVOKABLE [[nodiscard]] static QColor overWhite(const QColor& color, double opacity) {
        return OnboardingRules::overWhite(color, opacity);
    }
    Q_INVOKABLE [[nodiscard]] static QColor lerp(const QColor& from, const QColor& to, double t) {
        return OnboardingRules::lerp(from, to, t);
    }
    // The promise, figure and testimonials for a goal id ("" for none).
    Q_INVOKABLE [[nodiscard]] static QVariant socialProof(const QString& goal) {
        return QVariant::fromValue(OnboardingOptions::contentFor(goal.isEmpty() ? std::nullopt : std::optional(goal)));
    }
    Q_INVOKABLE [[nodiscard]] static QList<Testimonial> reviewTestimonials() {
        return OnboardingOptions::reviewTestimonials();
    }
    // The welcome deck: the look at a fractional slot, the visible images after
    // n deals, the incoming one, the front card's flight.
    Q_INVOKABLE [[nodiscard]] static DeckProps propsAt(double slot) { return OnboardingPreview::propsAt(slot); }
    Q_INVOKABLE [[nodiscard]] static QList<int> deckAfter(int transitions) {
        return OnboardingPreview::deckAfter(transitions);
    }
    Q_INVOKABLE [[nodiscard]] static int incomingImage(int transitions) {
        return OnboardingPreview::incomingImage(transitions);
    }
    Q_INVOKABLE [[nodiscard]] static QString deckImage(int index) {
        return OnboardingPreview::deckImages().value(index % OnboardingPreview::deckImageCount);
    }
    Q_INVOKABLE [[nodiscard]] static double frontCardShift(double t, double screenWidth) {
        return OnboardingPreview::frontCardShift(t, screenWidth);
    }
    Q_INVOKABLE [[nodiscard]] static double frontCardOpacity(double t) {
        return OnboardingPreview::frontCardOpacity(t);
    }
    Q_INVOKABLE [[nodiscard]] static double slotDuring(int restingSlot, double t) {
        return OnboardingPreview::slotDuring(restingSlot, t);
    }
    Q_INVOKABLE [[nodiscard]] static double bottomPadding(double safeInset) {
        return OnboardingRules::bottomPadding(safeInset);
    }
};
