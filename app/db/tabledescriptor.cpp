/*
 * Matches an insert record's slots to the table's columns by position, first to refuse a missing
 * required field, then to pick what an INSERT binds.
 */
#include "db/tabledescriptor.h"

#include "db/databaseexception.h"

void TableInfo::validateIntegrity(const InsertSlots& recordSlots) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnSpec& column = columns[i];
        if (column.required && !recordSlots.columns.at(i)) {
            throw InvalidDataException(QStringLiteral("%1: the field %2 is required but absent")
                                           .arg(QLatin1String(sqlName), QLatin1String(column.field))
                                           .toStdString());
        }
    }
}

std::vector<BoundColumn> TableInfo::presentColumns(InsertSlots recordSlots) const {
    std::vector<BoundColumn> present;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An absent slot is left out rather than bound as NULL, so an upsert keeps the stored
        // value of that column.
        if (recordSlots.columns.at(i))
            present.push_back({columns[i].name, std::move(*recordSlots.columns[i])});
    }
    if (recordSlots.rowid)
        present.push_back({"rowid", *recordSlots.rowid});
    return present;
}
