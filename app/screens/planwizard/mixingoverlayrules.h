#pragma once
// What the mixing overlay shows while the backend merges the plan, as pure
// functions: its cards (today's cook, the ingredients to get ready in chunks
// of six, the equipment to pull out, the protein and calories of the plan),
// when each card is revealed, and the footer's 30-second countdown, which
// eases out and does not follow the request.

#include "data/recipe.h"
#include "screens/planwizard/waitcard.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MixingOverlayRules {

inline constexpr int countdownMs = 30000;
inline constexpr int revealEveryMs = 4500;
inline constexpr int ingredientsPerCard = 6;

// Every card, in order; the first is always today's cook.
[[nodiscard]] QList<WaitCard> cards(const QList<Recipe>& recipes);
// The equipment keys of all steps, each once, in the order first met.
[[nodiscard]] QStringList equipmentKeys(const QList<Recipe>& recipes);
// "Get your knife out.", "Whisk and spatula.", "Knife, pan, and oven.": the
// first three keys by priority (knife, cutting board, pan, pot, oven, sheet
// pan, bowl, then the rest as met). Empty without keys.
[[nodiscard]] QString equipmentHeadline(const QStringList& keys);
// The tilt of card i, in radians.
[[nodiscard]] double tilt(int index);
// The waits between reveals: the first card shows at once, one more every 4.5 s.
[[nodiscard]] QList<int> revealWaits(int cardCount);

// The countdown's eased progress (0 to 1) after `elapsedMs` of 30 s, on the
// ease-out cubic (0, 0, 0.58, 1).
[[nodiscard]] double progressAt(double elapsedMs);
// "Ready in 30 seconds" down to "Ready in 6 seconds", then "Almost ready…":
// the seconds left of the eased progress, halves away from zero.
[[nodiscard]] QString countdownText(double elapsedMs);

} // namespace MixingOverlayRules
