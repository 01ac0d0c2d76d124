#pragma once
// The scan tab's texts and small decisions: what a failure says, the strip of
// unfinished jobs (newest first) and each chip's lines, the review button and
// the scan toast, and the barcode debounce.

#include "data/scanjob.h"
#include "widgets/cameraaccess.h"

#include <QList>
#include <QString>

#include <optional>

namespace ScanRules {

// A chosen photo that cannot be read or is larger than any photo, and one read
// without a code in barcode mode.
inline constexpr const char* unreadablePhotoText = "Couldn't read this photo.";
inline constexpr const char* tooLargePhotoText = "This photo is too large.";
inline constexpr const char* noBarcodeText = "No barcode found in this photo.";

// A camera failure in the user's words: access refused, or anything else.
[[nodiscard]] QString humanError(const QString& failure);
inline constexpr const char* noCameraText = "No camera found on this device.";
// What a preview page (the scan tab, the import's photo) says of its camera's
// start: nothing once it runs, else why there is no picture.
[[nodiscard]] QString cameraError(const CameraStart& start);
// Longer than 9 characters: the first 9 and "..".
[[nodiscard]] QString truncate(const QString& text);

struct Chip {
    QString title;
    QString subtitle;
    friend bool operator==(const Chip&, const Chip&) = default;
};
[[nodiscard]] Chip chip(const ScanJob& job);
// What a screen reader hears when a scan in flight fails: "Photo scan failed, try again".
[[nodiscard]] QString failedText(const ScanJob& job);
// What the remove sheet of a strip's scan is called: the product's name once
// there is one, else what the scan is ("Failed photo scan", "Barcode scan").
[[nodiscard]] QString sheetName(const QString& resultName, bool barcode, bool failed);
// The strip's jobs: the unfinished ones, newest first.
[[nodiscard]] QList<ScanJob> stripOrder(const QList<ScanJob>& inFlight);
// "Review 1 scan", "Review 3 scans".
[[nodiscard]] QString reviewLabel(int ready);
// "1 scan done today", "0 scans done today".
[[nodiscard]] QString toastText(int doneToday);

// Barcodes are taken at most once per this many milliseconds (monotonic time).
inline constexpr qint64 barcodeDebounceMs = 3000;
// Whether a code read at `now` is taken after the last one taken at `last`.
[[nodiscard]] bool acceptsBarcode(std::optional<qint64> last, qint64 now);

} // namespace ScanRules
