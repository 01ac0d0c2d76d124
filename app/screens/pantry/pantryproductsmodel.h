#pragma once
// The product list of the pantry tab: the pantry's items sorted by days left
// when the pantry changes, filtered by list (at home or to buy) and search text
// on every keystroke, against names lowered once per change while a search
// is on (the first letter of one lowers them, the list opens without).
//
// A change of the pantry (an item stepped, added, renamed, removed or moved to
// the other list) changes the rows in place: rows removed, moved, inserted and
// changed, matched by slug, as RecordListModel::sync does, so the list keeps
// its place and the rows that stay keep their delegates (and the focus). Only
// a change too scattered to tell by rows resets it. A new filter (a keystroke,
// the toggle) gives another list altogether and resets it, whose view creates
// only the rows on screen.

#include "data/pantryitem.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

class PantryProductsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { Slug = Qt::UserRole, Name, QtyText, NeededQty, ImageUrl, FallbackLetter, Delay, Item };

    explicit PantryProductsModel(QObject* parent = nullptr);

    // The pantry as it is now, in the controller's order.
    void setItems(const QList<PantryItem>& items);
    void setFilter(bool inHome, const QString& query);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    // The item of a row, for scripts and tests.
    Q_INVOKABLE [[nodiscard]] QVariant get(int row) const;
    // The row of an item, or -1 when the list does not show it.
    Q_INVOKABLE [[nodiscard]] int rowOf(const QString& slug) const;
    [[nodiscard]] const PantryItem& itemAt(int row) const { return m_sorted[m_rows[row]]; }

signals:
    void countChanged();

private:
    void refilter();
    [[nodiscard]] bool searching() const;
    void reset(QList<PantryItem> sorted, QStringList lowered, QList<int> rows);
    // Turns the shown rows into `rows` of `sorted` row by row; false when the
    // change is too scattered for that, and nothing was touched.
    bool moveInPlace(QList<PantryItem>& sorted, QStringList& lowered, const QList<int>& rows);

    QList<PantryItem> m_sorted;
    QStringList m_lowered; // one per item of m_sorted while searching, else empty
    QList<int> m_rows;     // positions in m_sorted
    bool m_inHome = true;
    QString m_query;
};
