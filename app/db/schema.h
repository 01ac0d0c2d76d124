#pragma once
// Brings a freshly opened `larderly.db` to the schema this app reads, keyed on
// SQLite's user_version: 0 (a new file) creates the four tables and sets version 1;
// 1 needs nothing. A version above it (a newer app's file) is refused with
// DatabaseException (FileProblem::NewerVersion), leaving the file untouched;
// a file that fails SQLite's check of its pages, holds a version no app wrote
// or tables of another shape is refused as FileProblem::Damaged. Nothing else
// runs at open.

class SqliteSession;

void prepareSchema(SqliteSession& session);
