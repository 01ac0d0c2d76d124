#pragma once
// Handing a file to another app or place, as a phone's share sheet does.

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class Clipboard;

struct ShareRequest {
    QString filePath; // the file to share; it must exist until the share completes
    QString mimeType; // "image/png"
    QString subject;  // the recipe's name
    // A file name for receivers that store the file ("lemon-pasta-story.png").
    QString suggestedName;

    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    // Completes when the user is done with the share sheet, whatever they chose
    // (the choice is not reported). Fails when no sheet can be shown.
    virtual QCoro::Task<> share(ShareRequest request) = 0;
};

// The desktop has no system share sheet. Each request is announced
// (`requested`) to the app's own chooser, which saves the file elsewhere,
// copies it to the clipboard or cancels, and then completes the request. A new
// request first completes any request still open, so that no caller waits on a
// chooser that is gone.
class DesktopShareService final : public QObject, public ShareService {
    Q_OBJECT

public:
    explicit DesktopShareService(Clipboard& clipboard, QObject* parent = nullptr);

    QCoro::Task<> share(ShareRequest request) override;

    // Writes the open request's file to `target` (a local file URL) whole or
    // not at all (platform/atomicfile.h): a disk that fills up part way leaves
    // what was there before. The saved picture is the user's file, made as
    // other programs make theirs (copyFileAsUserSaves). False when the request
    // is not open, the file cannot be read or the target not written.
    Q_INVOKABLE bool saveTo(int requestId, const QUrl& target);
    // What a screen reader is told once the picture is saved at `target`:
    // where it went, by its folder's name as the save dialog shows it, and
    // under what name ("Image saved in Pictures as lemon-pasta-story.png").
    Q_INVOKABLE [[nodiscard]] static QString savedText(const QUrl& target);
    // Puts the open request's picture and its subject on the clipboard. False
    // when the request is not open or its file is no picture.
    Q_INVOKABLE bool copyToClipboard(int requestId);
    // The open request's file, or empty.
    Q_INVOKABLE [[nodiscard]] QString requestFile(int requestId) const { return m_open.value(requestId).filePath; }
    // Where "Save" suggests to write the open request's file: the pictures
    // folder, else home (picturesFolder()), with the suggested name.
    Q_INVOKABLE [[nodiscard]] QUrl suggestedTarget(int requestId) const;
    // The user is done with the request; completing one that is not open does nothing.
    Q_INVOKABLE void complete(int requestId);

    [[nodiscard]] int openRequests() const { return int(m_open.size()); }

signals:
    void requested(int requestId, const QString& suggestedName, const QString& subject);
    void completed(int requestId);

private:
    Clipboard& m_clipboard;
    QHash<int, ShareRequest> m_open;
    int m_nextId = 1;
};
