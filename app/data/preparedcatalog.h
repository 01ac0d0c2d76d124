#pragma once
// The folded texts (utils/foldcase.h) that searching and filtering a catalog
// list compare, made once per list: names, taglines and ingredient names. A
// copy is cheap (both lists are shared), so one made on a worker can be handed
// to every view that searches the same list.

#include "data/recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

class PreparedCatalog {
public:
    PreparedCatalog() = default;
    explicit PreparedCatalog(const QList<Recipe>& recipes);
    // The texts of `recipes`, reusing those `earlier` made for the recipes both
    // lists begin with (a catalog only ever grows at its end), so that one more
    // recipe costs one recipe's texts.
    PreparedCatalog(const QList<Recipe>& recipes, const PreparedCatalog& earlier);

    // True when made from this very list (not a later one with other recipes).
    [[nodiscard]] bool isFor(const QList<Recipe>& recipes) const { return m_recipes.isSharedWith(recipes); }
    [[nodiscard]] const QList<Recipe>& recipes() const { return m_recipes; }
    [[nodiscard]] qsizetype size() const { return m_recipes.size(); }

    struct Texts {
        QString name;
        QString tagline;
        QStringList ingredients;
    };
    [[nodiscard]] const Texts& texts(qsizetype index) const { return m_texts.at(index); }

private:
    void appendTexts(qsizetype from);

    QList<Recipe> m_recipes;
    QList<Texts> m_texts;
};
