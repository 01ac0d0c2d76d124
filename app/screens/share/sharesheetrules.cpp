/*
 * Builds the share sheet's tiles, button text and file name from the arguments and the format
 * table, keeping no state of its own.
 */
#include "screens/share/sharesheetrules.h"

#include "data/ingredientimage.h"

namespace ShareSheetRules {

QList<ShareFormatOption> formatOptions(ShareFormats::Format selected) {
    QList<ShareFormatOption> options;
    for (int f = 0; f < ShareFormats::count; ++f) {
        const QSizeF size = ShareFormats::cardSize(f);
        // The values are positional, so their order must match ShareFormatOption's fields. A 270
        // by 480 card gets the aspect 0.5625.
        options.append({ShareFormats::Format(f), size.width(), size.height(), size.width() / size.height(),
                        ShareFormats::ratioLabel(f), ShareFormats::nameLabel(f), f == selected});
    }
    return options;
}

QString buttonLabel(bool busy) { return busy ? QStringLiteral("Preparing…") : QStringLiteral("Share"); }

QString suggestedFileName(const QString& recipeId, ShareFormats::Format format) {
    return QStringLiteral("%1-%2.png").arg(slugify(recipeId), ShareFormats::fileName(format));
}

} // namespace ShareSheetRules
