#include "savefailure.h"

#include <cerrno>
#include <cstring>

SaveFailure saveFailureOfSystemError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return SaveFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFailure::NotWritable;
    case EFBIG:
        return SaveFailure::TooLarge;
    case EIO:
        return SaveFailure::DiskError;
    default:
        return SaveFailure::Unknown;
    }
}

SaveFailure saveFailureOfWriteError(const QString& error) {
    // The writers end their text with strerror's, which speaks the user's
    // language: compared with it here, in the same process, it is recognised
    // in any language.
    for (const int number : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EFBIG, EIO})
        if (error.endsWith(QString::fromLocal8Bit(std::strerror(number))))
            return saveFailureOfSystemError(number);
    return SaveFailure::Unknown;
}
