#pragma once
// What the questionnaire's last pages show, built from the answers: the recipe
// demo's items (recipe cards and numbered step bubbles, alternating sides), the
// plan preview's sentences and cards, the welcome deck's card motion, and the
// reveal timetables the pages play.

#include "data/onboardingdraft.h"
#include "data/recipe.h"
#include "widgets/recipesteprow.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

// One item of the recipe demo: a recipe card, or one of its first steps as a
// bubble (numbered, and on alternating sides, on across the recipes).
struct DemoItem {
    Q_GADGET
    QML_VALUE_TYPE(demoItem)
    Q_PROPERTY(bool isCard MEMBER isCard CONSTANT)
    Q_PROPERTY(int recipeIndex MEMBER recipeIndex CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(double tilt MEMBER tilt CONSTANT)
    Q_PROPERTY(RecipeStepRow step MEMBER step CONSTANT)
public:
    bool isCard = false;
    int recipeIndex = 0;
    QString title;      // the recipe's name, cards only
    QString subtitle;   // the recipe's tagline, cards only
    QString imageUrl;   // the recipe's picture, cards only; empty for none
    double tilt = 0;    // radians, cards only
    RecipeStepRow step; // steps only
    friend bool operator==(const DemoItem&, const DemoItem&) = default;
};

// A small recipe card of the plan preview.
struct MiniCard {
    Q_GADGET
    QML_VALUE_TYPE(miniCard)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
public:
    QString name;
    QString subtitle;
    QString imageUrl;
};

// The look of a welcome-deck card at a (fractional) slot.
struct DeckProps {
    Q_GADGET
    QML_VALUE_TYPE(deckProps)
    Q_PROPERTY(double shift MEMBER shift CONSTANT)
    Q_PROPERTY(double scale MEMBER scale CONSTANT)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT)
public:
    double shift = 0; // moved down, px
    double scale = 1;
    double opacity = 1;
    friend bool operator==(const DeckProps&, const DeckProps&) = default;
};

namespace OnboardingPreview {

// Per recipe a card, then one bubble for each of its first three steps.
[[nodiscard]] QList<DemoItem> demoItems(const QList<Recipe>& recipes);
// When item i shows, from the page's start: 500 ms, then every 360 ms.
[[nodiscard]] int demoRevealAt(int index);
inline constexpr int demoFirstRevealMs = 500;
inline constexpr int demoRevealStepMs = 360;
// The page follows a new card down over demoFollowScrollMs; after the last
// item it scrolls to its end over demoFinalScrollMs, and the button shows
// demoButtonDelayMs after that scroll.
inline constexpr int demoFollowScrollMs = 1500;
inline constexpr int demoFinalScrollMs = 500;
inline constexpr int demoButtonDelayMs = 300;

// "1 person", "3 people".
[[nodiscard]] QString peopleText(int household);
// "fat loss", "muscle gain", ... "eating well" for any other goal or none.
[[nodiscard]] QString goalPhrase(const std::optional<QString>& goal);
[[nodiscard]] QStringList checkItems(const OnboardingDraft& draft);
// The goal's label, then the first two cuisines' labels ("everything" left out).
[[nodiscard]] QStringList echoChips(const OnboardingDraft& draft);
[[nodiscard]] QString prepStyleText(const std::optional<QString>& prepStyle);
[[nodiscard]] QString fridgeText(const OnboardingDraft& draft);
[[nodiscard]] QString recipesText(const OnboardingDraft& draft);
// Protein, else calories, else the first cuisine tag in words, else empty.
[[nodiscard]] QString miniCardSubtitle(const Recipe& recipe);
[[nodiscard]] MiniCard miniCard(const Recipe& recipe);

// The plan preview's timetable, from the content view's start: check item i at
// i x 360 ms, then stages 1-4 at 1700, 2100, 2500 and 2900 ms.
[[nodiscard]] int checkAt(int index);
[[nodiscard]] int stageAt(int stage, int checkCount = 4);
inline constexpr int loadingMs = 2400;

// The welcome deck.
inline constexpr int deckImageCount = 6;
inline constexpr int deckPeriodMs = 2900;
inline constexpr int deckTransitionMs = 540;
[[nodiscard]] const QStringList& deckImages();
[[nodiscard]] DeckProps propsAt(double slot);
// The three visible images, front first, after `transitions` deals.
[[nodiscard]] QList<int> deckAfter(int transitions);
// The image rising from behind during deal number `transitions` + 1.
[[nodiscard]] int incomingImage(int transitions);
// The front card flying off at raw progress t: its shift right and opacity.
[[nodiscard]] double frontCardShift(double t, double screenWidth);
[[nodiscard]] double frontCardOpacity(double t);
// Where a card behind the front sits at raw progress t (slot - ease-in-out(t)).
[[nodiscard]] double slotDuring(int restingSlot, double t);

} // namespace OnboardingPreview

Q_DECLARE_METATYPE(DemoItem)
Q_DECLARE_METATYPE(MiniCard)
Q_DECLARE_METATYPE(DeckProps)
