#pragma once
// What the database layer knows about one table: its SQL name, its columns in
// schema order with type and nullability, its primary key, how a result row
// becomes a row record and which slots an insert record must have.

#include "db/sqlitestatement.h"
#include "db/sqlvalue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class SqlType { Text, Integer };

struct ColumnSpec {
    const char* name;  // SQL name, the field name in snake case
    const char* field; // field of the row and insert records, named in errors
    SqlType type;
    bool nullable;
    bool required; // must be present in an insert record
};

// The slots of one insert record: one per column in column order (none = absent),
// then the rowid slot.
struct InsertSlots {
    std::vector<std::optional<SqlValue>> columns;
    std::optional<std::int64_t> rowid;
};

// One present slot of an insert record, ready to bind.
struct BoundColumn {
    const char* name;
    SqlValue value;
};

struct TableInfo {
    const char* sqlName;
    std::span<const ColumnSpec> columns;
    const char* primaryKey;

    // Throws InvalidDataException naming the first required field that is absent.
    void validateIntegrity(const InsertSlots& recordSlots) const;
    // The present slots in column order, rowid last when present.
    [[nodiscard]] std::vector<BoundColumn> presentColumns(InsertSlots recordSlots) const;
};

template <typename RowT, typename CompanionT>
struct TableDescriptor : TableInfo {
    using Row = RowT;
    using Companion = CompanionT;

    Row (*readRow)(const SqliteStatement& row);
    InsertSlots (*slotsOf)(const Companion& record);

    void validateIntegrity(const Companion& record) const { TableInfo::validateIntegrity(slotsOf(record)); }

    // Validates the record, then answers what an INSERT of it binds.
    [[nodiscard]] std::vector<BoundColumn> insertColumns(const Companion& record) const {
        InsertSlots recordSlots = slotsOf(record);
        TableInfo::validateIntegrity(recordSlots);
        return presentColumns(std::move(recordSlots));
    }
};
