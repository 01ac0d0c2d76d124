#pragma once
// What the Live Activity shows of a cook session at one moment: its title (the
// activity's attributes) and its content state, as the map sent on the channel.
// Recipes are looked up without failing: an id the catalog does not hold never
// stops a push.

#include "state/cooksession.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

class Catalog;

// "Cooking" without a session; the recipe's name for a one-recipe session (also
// "Cooking" when the catalog no longer holds it); else the count and " recipes".
[[nodiscard]] QString liveActivityTitle(const CookSession* session, const Catalog& catalog);

// The label of a finished timer: the recipe's name and " ready", or "Timer ready"
// when the key does not split into exactly two parts at ":" or the recipe is unknown.
[[nodiscard]] QString liveActivityTimerLabel(const QString& stepKey, const Catalog& catalog);

// The content state: "totalMinutes", "completedSteps", "totalSteps",
// "runningTimers", "finishedTimers", "nextTimerLabel", "startedAtMillis". Without
// a session every count is 0, the label "" and the start time is `now`.
[[nodiscard]] QVariantMap liveActivityState(const CookSession* session, int totalMinutes, int totalSteps,
                                            const Catalog& catalog, const QDateTime& now);
