#pragma once
// A database file SQLite refuses (not a database, damaged, a schema that is
// not the app's) would fail every start for good. Opening mends it on the
// worker, before any job runs: whatever rows of the four tables can still be
// read are carried over, table by table, into a new file made beside it; the
// damaged file is then set aside with its bytes (setAside: name.unreadable,
// the three newest kept) and the new one takes its name. A kill at any point
// leaves the damaged file in place (and the mend is made again at the next
// start) or the new one, never neither: only the step between the two renames
// is not atomic, and the new file is complete before it.
//
// The new file records the pantry's and the preps' one-time purges: the
// installation is not new, and what was carried over is the user's.

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>

struct RecoveredRows {
    std::int64_t pantryItems = 0;
    std::int64_t savedRecipes = 0;
    std::int64_t preps = 0;
    std::int64_t importedRecipes = 0; // the built-in ones are copied anew from the asset
    friend bool operator==(const RecoveredRows&, const RecoveredRows&) = default;
};

struct Recovery {
    // The name the damaged file was set aside as, in the same folder.
    QString keptAs;
    RecoveredRows rows;
};

// What opening the database came to, for the user to hear of once.
struct OpeningReport {
    // A damaged file was set aside and a new one opened.
    std::optional<Recovery> recovery;
    // Opening failed with it (every operation fails so); none when it opened.
    std::exception_ptr failure;
};

// Makes the new database for the damaged file at `path` and puts it in place.
// Throws DatabaseException (the damaged file left where it was) when the new
// file cannot be made or the damaged one cannot be set aside.
Recovery recoverDamagedDatabase(const QString& path);
