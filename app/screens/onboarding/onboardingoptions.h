#pragma once
// The onboarding's constant answer lists, each with its question title, and the
// fixed texts of its pages (cuisine cards, referral sources, social proof,
// review testimonials). The ids are what the profile stores and analytics
// receives; the profile's goal, diet and allergy sheets show the same lists.

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

// One answer: the text shown and the id stored. Goals carry an icon code point,
// mirrored in right-to-left layouts when `mirrored`.
struct OnboardingOption {
    Q_GADGET
    QML_VALUE_TYPE(onboardingOption)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(int icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool mirrored MEMBER mirrored CONSTANT)
public:
    QString label;
    QString value;
    int icon = 0;
    bool mirrored = false;
};

struct OptionList {
    QString title;
    QList<OnboardingOption> options;

    // The label of an id of this list; empty when the list has none.
    [[nodiscard]] QString labelOf(const QString& id) const;
};

// One card of the dish picker. `vegImageUrl` replaces `imageUrl` for vegetarians.
struct CuisineCard {
    Q_GADGET
    QML_VALUE_TYPE(cuisineCard)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString emoji MEMBER emoji CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString vegImageUrl MEMBER vegImageUrl CONSTANT)
    Q_PROPERTY(double tilt MEMBER tilt CONSTANT)
public:
    QString id;
    QString label;
    QString emoji;
    QColor color;
    QString imageUrl;
    QString vegImageUrl; // empty: none
    double tilt = 0;     // radians, about the card's centre
};

// Where the user heard of the app. An empty icon path draws three dots.
struct ReferralOption {
    Q_GADGET
    QML_VALUE_TYPE(referralOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int iconSize MEMBER iconSize CONSTANT)
public:
    QString id;
    QString label;
    QString icon;
    int iconSize = 35;
};

// A quote is shown with its enclosing straight double quotes.
struct Testimonial {
    Q_GADGET
    QML_VALUE_TYPE(testimonial)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString quote MEMBER quote CONSTANT)
public:
    QString name;
    QString role;
    QString quote;
};

struct SocialProofContent {
    Q_GADGET
    QML_VALUE_TYPE(socialProofContent)
    Q_PROPERTY(QString headline MEMBER headline CONSTANT)
    Q_PROPERTY(QString statistic MEMBER statistic CONSTANT)
    Q_PROPERTY(QList<Testimonial> testimonials MEMBER testimonials CONSTANT)
public:
    QString headline;
    QString statistic;
    QList<Testimonial> testimonials;
};

namespace OnboardingOptions {
[[nodiscard]] const OptionList& struggles();
[[nodiscard]] const OptionList& goals();
[[nodiscard]] const OptionList& dietary();
[[nodiscard]] const OptionList& allergies();
[[nodiscard]] const OptionList& mealTypes();
[[nodiscard]] const OptionList& prepStyles();

// In grid order.
[[nodiscard]] const QList<CuisineCard>& cuisines();
// "everything" reads "Everything"; an id without a card reads as itself.
[[nodiscard]] QString cuisineLabel(const QString& id);

[[nodiscard]] const QString& referralTitle();
[[nodiscard]] const QList<ReferralOption>& referralOptions();

// By goal id, compared exactly; anything else (or none) gets the general content.
[[nodiscard]] SocialProofContent contentFor(const std::optional<QString>& goal);
[[nodiscard]] const QList<Testimonial>& reviewTestimonials();
} // namespace OnboardingOptions

Q_DECLARE_METATYPE(OnboardingOption)
Q_DECLARE_METATYPE(CuisineCard)
Q_DECLARE_METATYPE(ReferralOption)
Q_DECLARE_METATYPE(Testimonial)
Q_DECLARE_METATYPE(SocialProofContent)
