#pragma once
// The cards of the Recipes tab: one row per shown catalog recipe, in catalog
// order. A new filter result moves the rows in place (removed and inserted
// runs), so the cards that stay keep their delegates; a change of the saved
// set changes only the stars that flipped.
//
// Not a RecordListModel (like ExploreModel and PantryProductsModel), because a keystroke
// in the search can change thousands of rows at once: this model turns that
// into a few runs, where RecordListModel::sync matches and signals row by row.
// Measured in bench/bench_recipestab.cpp over 10,000 recipes (BM_GridRowsInRuns
// against BM_GridRowsAsRecordList): two orders of magnitude per keystroke.

#include "data/recipe.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQmlIntegration>

class RecipeGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen's view model")

public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1,
        NameRole,
        TaglineRole,
        ImageUrlRole,
        // Bundled cut-outs are fitted whole; photos (and none) fill the frame.
        ContainImageRole,
        FallbackLetterRole,
        MinutesTextRole,
        SavedRole,
    };
    Q_ENUM(Role)

    explicit RecipeGridModel(QObject* parent = nullptr);

    // A new catalog list: every row goes, unless the list only grew at its end
    // (an imported recipe): the rows shown then name the same recipes and stay,
    // and the new ones come in through setRows.
    void setCatalog(const QList<Recipe>& recipes);
    // The shown catalog indices, ascending.
    void setRows(const QList<int>& rows);
    void setSaved(const QSet<QString>& saved);

    [[nodiscard]] const QList<int>& rows() const { return m_rows; }
    [[nodiscard]] QString recipeIdAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<Recipe> m_recipes;
    QList<int> m_rows;
    QSet<QString> m_saved;
};
