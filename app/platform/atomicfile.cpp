#include "atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of ") + path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // QSaveFile flushes and syncs the temporary file before renaming it.
    if (!file.commit())
        return file.errorString();
    return {};
}

SerialFileWorker::SerialFileWorker() {
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
}

SerialFileWorker::~SerialFileWorker() { m_pool.waitForDone(); }

QFuture<QString> SerialFileWorker::write(const QString& path, const QByteArray& bytes) {
    return QtConcurrent::run(&m_pool, [path, bytes] { return writeFileAtomically(path, bytes); });
}
