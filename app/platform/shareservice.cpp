/*
 * Offers a picture for sharing by announcing a numbered request, then suspends the caller until
 * that request is completed. Meanwhile saving and copying look the request up in m_open by its id
 * and leave it open, so either can be retried until complete() ends the wait.
 */
#include "platform/shareservice.h"

#include "platform/atomicfile.h"
#include "platform/clipboard.h"
#include "platform/storedfiles.h"
#include "platform/userfolders.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>

DesktopShareService::DesktopShareService(Clipboard& clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard) {}

QCoro::Task<> DesktopShareService::share(ShareRequest request) {
    // Earlier requests are closed first, so their waiting callers resume.
    const QList<int> stale = m_open.keys();
    for (const int id : stale)
        complete(id);
    const int id = m_nextId++;
    m_open.insert(id, request);
    emit requested(id, request.suggestedName, request.subject);
    // The chooser may have answered while being told.
    while (m_open.contains(id)) {
        // All requests share this signal: while 2 waits, completed(1) only sends it round the loop
        // again.
        auto next = qCoro(this, &DesktopShareService::completed);
        const int done = co_await std::move(next);
        if (done == id)
            break;
    }
}

bool DesktopShareService::saveTo(int requestId, const QUrl& target) {
    const auto open = m_open.constFind(requestId);
    if (open == m_open.cend() || !target.isLocalFile())
        return false;
    const QString error = copyFileAsUserSaves(open->filePath, nativePathOf(target), FileLimits::photo);
    if (!error.isEmpty())
        qDebug().noquote() << QStringLiteral("[share] the picture was not saved: ") + error;
    return error.isEmpty();
}

QString DesktopShareService::savedText(const QUrl& target) {
    const QFileInfo file(target.toLocalFile());
    const QString folder = file.dir().dirName();
    // A file in the root has no folder name, so "/a.jpg" reads "Image saved in / as a.jpg".
    return QStringLiteral("Image saved in %1 as %2").arg(folder.isEmpty() ? file.path() : folder, file.fileName());
}

bool DesktopShareService::copyToClipboard(int requestId) {
    const auto open = m_open.constFind(requestId);
    if (open == m_open.cend())
        return false;
    const QImage image(open->filePath);
    if (image.isNull())
        return false;
    m_clipboard.setImageWithText(image, open->subject);
    return true;
}

QUrl DesktopShareService::suggestedTarget(int requestId) const {
    return QUrl::fromLocalFile(QDir(picturesFolder()).filePath(m_open.value(requestId).suggestedName));
}

void DesktopShareService::complete(int requestId) {
    // Removal comes before the signal and happens once per id, so a repeated call emits nothing.
    if (m_open.remove(requestId) > 0)
        emit completed(requestId);
}
