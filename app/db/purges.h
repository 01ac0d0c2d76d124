#pragma once
// The record of the one-time purges (pantry_items and preps are emptied once,
// on an installation's first start). It lives in the database beside the rows
// it guards, in the table `purges`, one row per table that was purged: a lost
// or unreadable preferences file must never empty a table again. The table is
// made by the first purge (stores made before it have none), inside the purge's
// own transaction, so the rows and the record of their purge change together.

#include "db/tabledescriptor.h"

class SqliteSession;

namespace Purges {

// Whether the purge of `table` has been recorded. Changes nothing.
[[nodiscard]] bool recorded(SqliteSession& session, const TableInfo& table);

// In one transaction, unless it is recorded already: deletes every row of
// `table` (not when `keepRows`: a purge an earlier version ran and noted
// elsewhere) and records the purge.
void runOnce(SqliteSession& session, const TableInfo& table, bool keepRows);

} // namespace Purges
