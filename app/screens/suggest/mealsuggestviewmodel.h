#pragma once
// The meal suggestions: a search that flips through the catalog's recipes at
// a slowing pace, then every recipe ranked by how much of it the pantry
// covers. The ranking reads the pantry once, when the search ends; a view
// closed during the search (stop(), or this object gone) computes nothing.

#include "data/recipe.h"
#include "screens/suggest/mealmatchrow.h"
#include "state/pantrycontroller.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "utils/timetable.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

// One step of the search: either it ends, or the card moves on and the next
// step waits `delayMs`. An empty catalog ends at once (there is nothing to show).
// The first step comes at once; the timetable of delays brings the others.
struct SearchStep {
    bool finish = false;
    int cursor = 0;
    int delayMs = 0;
    friend bool operator==(const SearchStep&, const SearchStep&) = default;
};
[[nodiscard]] SearchStep searchStep(int ticksDone, int cursor, qsizetype recipeCount, const QList<int>& delays);

class MealSuggestViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PantryController* pantry MEMBER m_pantry NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // The waits between the search's steps, in ms; one step per entry.
    Q_PROPERTY(QList<int> tickDelays READ tickDelays WRITE setTickDelays NOTIFY inputsChanged)

    Q_PROPERTY(int ticks READ ticks NOTIFY cursorChanged)
    // The recipe on the search card.
    Q_PROPERTY(QString cardName READ cardName NOTIFY cursorChanged)
    Q_PROPERTY(QString cardTagline READ cardTagline NOTIFY cursorChanged)
    Q_PROPERTY(QString cardImage READ cardImage NOTIFY cursorChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    // MealMatchRow rows, best covered first.
    Q_PROPERTY(GadgetListModel* matches READ matches CONSTANT)

public:
    static const QList<int> defaultTickDelays;

    explicit MealSuggestViewModel(QObject* parent = nullptr);

    [[nodiscard]] QList<int> tickDelays() const { return m_delays; }
    void setTickDelays(const QList<int>& delays);

    [[nodiscard]] int ticks() const { return m_ticks; }
    [[nodiscard]] int cursor() const { return m_cursor; }
    [[nodiscard]] QString cardName() const;
    [[nodiscard]] QString cardTagline() const;
    [[nodiscard]] QString cardImage() const;
    [[nodiscard]] bool searching() const { return m_searchBegun && !m_finished && !m_stopped; }
    [[nodiscard]] bool finished() const { return m_finished; }
    [[nodiscard]] RecordListModel<MealMatchRow>* matches() { return &m_matches; }

    // The view is closing: the pending step is dropped and nothing is computed.
    Q_INVOKABLE void stop();
    // A match card was tapped.
    Q_INVOKABLE void openMatch(int row);

signals:
    void inputsChanged();
    void cursorChanged();
    void stateChanged();
    void openRecipe(const QString& recipeId);

private:
    void started() override;
    void beginSearch();
    void next();
    void finish();
    [[nodiscard]] const QList<Recipe>* catalogRecipes() const;

    QPointer<PantryController> m_pantry;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<HapticFeedback> m_haptics;
    QList<int> m_delays = defaultTickDelays;
    Timetable m_timetable;
    int m_ticks = 0;
    int m_cursor = 0;
    bool m_searchBegun = false;
    bool m_stopped = false;
    bool m_finished = false;
    RecordListModel<MealMatchRow> m_matches{[](const MealMatchRow& row) { return row.recipeId; }};
};
