/*
 * Looks up the recipes once at the start, computes all the cards, and lets the timetable show a
 * growing front part of them.
 */
#include "screens/planwizard/mixingoverlayviewmodel.h"

#include "data/catalog.h"
#include "screens/planwizard/mixingoverlayrules.h"

MixingOverlayViewModel::MixingOverlayViewModel(QObject* parent) : ViewModel(parent) {
    // The first card is out before the timetable starts, so tick 0 brings the count to 2.
    connect(&m_reveals, &Timetable::ticked, this, [this](int index) { reveal(index + 2); });
}

void MixingOverlayViewModel::started() {
    QList<Recipe> recipes;
    if (m_recipes)
        for (const QString& id : std::as_const(m_recipeIds))
            if (auto recipe = m_recipes->catalog().findRecipe(id))
                recipes.append(std::move(*recipe));
    m_all = MixingOverlayRules::cards(recipes);
    // Sent once m_all is filled, so cardCount is right before the first reveal.
    emit cardsComputed();
    reveal(1);
    m_reveals.start(MixingOverlayRules::revealWaits(int(m_all.size())));
}

void MixingOverlayViewModel::reveal(int count) {
    // Rows are matched by card key, so cards already shown keep their identity.
    m_cards.sync(m_all.mid(0, count));
    emit revealed(int(m_cards.rows().size()) - 1);
}

double MixingOverlayViewModel::progressAt(double elapsedMs) { return MixingOverlayRules::progressAt(elapsedMs); }

QString MixingOverlayViewModel::countdownText(double elapsedMs) { return MixingOverlayRules::countdownText(elapsedMs); }
