#pragma once
// The desktop preferences store: one JSON object in "preferences.json" in the
// documents folder, texts and flags by key.
//
// All file work happens on one worker thread owned by the store, which runs the
// operations strictly in call order: a read sees every write called before it,
// and writes of a key reach the file in call order. The worker holds the values
// in memory after the first operation has read the file, and every write
// replaces the whole file atomically (temporary file, then rename), so a kill
// at any moment leaves the old or the new file, never a broken one. Results
// come back to the UI thread through the awaited futures.

#include "platform/atomicfile.h"
#include "platform/preferencesstore.h"

#include <memory>

class AppDirectories;

class FilePreferencesStore final : public PreferencesStore {
public:
    explicit FilePreferencesStore(const AppDirectories& directories);
    // A store over the given file (tests, other folders).
    explicit FilePreferencesStore(QString filePath);
    ~FilePreferencesStore() override;

    [[nodiscard]] QCoro::Task<std::optional<QString>> getString(QString key) override;
    [[nodiscard]] QCoro::Task<std::optional<bool>> getBool(QString key) override;
    QCoro::Task<WriteOutcome> setString(QString key, QString value) override;
    QCoro::Task<WriteOutcome> setBool(QString key, bool value) override;
    QCoro::Task<WriteOutcome> remove(QString key) override;

    [[nodiscard]] const QString& filePath() const;

    static constexpr const char* fileName = "preferences.json";

private:
    struct State;
    std::shared_ptr<State> m_state;
    SerialFileWorker m_worker; // declared last: destroyed first, after its queued jobs ran
};
