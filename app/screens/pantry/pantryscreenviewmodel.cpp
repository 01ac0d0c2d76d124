/*
 * Turns the pantry, the preps and the recipe catalog into what the page shows, and turns taps back
 * into controller calls. A pantry change enters at pantryChanged(), which refills the product list
 * and then calls refreshOverview(); a prep change enters at refreshOverview() directly. Row
 * actions look the item up again by slug, so they work on its current count and do nothing when it
 * is gone. Toggle, search and row count are announced with listChanged, the header and today card
 * with overviewChanged.
 */
#include "screens/pantry/pantryscreenviewmodel.h"

#include "data/catalog.h"
#include "screens/prep/preprules.h"
#include "widgets/uifunctions.h"

PantryScreenViewModel::PantryScreenViewModel(QObject* parent) : ViewModel(parent) {}

void PantryScreenViewModel::started() { pantryChanged(); }

void PantryScreenViewModel::pantryChanged() {
    // The old row count is taken before setItems() replaces the items. An amount change that
    // leaves 3 rows at 3 emits no listChanged, while 3 to 2 does. A list that was empty before
    // emits even when it stays empty, so the first fill is announced as well.
    const int before = m_products.count();
    m_products.setItems(m_pantry ? m_pantry->items() : QList<PantryItem>());
    refreshOverview();
    if (before != m_products.count() || before == 0)
        emit listChanged();
}

// Keeps the active preps whose recipe the catalog holds, in their given order. The result is empty
// when either input is unset, and refreshOverview() leans on both facts: it dereferences m_recipes
// and the found recipe without a check of its own.
QList<Prep> PantryScreenViewModel::knownActivePreps() const {
    QList<Prep> known;
    if (!m_preps || !m_recipes)
        return known;
    for (const Prep& prep : m_preps->active())
        if (m_recipes->catalog().findRecipe(prep.recipeId))
            known.append(prep);
    return known;
}

void PantryScreenViewModel::refreshOverview() {
    const QList<PantryItem> items = m_pantry ? m_pantry->items() : QList<PantryItem>();
    const QList<Prep> active = knownActivePreps();
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTime();

    QList<PantryPrepLine> lines;
    for (const Prep& prep : active) {
        const Recipe recipe = *m_recipes->catalog().findRecipe(prep.recipeId);
        PantryPrepLine line;
        line.recipeId = prep.recipeId;
        line.name = recipe.name;
        line.imageUrl = recipe.imageUrl.value_or(QString());
        line.fallbackLetter = recipe.name.left(1);
        line.dateLine = PantryRules::cookedDate(recipe.fridgeDays, prep.daysLeft, now) + QStringLiteral("  •  ") +
                        UiFunctions::daysLabel(prep.daysLeft);
        // One day left, none or a negative count is urgent; two days is not.
        line.urgent = prep.daysLeft <= 1;
        line.remaining = prep.remaining;
        line.total = prep.totalPortions;
        line.portionsText = PrepRules::portionsLeft(prep.remaining, prep.totalPortions);
        // The delay is computed from the rows appended so far: 0 for the first row, 1 for the
        // second.
        line.delay = PantryRules::prepRowDelay(int(lines.size()));
        lines.append(line);
    }
    m_prepLines.sync(lines);

    const std::optional<Prep> prep = PantryRules::urgentPrep(active);
    const QString recipeName = prep ? m_recipes->recipeName(prep->recipeId) : QString();
    const PantryRules::Header header = PantryRules::header(items, active);
    const PantryRules::TodayCard today = PantryRules::todayCard(prep, recipeName, PantryRules::urgentItem(items));
    // The prep lines are already synced by now, so this return only holds back overviewChanged
    // when neither the header nor the card differs from what is shown.
    if (header == m_header && today == m_today)
        return;
    m_header = header;
    m_today = today;
    emit overviewChanged();
}

void PantryScreenViewModel::setInHome(bool inHome) {
    if (inHome == m_inHome)
        return;
    m_inHome = inHome;
    // The filter takes both values at once, so toggling keeps the search text in force, and
    // setQuery() likewise keeps the toggle.
    m_products.setFilter(m_inHome, m_query);
    emit listChanged();
}

// The list is switched before focusItem goes out, so the page looks for the row in the right list.
// If that list is already showing, only focusItem is emitted.
void PantryScreenViewModel::showItem(const QString& slug, bool inHome) {
    setInHome(inHome);
    emit focusItem(slug);
}

void PantryScreenViewModel::setQuery(const QString& query) {
    if (query == m_query)
        return;
    m_query = query;
    m_products.setFilter(m_inHome, m_query);
    emit listChanged();
}

QString PantryScreenViewModel::emptyTitle() const {
    return m_inHome ? QStringLiteral("Nothing at home yet.") : QStringLiteral("Shopping list is empty.");
}

QString PantryScreenViewModel::emptyLine() const {
    return m_inHome ? QStringLiteral("Add what you currently have in your kitchen.")
                    : QStringLiteral("Add ingredients you need to pick up.");
}

// The target is read according to the action: markEaten() receives it as it is, while MarkUsed
// looks it up as an item slug.
void PantryScreenViewModel::todayAction() {
    switch (m_today.action) {
    case PantryRules::TodayAction::LogPortion:
        if (m_preps)
            m_preps->markEaten(m_today.target);
        break;
    case PantryRules::TodayAction::MarkUsed:
        if (const std::optional<PantryItem> item = itemBySlug(m_today.target))
            step(*item, -1);
        break;
    case PantryRules::TodayAction::None:
        break;
    }
}

void PantryScreenViewModel::stepItem(const QString& slug, int delta) {
    const std::optional<PantryItem> item = itemBySlug(slug);
    // step() stands before the announcer check so that the item is stepped even with no announcer
    // set. The name can still be read after a removal because item is a local copy.
    if (item && step(*item, delta) == PantryRules::Step::Remove && m_announcer)
        m_announcer->tell(PantryRules::removedText(item->name));
}

// Uses m_pantry unchecked: callers must pass an item from itemBySlug(), which finds none without a
// pantry. A step that changes nothing returns before the haptic, so a tap without effect gives no
// feedback.
PantryRules::Step::Kind PantryScreenViewModel::step(const PantryItem& item, int delta) {
    const PantryRules::Step step = PantryRules::step(item.count, delta);
    if (step.kind == PantryRules::Step::Nothing)
        return step.kind;
    if (m_haptics)
        m_haptics->lightImpact();
    if (step.kind == PantryRules::Step::Remove)
        m_pantry->remove(item.slug);
    else
        m_pantry->setCount(item.slug, step.count);
    return step.kind;
}

void PantryScreenViewModel::openPrep(const QString& recipeId) {
    if (m_haptics)
        m_haptics->lightImpact();
    emit showPrepSheet(recipeId);
}

void PantryScreenViewModel::openItem(const QString& slug) {
    const std::optional<PantryItem> item = itemBySlug(slug);
    if (!item)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    // A count of zero marks an item still to buy, and that selects the sheet.
    emit showItemSheet(*item, item->count == 0);
}

void PantryScreenViewModel::openAdd() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit showAddSheet(m_inHome);
}

void PantryScreenViewModel::browseRecipes() {
    if (m_tabs)
        m_tabs->switchTo(TabRouter::Recipes);
}
