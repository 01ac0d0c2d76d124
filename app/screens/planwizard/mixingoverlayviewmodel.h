#pragma once
// The mixing overlay over the plan wizard while the backend merges the plan:
// its cards come out one by one (the first at once, one more every 4.5 s) and
// a 30-second countdown eases towards "Almost ready…". Made when the mix
// starts and gone with it, so its reveals end with it.

#include "screens/planwizard/waitcard.h"
#include "state/recipecatalog.h"
#include "utils/recordlistmodel.h"
#include "utils/timetable.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class MixingOverlayViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    // The recipes being merged, in plan order.
    Q_PROPERTY(QStringList recipeIds MEMBER m_recipeIds NOTIFY inputsChanged)

    // WaitCard rows revealed so far.
    Q_PROPERTY(GadgetListModel* cards READ cards CONSTANT)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY cardsComputed)

public:
    explicit MixingOverlayViewModel(QObject* parent = nullptr);

    [[nodiscard]] RecordListModel<WaitCard>* cards() { return &m_cards; }
    [[nodiscard]] int cardCount() const { return int(m_all.size()); }
    [[nodiscard]] const Timetable& reveals() const { return m_reveals; }

    // The footer's bar and text after `elapsedMs` of the countdown.
    Q_INVOKABLE [[nodiscard]] static double progressAt(double elapsedMs);
    Q_INVOKABLE [[nodiscard]] static QString countdownText(double elapsedMs);

signals:
    void inputsChanged();
    void cardsComputed();
    // Card `index` was just added: the list scrolls to its end.
    void revealed(int index);

private:
    void started() override;
    void reveal(int count);

    QPointer<RecipeCatalog> m_recipes;
    QStringList m_recipeIds;
    QList<WaitCard> m_all;
    Timetable m_reveals;
    RecordListModel<WaitCard> m_cards{[](const WaitCard& card) { return card.key; }};
};
