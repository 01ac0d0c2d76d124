#pragma once
// A list for a view whose rows are small records of named values: the rows
// are replaced as a whole, and the model turns that into changes in place
// (rows that differ change, extra rows are inserted or removed at the end), so
// delegates of unchanged rows keep their state.

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QList>
#include <QVariantMap>

class RowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` names the values of a row, in role order.
    explicit RowsModel(QByteArrayList roles, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<QVariantMap>& rows() const { return m_rows; }
    // A row's value by role name, for views and tests; null outside the list.
    Q_INVOKABLE [[nodiscard]] QVariant get(int row, const QString& role) const;
    void setRows(QList<QVariantMap> rows);

signals:
    void countChanged();

private:
    QByteArrayList m_roles;
    QList<QVariantMap> m_rows;
};
