#pragma once
// A small list model for view rows made in C++ as maps (one key per role). Each
// row carries a key (`keyRole`); a new list of rows moves the model in place:
// rows whose key went are removed, new keys inserted, and the rows that stay
// report only a change of their data, so their delegates live on.

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration>

class MapListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` name the roles in order; `keyRole` is one of them.
    MapListModel(QStringList roles, QString keyRole, QObject* parent = nullptr);

    void setRows(const QList<QVariantMap>& rows);
    [[nodiscard]] const QList<QVariantMap>& rows() const { return m_rows; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    // One row's map (empty out of range), for tests and QML.
    Q_INVOKABLE [[nodiscard]] QVariantMap get(int row) const { return m_rows.value(row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QStringList m_roles;
    QString m_keyRole;
    QList<QVariantMap> m_rows;
};
