#pragma once
// A small key-value store that survives restarts (the phone's preferences).
//
// Reads and writes complete on the UI thread. Writes of one key are applied in
// call order, so the last change made is the one stored, also when callers do not
// await them.

#include "platform/savefailure.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> getString(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<bool>> getBool(QString key) = 0;
    // Each write answers whether it was stored, and if not, why.
    virtual QCoro::Task<WriteOutcome> setString(QString key, QString value) = 0;
    virtual QCoro::Task<WriteOutcome> setBool(QString key, bool value) = 0;
    virtual QCoro::Task<WriteOutcome> remove(QString key) = 0;
};
