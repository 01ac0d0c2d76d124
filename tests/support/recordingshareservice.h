#pragma once
// A share double that records each request together with what the shared file
// held while the share ran (its bytes and permissions), since the sharer may
// delete the file once the share completes. It completes at once, fails with
// `failWith`, or, while `holding`, waits until release() is called.

#include "platform/shareservice.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QList>
#include <QObject>

#include <stdexcept>

class RecordingShareService final : public QObject, public ShareService {
    Q_OBJECT

public:
    struct Call {
        ShareRequest request;
        bool fileExisted = false;
        QByteArray bytes;
        QFile::Permissions permissions;
    };

    QCoro::Task<> share(ShareRequest request) override {
        Call call{request, QFile::exists(request.filePath), {}, QFile::permissions(request.filePath)};
        QFile file(request.filePath);
        if (file.open(QIODevice::ReadOnly))
            call.bytes = file.readAll();
        m_calls.append(call);
        emit shared();
        if (!failWith.isEmpty())
            throw std::runtime_error(failWith.toStdString());
        if (holding) {
            auto release = qCoro(this, &RecordingShareService::released);
            co_await std::move(release);
        }
    }

    void release() { emit released(); }

    [[nodiscard]] const QList<Call>& calls() const { return m_calls; }

    QString failWith;
    bool holding = false;

signals:
    void shared();
    void released();

private:
    QList<Call> m_calls;
};
