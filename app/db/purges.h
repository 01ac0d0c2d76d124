#pragma once
// The record of the one-time purges of pantry_items and preps (an installation
// starts with both empty). It lives in the database beside the rows
// it guards, in the table `purges`, one row per table that was purged: a lost
// or unreadable preferences file must never empty a table again. The table is
// made by the first purge (stores made before it have none), inside the purge's
// own transaction, so the rows and the record of their purge change together.
//
// A table is never emptied for want of a record. Rows in a table whose purge
// is not recorded can only have been written after a purge that an earlier
// version ran and noted only in its preferences (which can be lost, emptied by
// a full disk or set aside as unreadable). So the purge of a table that holds
// rows records it and keeps them; a new installation's table is empty anyway.

#include "db/tabledescriptor.h"

#include <cstdint>

class SqliteSession;

namespace Purges {

// The table of the record, `purges`.
[[nodiscard]] const TableInfo& table();

// Whether the purge of `table` has been recorded. Changes nothing.
[[nodiscard]] bool recorded(SqliteSession& session, const TableInfo& table);

// In one transaction, unless it is recorded already: records the purge of
// `table`, keeping its rows. Answers how many rows it kept (0 when it was
// recorded already).
std::int64_t runOnce(SqliteSession& session, const TableInfo& table);

// Records the purge of `table` as done, keeping every row; inside the
// caller's transaction. For a store made anew from one that was in use.
void record(SqliteSession& session, const TableInfo& table);

} // namespace Purges
