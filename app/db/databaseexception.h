#pragma once
// What the database layer throws: SQLite's errors and refused records. Apart
// from AppDatabase, so the SQLite pieces it is built from (statements,
// sessions, the connection) throw them without knowing it.

#include <stdexcept>

// SQLite reported an error, or the file could not be opened at its schema version.
class DatabaseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An insert record lacks a slot that its table requires.
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
