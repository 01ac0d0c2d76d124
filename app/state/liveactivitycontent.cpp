/*
 * Turns a session into the title and the content map that the controller sends to the Live
 * Activity. A null session is accepted and gives a generic title, zero counts and an empty label.
 */
#include "liveactivitycontent.h"

#include "data/catalog.h"

QString liveActivityTitle(const CookSession* session, const Catalog& catalog) {
    if (!session)
        return QStringLiteral("Cooking");
    // One recipe shows its name, while three show "3 recipes"; an empty list shows "0 recipes".
    if (session->recipeIds.size() == 1) {
        const auto recipe = catalog.findRecipe(session->recipeIds.constFirst());
        return recipe ? recipe->name : QStringLiteral("Cooking");
    }
    return QString::number(session->recipeIds.size()) + QStringLiteral(" recipes");
}

QString liveActivityTimerLabel(const QString& stepKey, const Catalog& catalog) {
    const QStringList parts = stepKey.split(QLatin1Char(':'));
    // "soup:2" splits into two parts and "soup" is looked up; any other number of parts gets the
    // generic label.
    if (parts.size() != 2)
        return QStringLiteral("Timer ready");
    const auto recipe = catalog.findRecipe(parts.constFirst());
    return recipe ? recipe->name + QStringLiteral(" ready") : QStringLiteral("Timer ready");
}

QVariantMap liveActivityState(const CookSession* session, int totalMinutes, int totalSteps, const Catalog& catalog,
                              const QDateTime& now) {
    QVariantMap state;
    // Only a finished timer supplies the label, so it stays empty while all timers are still
    // running.
    const CookTimer* next = session ? session->firstFinished(now) : nullptr;
    state.insert(QStringLiteral("totalMinutes"), session ? totalMinutes : 0);
    state.insert(QStringLiteral("completedSteps"), session ? static_cast<int>(session->completedSteps.size()) : 0);
    state.insert(QStringLiteral("totalSteps"), session ? totalSteps : 0);
    state.insert(QStringLiteral("runningTimers"), session ? session->runningTimers(now) : 0);
    state.insert(QStringLiteral("finishedTimers"), session ? session->finishedTimers(now) : 0);
    state.insert(QStringLiteral("nextTimerLabel"), next ? liveActivityTimerLabel(next->stepKey, catalog) : QString());
    state.insert(QStringLiteral("startedAtMillis"),
                 static_cast<qint64>(session ? session->startedAt.toMSecsSinceEpoch() : now.toMSecsSinceEpoch()));
    return state;
}
