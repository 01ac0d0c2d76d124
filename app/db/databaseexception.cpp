#include "db/databaseexception.h"

#include <sqlite3.h>

DatabaseException::FileProblem DatabaseException::fileProblem() const {
    const int primary = m_sqliteCode & 0xff;
    if (m_fileProblem == FileProblem::None && (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT))
        return FileProblem::Damaged;
    return m_fileProblem;
}

SaveFailure DatabaseException::saveFailure() const {
    switch (fileProblem()) {
    case FileProblem::NewerVersion:
        return SaveFailure::NewerVersion;
    case FileProblem::Damaged: // set aside and a new file made, unless that failed too
    case FileProblem::Unreadable:
        return SaveFailure::Unreadable;
    case FileProblem::None:
        break;
    }
    const int primary = m_sqliteCode & 0xff;
    // The system's own error says most of a file error (an I/O error that was
    // a full disk). SQLite keeps the connection's last one after it passed,
    // so it says nothing of any other error (a refused record, a busy file).
    const bool fileError = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
                           primary == SQLITE_READONLY || primary == SQLITE_PERM;
    if (const SaveFailure system = saveFailureOfSystemError(m_systemError); fileError && system != SaveFailure::Unknown)
        return system;
    switch (primary) {
    case SQLITE_FULL:
        return SaveFailure::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return SaveFailure::NotWritable;
    case SQLITE_TOOBIG:
        return SaveFailure::TooLarge;
    case SQLITE_IOERR:
        return SaveFailure::DiskError;
    default:
        return SaveFailure::Unknown;
    }
}
