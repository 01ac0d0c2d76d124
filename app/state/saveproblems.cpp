/*
 * Words what the user is told about saving and opening the data, and keeps the one message
 * currently shown. The texts come from functions that use no state: noticeFor for the opening of
 * the database, messageFor for a failed write. setStartNotice, failed and succeeded change the
 * state and leave it to update to choose the text and to signal a real change.
 */
#include "saveproblems.h"

#include "db/databaseexception.h"

#include <QStringList>

namespace {
// "12 pantry items", "1 prep"; nothing for none.
void addCount(QStringList& parts, std::int64_t count, const char* one, const char* many) {
    if (count > 0)
        parts << QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString recoveredText(const Recovery& recovery) {
    QStringList parts;
    addCount(parts, recovery.rows.pantryItems, "pantry item", "pantry items");
    addCount(parts, recovery.rows.savedRecipes, "saved recipe", "saved recipes");
    addCount(parts, recovery.rows.preps, "prep", "preps");
    addCount(parts, recovery.rows.importedRecipes, "imported recipe", "imported recipes");
    const RecoveredRows& rows = recovery.rows;
    QString kept;
    if (parts.isEmpty()) {
        kept = QStringLiteral("nothing in it could be recovered");
    } else {
        // The verb is singular only for a total of one record: 1 prep "was recovered", while 2
        // preps, or 1 prep and 1 saved recipe, "were recovered". It is decided before takeLast
        // shortens the list.
        const bool one =
            parts.size() == 1 && rows.pantryItems + rows.savedRecipes + rows.preps + rows.importedRecipes == 1;
        // The last part is taken off to follow "and": a, b, c reads "a, b and c". A single part
        // leaves the list empty and stands alone.
        const QString last = parts.takeLast();
        kept = (parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last) +
               (one ? QStringLiteral(" was recovered") : QStringLiteral(" were recovered"));
    }
    return QStringLiteral("Your saved data could not be read. It was kept as %1; %2.").arg(recovery.keptAs, kept);
}

QString failureText(const std::exception_ptr& failure) {
    try {
        // Rethrowing is how the type held by the pointer is found out. The pointer must not be
        // null, which noticeFor checks first.
        std::rethrow_exception(failure);
    } catch (const DatabaseException& error) {
        switch (error.fileProblem()) {
        case DatabaseException::FileProblem::NewerVersion:
            return QStringLiteral("Your saved data was made by a newer version of Larderly. This version can't read "
                                  "it, and changes won't be saved.");
        case DatabaseException::FileProblem::Unreadable:
            return QStringLiteral("Your saved data can't be read: the app isn't allowed to open its file. Changes "
                                  "won't be saved.");
        case DatabaseException::FileProblem::Damaged:
            return QStringLiteral("Your saved data can't be read, and it could not be set aside. Changes won't be "
                                  "saved.");
        case DatabaseException::FileProblem::None:
            break;
        }
    } catch (...) {
    }
    // Anything else is told, with its reason, by the first change it fails.
    return {};
}
} // namespace

QString SaveProblems::noticeFor(const OpeningReport& report) {
    // A failure is told in preference to a recovery when the report holds both, even if
    // failureText has no words for it.
    if (report.failure)
        return failureText(report.failure);
    if (report.recovery)
        return recoveredText(*report.recovery);
    return {};
}

void SaveProblems::setStartNotice(const QString& notice) {
    m_startNotice = notice;
    update();
}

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
        case SaveFailure::Unreadable:
            return QStringLiteral("your saved data can't be read");
        case SaveFailure::NewerVersion:
            return QStringLiteral("a newer version of Larderly made your saved data");
        case SaveFailure::Unknown:
            break;
        }
        return QStringLiteral("something went wrong");
    };
    return QStringLiteral("Couldn't save your changes: ") + reason();
}

void SaveProblems::failed(const QObject* source, SaveFailure failure) {
    // Taking the source out before appending keeps one entry per source and the latest failure
    // last: A and B fail, then A again, leaves B, A.
    m_failing.removeIf([source](const auto& entry) { return entry.first == source; });
    m_failing.append({source, failure});
    update();
}

void SaveProblems::succeeded(const QObject* source) {
    // A success from a source that was not failing removes nothing, so the message needs no new
    // look.
    if (m_failing.removeIf([source](const auto& entry) { return entry.first == source; }) > 0)
        update();
}

void SaveProblems::update() {
    // With A and then B failing, B's reason shows. Once B stores a write the text goes back to A's
    // reason, and once A does, to the start notice.
    const QString message = m_failing.isEmpty() ? m_startNotice : messageFor(m_failing.constLast().second);
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}
