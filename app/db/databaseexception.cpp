#include "db/databaseexception.h"

#include <sqlite3.h>

SaveFailure DatabaseException::saveFailure() const {
    // The system's own error says most (an I/O error that was a full disk).
    if (const SaveFailure system = saveFailureOfSystemError(m_systemError); system != SaveFailure::Unknown)
        return system;
    switch (m_sqliteCode & 0xff) {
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
