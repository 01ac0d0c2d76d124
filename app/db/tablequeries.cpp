/*
 * Turns a table descriptor into SQLite statements and runs them on the session. The helpers build
 * SQL text from quoted names and numbered parameters; the values follow separately through bind,
 * so parameter numbers and list positions have to agree. Writes, anyRow and countRows step their
 * statement here, while prepareSelect hands back a bound one for the caller to step.
 */
#include "db/tablequeries.h"

#include <QStringList>

namespace {
QString quoted(const char* identifier) { return u'"' + QString::fromUtf8(identifier) + u'"'; }

QString sqlType(SqlType type) { return type == SqlType::Text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER"); }

// Position i binds as parameter i + 1: slug and name give ("slug", "name") VALUES (?1, ?2). The
// list must not be empty, as SQLite takes no empty column list.
QString insertSql(const TableInfo& table, const std::vector<BoundColumn>& columns) {
    QStringList names;
    QStringList parameters;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names << quoted(columns[i].name);
        parameters << QStringLiteral("?%1").arg(i + 1);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table.sqlName), names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")));
}

// In SQLite, excluded names the row the INSERT tried to add, so the update reuses the values bound
// for the insert and needs no parameters of its own.
QString upsertSql(const TableInfo& table, const std::vector<BoundColumn>& columns) {
    QStringList updates;
    for (const BoundColumn& column : columns)
        updates << QStringLiteral("%1 = excluded.%1").arg(quoted(column.name));
    return insertSql(table, columns) + QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2")
                                           .arg(quoted(table.primaryKey), updates.join(QStringLiteral(", ")));
}

// The number is fixed at ?1 because the condition is the only parameter in the statements that use
// it. A NULL value matches no row, since = NULL is never true in SQL.
QString whereSql(const std::optional<Condition>& where) {
    return where ? QStringLiteral(" WHERE %1 = ?1").arg(quoted(where->name)) : QString();
}

void bindAll(SqliteStatement& statement, const std::vector<BoundColumn>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        statement.bind(int(i + 1), columns[i].value);
}

bool sameColumns(const std::vector<BoundColumn>& a, const std::vector<BoundColumn>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Names are compared as text and in order, since the statement's parameters go by
        // position.
        if (QByteArrayView(a[i].name) != QByteArrayView(b[i].name))
            return false;
    }
    return true;
}
} // namespace

void createTable(SqliteSession& session, const TableInfo& table) {
    QStringList definitions;
    for (const ColumnSpec& column : table.columns) {
        definitions << QStringLiteral("%1 %2%3").arg(quoted(column.name), sqlType(column.type),
                                                     column.nullable ? QString() : QStringLiteral(" NOT NULL"));
    }
    definitions << QStringLiteral("PRIMARY KEY (%1)").arg(quoted(table.primaryKey));
    // An existing table stays as it is, so a changed descriptor does not alter it.
    session.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                        .arg(quoted(table.sqlName), definitions.join(QStringLiteral(", "))));
}

std::int64_t upsertRow(SqliteSession& session, const TableInfo& table, const std::vector<BoundColumn>& columns) {
    SqliteStatement statement = session.prepare(upsertSql(table, columns));
    bindAll(statement, columns);
    statement.step();
    return session.lastInsertRowid();
}

void insertRows(SqliteSession& session, const TableInfo& table, const std::vector<std::vector<BoundColumn>>& rows) {
    std::optional<SqliteStatement> statement;
    const std::vector<BoundColumn>* preparedFor = nullptr;
    for (const std::vector<BoundColumn>& row : rows) {
        // Rows differ in their columns when an optional field is absent: pantry rows with 6, 6 and
        // 5 columns take two prepares.
        if (!statement || !sameColumns(*preparedFor, row)) {
            statement.emplace(session.prepare(insertSql(table, row)));
            preparedFor = &row;
        }
        bindAll(*statement, row);
        statement->step();
        // SQLite refuses new bindings on a stepped statement until it is reset.
        statement->reset();
    }
}

int deleteRows(SqliteSession& session, const TableInfo& table, const std::optional<Condition>& where) {
    SqliteStatement statement =
        session.prepare(QStringLiteral("DELETE FROM %1").arg(quoted(table.sqlName)) + whereSql(where));
    if (where)
        statement.bind(1, where->value);
    statement.step();
    // Read at once, before another write on the connection replaces the count.
    return session.changes();
}

SqliteStatement prepareSelect(SqliteSession& session, const TableInfo& table, const std::optional<Condition>& where) {
    std::vector<const ColumnSpec*> columns;
    for (const ColumnSpec& column : table.columns)
        columns.push_back(&column);
    return prepareSelect(session, table, where, columns);
}

// The caller can later read only the columns asked for here, as the readers look them up by name
// in the result.
SqliteStatement prepareSelect(SqliteSession& session, const TableInfo& table, const std::optional<Condition>& where,
                              const std::vector<const ColumnSpec*>& columns) {
    QStringList names;
    for (const ColumnSpec* column : columns)
        names << quoted(column->name);
    SqliteStatement statement = session.prepare(
        QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), quoted(table.sqlName)) +
        whereSql(where));
    if (where)
        statement.bind(1, where->value);
    return statement;
}

bool anyRow(SqliteSession& session, const TableInfo& table, const Condition& where) {
    SqliteStatement statement = session.prepare(QStringLiteral("SELECT 1 FROM %1").arg(quoted(table.sqlName)) +
                                                whereSql(where) + QStringLiteral(" LIMIT 1"));
    statement.bind(1, where.value);
    return statement.step();
}

std::int64_t countRows(SqliteSession& session, const TableInfo& table) {
    // The alias n is there because result columns are read by name.
    SqliteStatement statement =
        session.prepare(QStringLiteral("SELECT count(*) AS n FROM %1").arg(quoted(table.sqlName)));
    return statement.step() ? statement.integer("n") : 0;
}
