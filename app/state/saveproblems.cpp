#include "saveproblems.h"

QString SaveProblems::messageFor(SaveFailure failure) {
    const auto reason = [failure] {
        switch (failure) {
        case SaveFailure::DiskFull:
            return QStringLiteral("the disk is full");
        case SaveFailure::NotWritable:
            return QStringLiteral("the folder can't be written");
        case SaveFailure::TooLarge:
            return QStringLiteral("the data is too large");
        case SaveFailure::DiskError:
            return QStringLiteral("the disk reported an error");
        case SaveFailure::Unknown:
            break;
        }
        return QStringLiteral("something went wrong");
    };
    return QStringLiteral("Couldn't save your changes: ") + reason();
}

void SaveProblems::failed(const QObject* source, SaveFailure failure) {
    m_failing.removeIf([source](const auto& entry) { return entry.first == source; });
    m_failing.append({source, failure});
    update();
}

void SaveProblems::succeeded(const QObject* source) {
    if (m_failing.removeIf([source](const auto& entry) { return entry.first == source; }) > 0)
        update();
}

void SaveProblems::update() {
    const QString message = m_failing.isEmpty() ? QString() : messageFor(m_failing.constLast().second);
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}
