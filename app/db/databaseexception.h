#pragma once
// What the database layer throws: SQLite's errors and refused records. Apart
// from AppDatabase, so the SQLite pieces it is built from (statements,
// sessions, the connection) throw them without knowing it.

#include "platform/savefailure.h"

#include <stdexcept>

// SQLite reported an error, or the file could not be opened at its schema version.
class DatabaseException : public std::runtime_error {
public:
    // What is wrong with the file itself, when opening found it so.
    enum class FileProblem {
        None,
        Damaged,      // not a database, corrupt, or of a schema that is not the app's
        NewerVersion, // made by a newer version of the app: never written to
        Unreadable,   // there, but this user may not open it
    };

    using std::runtime_error::runtime_error;
    // SQLite's error: its extended result code and the system's error number
    // behind it (0 when there is none).
    DatabaseException(const std::string& what, int sqliteCode, int systemError,
                      FileProblem fileProblem = FileProblem::None)
        : std::runtime_error(what), m_sqliteCode(sqliteCode), m_systemError(systemError), m_fileProblem(fileProblem) {}
    DatabaseException(const std::string& what, FileProblem fileProblem)
        : std::runtime_error(what), m_fileProblem(fileProblem) {}

    // 0 for an error that is not SQLite's.
    [[nodiscard]] int sqliteCode() const { return m_sqliteCode; }
    [[nodiscard]] int systemError() const { return m_systemError; }
    // Damaged also for SQLite's own "not a database" and "malformed".
    [[nodiscard]] FileProblem fileProblem() const;
    // Why a write that failed with this error was not kept.
    [[nodiscard]] SaveFailure saveFailure() const;

private:
    int m_sqliteCode = 0;
    int m_systemError = 0;
    FileProblem m_fileProblem = FileProblem::None;
};

// An insert record lacks a slot that its table requires.
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
