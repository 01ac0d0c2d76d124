#pragma once
// A recipe step as a step bubble shows it: its number ("01"), its text and
// picture, and the side it hangs from. Every screen that lists steps (the
// recipe detail, the suggested recipe, the onboarding demo, the cook screen)
// numbers them and picks their sides with `recipeStepRows`, so the steps read
// the same everywhere.

#include "data/recipe.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct RecipeStepRow {
    Q_GADGET
    QML_VALUE_TYPE(recipeStepRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString instruction MEMBER instruction)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool fromLeft MEMBER fromLeft)

public:
    QString key;    // the step's place in the numbering: "0" for step 01
    QString number; // "01", "02", … "10", "123"
    QString instruction;
    QString imageUrl;     // empty: no picture (also for a bundled picture the app does not ship)
    bool fromLeft = true; // odd steps (01, 03, …) at the left, even ones at the right

    friend bool operator==(const RecipeStepRow&, const RecipeStepRow&) = default;
};

// The number shown for the step at `index` (0 → "01"): two digits at least.
[[nodiscard]] QString recipeStepNumber(int index);

// One row per step, in order. `firstIndex` is the place of the first step in
// the numbering: a list that goes on from another (the demo runs its numbers on
// across recipes) keeps counting, and keeps alternating, from there.
[[nodiscard]] // A step's picture as shown: empty when the step names a bundled picture that
// does not ship.
QString
shownStepPicture(const std::optional<QString>& imageUrl);
QList<RecipeStepRow> recipeStepRows(const QList<RecipeStep>& steps, int firstIndex = 0);

Q_DECLARE_METATYPE(RecipeStepRow)
