#pragma once
// A method-channel double: records every call (channel, method, arguments) in
// the order it was made and answers from a script. Per method, scripted answers
// are used in order; without one the default answer (null) is given. Calls to a
// held method wait until the test releases them, to test answers that arrive late.

#include "platform/methodchannel.h"

#include <QCoroFuture>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>

struct RecordedCall {
    QString channel;
    QString method;
    QVariant arguments;
};

class RecordingMethodChannels final : public MethodChannels {
public:
    struct Answer {
        enum class Kind { Value, Error, Missing };
        Kind kind = Kind::Value;
        QVariant value;
        QString code;
        QString message;
    };
    [[nodiscard]] static Answer value(QVariant v) { return {Answer::Kind::Value, std::move(v), {}, {}}; }
    [[nodiscard]] static Answer error(QString code, QString message) {
        return {Answer::Kind::Error, {}, std::move(code), std::move(message)};
    }
    [[nodiscard]] static Answer missing() { return {Answer::Kind::Missing, {}, {}, {}}; }

    // The next call of `method` gets this answer (answers queue up per method).
    void script(const QString& method, Answer answer) { m_scripts[method].enqueue(std::move(answer)); }
    void setDefault(Answer answer) { m_default = std::move(answer); }
    // Calls of a held method wait until released.
    void hold(const QString& method) { m_held.insert(method); }
    void release(const QString& method) {
        m_held.remove(method);
        for (auto& promise : std::exchange(m_waiting[method], {}))
            promise->finish();
    }

    [[nodiscard]] const QList<RecordedCall>& calls() const { return m_calls; }
    [[nodiscard]] QStringList methods() const {
        QStringList names;
        for (const RecordedCall& call : m_calls)
            names.append(call.method);
        return names;
    }
    // The arguments of the last call of `method` (invalid when there was none).
    [[nodiscard]] QVariant lastArguments(const QString& method) const {
        for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it)
            if (it->method == method)
                return it->arguments;
        return {};
    }
    void clearCalls() { m_calls.clear(); }

    QCoro::Task<QVariant> invoke(QString channel, QString method, QVariant arguments) override {
        m_calls.append({channel, method, arguments});
        Answer answer = m_scripts[method].isEmpty() ? m_default : m_scripts[method].dequeue();
        if (m_held.contains(method)) {
            auto gate = std::make_shared<QPromise<void>>();
            gate->start();
            m_waiting[method].append(gate);
            co_await gate->future();
        }
        switch (answer.kind) {
        case Answer::Kind::Error:
            throw PlatformException(answer.code, answer.message);
        case Answer::Kind::Missing:
            throw MissingPluginException(channel, method);
        case Answer::Kind::Value:
            break;
        }
        co_return answer.value;
    }

private:
    QList<RecordedCall> m_calls;
    QHash<QString, QQueue<Answer>> m_scripts;
    Answer m_default;
    QSet<QString> m_held;
    QHash<QString, QList<std::shared_ptr<QPromise<void>>>> m_waiting;
};
