#include "widgets/recipesteprow.h"

QString recipeStepNumber(int index) { return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')); }

QList<RecipeStepRow> recipeStepRows(const QList<RecipeStep>& steps, int firstIndex) {
    QList<RecipeStepRow> rows;
    rows.reserve(steps.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const int index = firstIndex + int(i);
        const RecipeStep& step = steps.at(i);
        rows.append(RecipeStepRow{.key = QString::number(index),
                                  .number = recipeStepNumber(index),
                                  .instruction = step.instruction,
                                  .imageUrl = step.imageUrl.value_or(QString()),
                                  .fromLeft = index % 2 == 0});
    }
    return rows;
}
