#pragma once
// The share sheet's small decisions, as pure functions: its format tiles, the
// share button's label and the name offered for the shared file.

#include "screens/share/shareformatoption.h"
#include "screens/share/shareformats.h"

#include <QList>
#include <QString>

namespace ShareSheetRules {

// A tile per format, in sheet order, the `selected` one marked.
[[nodiscard]] QList<ShareFormatOption> formatOptions(ShareFormats::Format selected);
// "Share", or "Preparing…" while a capture runs.
[[nodiscard]] QString buttonLabel(bool busy);
// "<recipe id as a slug>-<format's file name>.png".
[[nodiscard]] QString suggestedFileName(const QString& recipeId, ShareFormats::Format format);

} // namespace ShareSheetRules
