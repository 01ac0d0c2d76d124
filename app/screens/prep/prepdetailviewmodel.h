#pragma once
// The prep sheet of one recipe's batch: its name and link to the recipe, the
// portion dots, the cooked and expiry dates with the days between, and the
// two buttons that give a portion back or take one. It follows the prep
// controller: without a prep (also when it vanishes while the sheet is open)
// the sheet is empty. A prep whose recipe the catalog no longer holds still
// shows its dots, expiry and buttons, as "Recipe unavailable" without a link
// and without a cooked date.

#include "data/recipe.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class PrepDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY inputsChanged)
    Q_PROPERTY(PrepController* preps READ preps WRITE setPreps NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    // The prep as it is now, measured against today.
    Q_PROPERTY(bool present READ present NOTIFY prepChanged)
    Q_PROPERTY(QString name READ name NOTIFY prepChanged)
    Q_PROPERTY(bool hasRecipe READ hasRecipe NOTIFY prepChanged)
    Q_PROPERTY(QString portionsText READ portionsText NOTIFY prepChanged)
    // One flag per portion, filled while it is left.
    Q_PROPERTY(QList<bool> dots READ dots NOTIFY prepChanged)
    // "12 Mar"; "—" without a recipe.
    Q_PROPERTY(QString cookedText READ cookedText NOTIFY prepChanged)
    Q_PROPERTY(QString expiresText READ expiresText NOTIFY prepChanged)
    // "today", "1 day", "3d".
    Q_PROPERTY(QString pillText READ pillText NOTIFY prepChanged)
    Q_PROPERTY(bool urgent READ urgent NOTIFY prepChanged)
    Q_PROPERTY(bool canMarkEaten READ canMarkEaten NOTIFY prepChanged)

public:
    explicit PrepDetailViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);
    [[nodiscard]] PrepController* preps() const { return m_preps; }
    void setPreps(PrepController* p) {
        if (bindInput(this, m_preps, p, &PrepDetailViewModel::refresh, &PrepController::prepsChanged)) {
            refresh();
            emit inputsChanged();
        }
    }

    [[nodiscard]] bool present() const { return m_prep.has_value(); }
    [[nodiscard]] QString name() const;
    [[nodiscard]] bool hasRecipe() const { return m_recipe.has_value(); }
    [[nodiscard]] int remaining() const { return m_prep ? m_prep->remaining : 0; }
    [[nodiscard]] int total() const { return m_prep ? m_prep->totalPortions : 0; }
    // "2 of 4 portions left".
    [[nodiscard]] QString portionsText() const;
    [[nodiscard]] QList<bool> dots() const;
    [[nodiscard]] QString cookedText() const { return m_cookedText; }
    [[nodiscard]] QString expiresText() const { return m_expiresText; }
    [[nodiscard]] QString pillText() const;
    [[nodiscard]] bool urgent() const;
    [[nodiscard]] bool canMarkEaten() const { return remaining() > 0; }

    // "+ Add Prep", after the button's own haptic: a light impact, one portion back.
    Q_INVOKABLE void addPortion();
    // "Mark eaten": a light impact, one portion less; nothing at 0.
    Q_INVOKABLE void markEaten();
    // "See recipe": the sheet closes and the recipe opens after it.
    Q_INVOKABLE void seeRecipe();

signals:
    void inputsChanged();
    void prepChanged();
    void openRecipe(const QString& recipeId);

private:
    void started() override;
    void refresh();

    QString m_recipeId;
    QPointer<PrepController> m_preps;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<AppClock> m_clock;
    QPointer<HapticFeedback> m_haptics;

    std::optional<Prep> m_prep;
    std::optional<Recipe> m_recipe;
    QString m_cookedText;
    QString m_expiresText;
};
