/*
 * Drops repeated ids, so the first choice of each keeps its place.
 */
#include "data/onboardingdraft.h"

QStringList orderedSet(const QStringList& ids) {
    QStringList out;
    out.reserve(ids.size());
    for (const QString& id : ids)
        if (!out.contains(id))
            out.append(id);
    return out;
}
