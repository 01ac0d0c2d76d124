#pragma once
// What a finished cook hands the week planner: the session's recipes in
// cooking order, each with the portions it was cooked for. The cook screen
// makes it from the recipes it already holds, so the planner looks nothing up
// and shows exactly what was cooked.

#include "data/recipe.h"

#include <QList>
#include <QObject>
#include <QtQmlIntegration>

struct CookedPlan {
    Q_GADGET
    QML_VALUE_TYPE(cookedPlan)

public:
    struct Meal {
        Recipe recipe;
        int portions = 1;
        friend bool operator==(const Meal&, const Meal&) = default;
    };
    QList<Meal> meals;

    friend bool operator==(const CookedPlan&, const CookedPlan&) = default;
};

Q_DECLARE_METATYPE(CookedPlan)
