#pragma once
// Why a store did not keep a write, in the few kinds a user can tell apart and
// act on: free some space, check the folder's rights, keep less. The stores
// answer it with each write (WriteOutcome); the app's state tells the user.

#include <QString>

#include <optional>

enum class SaveFailure {
    DiskFull,     // no space left (or the user's quota spent)
    NotWritable,  // the folder or the file may not be written (rights, a read-only mount)
    TooLarge,     // more than the store may hold, refused before anything was written
    DiskError,    // the disk answered a write with an input/output error
    Unreadable,   // the store's file is there but cannot be read (its rights, damage)
    NewerVersion, // the store's file was made by a newer version of the app
    Unknown,      // anything else
};

// The kind of a system error number (errno); Unknown for one that is none of them.
[[nodiscard]] SaveFailure saveFailureOfSystemError(int error);

// The kind of a failed file write described as the file writers do
// (platform/atomicfile.h): a text that ends with the system's description of
// its error number, in this process's language.
[[nodiscard]] SaveFailure saveFailureOfWriteError(const QString& error);

// What a store answers for one write: stored, or why not. It reads as the
// plain yes or no the stores answered before they said why.
class WriteOutcome {
public:
    // Stored.
    WriteOutcome() = default;
    explicit WriteOutcome(SaveFailure failure) : m_failure(failure) {}

    [[nodiscard]] bool stored() const { return !m_failure; }
    // Not explicit: a caller that only asks whether it was stored reads it as a bool.
    operator bool() const { return stored(); }
    // None when stored.
    [[nodiscard]] std::optional<SaveFailure> failure() const { return m_failure; }

private:
    std::optional<SaveFailure> m_failure;
};
