#pragma once
// Brings a freshly opened `larderly.db` to the schema this app reads, keyed on
// SQLite's user_version: 0 (a new file) creates the four tables and sets version 1;
// 1 needs nothing; any other version has no upgrade step and is refused with
// DatabaseException, leaving the file untouched. Nothing else runs at open.

class SqliteSession;

void prepareSchema(SqliteSession& session);
