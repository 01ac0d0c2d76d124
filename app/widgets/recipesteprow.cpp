#include "widgets/recipesteprow.h"

#include <QDir>
#include <QFile>

// The app ships recipe pictures but no step pictures, while steps of the recipe
// asset still name theirs: a picture that is not bundled is no picture, so the
// bubble shows its text alone instead of a lettered tile the size of a photo.
QString shownStepPicture(const std::optional<QString>& imageUrl) {
    const QString url = imageUrl.value_or(QString());
    if (url.startsWith(QLatin1String("assets/")) && !QFile::exists(QLatin1Char(':') + QDir::cleanPath(url)))
        return {};
    return url;
}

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
                                  .imageUrl = shownStepPicture(step.imageUrl),
                                  .fromLeft = index % 2 == 0});
    }
    return rows;
}
