#pragma once
// The Recipes tab's logic: the filter row (All, Saved, the tag pills), the
// search text, the header's count, and the grid of cards over the catalog. The
// profile narrows the catalog first (diets, allergies, excluded ingredients);
// that part is recomputed only when those profile fields change, so a keystroke
// walks only the prepared texts of what the profile lets through. A recipe added
// to the catalog while the tab is alive comes in as one more card.

#include "screens/recipes/recipefilterrules.h"
#include "screens/recipes/recipegridmodel.h"
#include "services/supportmail.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/announcer.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class RecipesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(SavedController* saved READ saved WRITE setSaved NOTIFY inputsChanged)
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(SupportMail* supportMail MEMBER m_supportMail NOTIFY inputsChanged)
    // Tells how many recipes a filter leaves: the grid changes out of the focus.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    Q_PROPERTY(RecipeGridModel* grid READ grid CONSTANT)
    // The filter row: FilterPill rows "All", "Saved", then the tags; each
    // pill's `selected` follows the filter.
    Q_PROPERTY(GadgetListModel* pills READ pills CONSTANT)

    Q_PROPERTY(bool filterIsDefault READ filterIsDefault NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)
    // "3 recipes", "1 recipe".
    Q_PROPERTY(QString countText READ countText NOTIFY shownChanged)

public:
    explicit RecipesViewModel(QObject* parent = nullptr);

    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    void setRecipes(RecipeCatalog* r) {
        if (bindInput(this, m_recipes, r, &RecipesViewModel::refilterAll, &RecipeCatalog::recipesChanged))
            inputs();
    }
    [[nodiscard]] SavedController* saved() const { return m_saved; }
    void setSaved(SavedController* s) {
        if (bindInput(this, m_saved, s, &RecipesViewModel::savedChanged, &SavedController::idsChanged))
            inputs();
    }
    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* p) {
        if (bindInput(this, m_profile, p, &RecipesViewModel::profileChanged, &ProfileController::profileChanged))
            inputs();
    }

    [[nodiscard]] RecipeGridModel* grid() { return &m_grid; }
    [[nodiscard]] RecordListModel<FilterPill>* pills() { return &m_pills; }
    [[nodiscard]] bool filterIsDefault() const { return m_filter.isDefault(); }
    [[nodiscard]] QString searchText() const { return m_search; }
    [[nodiscard]] int shownCount() const { return int(m_grid.rowCount()); }
    [[nodiscard]] QString countText() const;

    // The search field's text changed (it is used as typed: not trimmed).
    Q_INVOKABLE void setSearchText(const QString& text);
    // A tap on pill `index` of the filter row: a selection click, then the new
    // filter and the count it leaves told. An index outside the row does nothing.
    Q_INVOKABLE void tapPill(int index);
    // "Clear filters": a selection click and the default filter, its count
    // told; the search stays.
    Q_INVOKABLE void clearFilters();
    // A card's star: a selection click, then the recipe saved or unsaved.
    Q_INVOKABLE void tapStar(const QString& recipeId);
    // A card (outside its star): no haptic; the page opens the detail.
    Q_INVOKABLE void tapCard(const QString& recipeId) { emit openRecipe(recipeId); }
    // "Suggest us", after the button's own haptic: a light impact, then the mail.
    Q_INVOKABLE void suggestUs();

signals:
    void inputsChanged();
    void filterChanged();
    void searchTextChanged();
    void shownChanged();
    void openRecipe(const QString& recipeId);

private:
    void inputs() {
        refilterAll();
        emit inputsChanged();
    }
    void setFilter(const RecipeFilter& filter);
    void tellCount();
    void savedChanged();
    void profileChanged();
    // Takes the catalog's prepared texts of a new list, then narrows by the profile and the screen.
    void refilterAll();
    void refilterScreen();
    [[nodiscard]] QSet<QString> savedSet() const;

    QPointer<RecipeCatalog> m_recipes;
    QPointer<SavedController> m_saved;
    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    QPointer<SupportMail> m_supportMail;
    QPointer<Announcer> m_announcer;

    RecipeGridModel m_grid{this};
    RecordListModel<FilterPill> m_pills{[](const FilterPill& pill) { return pill.key; }, this};
    PreparedCatalog m_prepared;
    // What the profile let through, and the profile fields it was made from.
    QList<int> m_profileRows;
    QList<QStringList> m_profileKey;
    RecipeFilter m_filter;
    QString m_search;
};
