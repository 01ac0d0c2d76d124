#pragma once
// The explore list of the today view: every recipe of the catalog in catalog
// order. Rows are read from the catalog when a delegate asks for them, so a
// catalog of thousands of recipes costs nothing until cards scroll into view.

#include <QAbstractListModel>
#include <QtQmlIntegration>

class Catalog;

class ExploreModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RecipeIdRole = Qt::UserRole + 1, NameRole, ImageUrlRole, FallbackLetterRole, MetaRole };

    explicit ExploreModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Shows the catalog's recipes as they are now. The catalog only grows, at
    // its end: recipes added since the last call become rows inserted there, so
    // the cards already shown (and the list's position) stay.
    void follow(const Catalog* catalog);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    const Catalog* m_catalog = nullptr;
    int m_count = 0;
};
