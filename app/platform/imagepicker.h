#pragma once
// Choosing a picture from the user's own pictures, as a phone's photo library
// does. The chosen file comes back re-encoded: turned upright by its EXIF
// orientation, fitted into 1400 x 1400 and written as a JPEG (quality 82) into
// the app's temporary folder, all off the UI thread, so callers get a picture
// of known size and format whatever was chosen.

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <stdexcept>

class AppDirectories;

// The chosen file is no picture that can be read, or the copy cannot be written;
// or it is larger than any photo (FileLimits::photo), which the user is told as such.
class ImagePickError : public std::runtime_error {
public:
    enum class Cause { Unreadable, TooLarge };
    explicit ImagePickError(const std::string& what, Cause cause = Cause::Unreadable)
        : std::runtime_error(what), m_cause(cause) {}
    [[nodiscard]] Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

class ImagePicker {
public:
    virtual ~ImagePicker() = default;
    // The re-encoded copy's path; none when the user chose nothing. Throws ImagePickError.
    virtual QCoro::Task<std::optional<QString>> pickImage() = 0;
};

namespace PickedImage {
inline constexpr int maxSide = 1400;
inline constexpr int jpegQuality = 82;
// Reads `source` (EXIF orientation applied), fits it into maxSide x maxSide
// (never enlarged) and writes it as a JPEG into `folder`; answers the new
// file's path. Runs on a worker thread and completes on the caller's.
QCoro::Task<QString> reencode(QString source, QString folder);
// The picker's file filter: the photo formats this machine's Qt can decode,
// each extension matched in any case ("*.[jJ][pP][gG]"): a file dialog's
// filter is case-sensitive, and cameras name their files "IMG_0001.JPG".
[[nodiscard]] QStringList nameFilters();
} // namespace PickedImage

// The desktop has no photo library: each request is announced (`requested`)
// to the app's own file dialog, filtered to pictures, which answers
// `choose(id, url)` or `cancel(id)`. A new request first cancels one still
// open, so no caller waits on a dialog that is gone.
class DesktopImagePicker final : public QObject, public ImagePicker {
    Q_OBJECT

public:
    explicit DesktopImagePicker(const AppDirectories& directories, QObject* parent = nullptr);

    QCoro::Task<std::optional<QString>> pickImage() override;

    // The dialog's answer: a local file, or (cancel) nothing. Answers for a
    // request that is not open do nothing.
    Q_INVOKABLE void choose(int requestId, const QUrl& file);
    Q_INVOKABLE void cancel(int requestId);
    [[nodiscard]] int openRequests() const { return int(m_open.size()); }

signals:
    void requested(int requestId);
    // How an open request ended: a local file path, or empty when cancelled.
    void answered(int requestId, const QString& path);

private:
    const AppDirectories& m_directories;
    QHash<int, bool> m_open;
    int m_nextId = 1;
};
