/*
 * Keeps a working value and unit beside the opened item and turns them into pantry writes.
 * started() fills them from the needed amount or the home count, and steps, typing and unit chips
 * then change them. On the to-buy sheet, steps and accepted numbers are written at once through
 * storeNeeded(), while the home sheet holds them until save(). Each closing action asks for the
 * close before it looks at the pantry, so the sheet closes even when there is no controller to
 * write to.
 */
#include "screens/pantry/pantryitemsheetviewmodel.h"

#include "screens/pantry/pantryquantity.h"
#include "screens/pantry/pantryrules.h"
#include "screens/pantry/pantryscreenviewmodel.h"

PantryItemSheetViewModel::PantryItemSheetViewModel(QObject* parent) : ViewModel(parent) {}

void PantryItemSheetViewModel::started() {
    if (m_toBuy) {
        // A missing or unparsable needed amount starts the sheet at 1 in the item's own unit.
        const auto amount = PantryQuantity::parseQty(m_item.neededQty.value_or(QString()));
        m_value = amount ? amount->value : 1;
        m_unit = amount ? amount->unit : m_item.unit;
    } else {
        m_value = m_item.count;
        m_unit = m_item.unit;
    }
    emit amountChanged();
}

QString PantryItemSheetViewModel::primaryLabel() const {
    return m_toBuy ? QStringLiteral("Mark as bought") : QStringLiteral("Save");
}

QString PantryItemSheetViewModel::removeLabel() const {
    return m_toBuy ? QStringLiteral("Remove from list") : QStringLiteral("Remove from pantry");
}

QStringList PantryItemSheetViewModel::displayParts() const {
    return PantryQuantity::displayParts(m_value, m_unit, !m_toBuy);
}

bool PantryItemSheetViewModel::canMinus() const {
    return m_editing || m_value > PantryQuantity::stepFor(m_value, m_unit);
}

QString PantryItemSheetViewModel::editText() const { return PantryQuantity::numStr(m_value); }

QStringList PantryItemSheetViewModel::units() {
    return {"",     "piece", "g",     "kg",   "oz",  "lb",     "ml",  "l",  "cup",
            "tbsp", "tsp",   "bunch", "head", "can", "bottle", "bag", "box"};
}

void PantryItemSheetViewModel::applyStep(int direction) {
    const double step = PantryQuantity::stepFor(m_value, m_unit);
    const double next = m_value + direction * step;
    // The value never steps below one step size: with a step of 1, 2 goes down to 1, but 1 stays,
    // without haptic or write. Reaching zero is left to the move and remove actions.
    if (next < step)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    m_value = std::min(next, double(PantryQuantity::maxCount));
    emit amountChanged();
    if (m_toBuy)
        storeNeeded();
}

void PantryItemSheetViewModel::startEditing() {
    if (m_editing)
        return;
    m_editing = true;
    emit amountChanged();
}

void PantryItemSheetViewModel::commit(const QString& text) {
    // Submitting and then losing focus may both commit; the flag is cleared on the first call, so
    // the second does nothing.
    if (!m_editing)
        return;
    m_editing = false;
    const std::optional<double> typed = PantryQuantity::parseTyped(text);
    // Text that gives no number keeps the previous value, and nothing is stored for it.
    if (typed)
        m_value = *typed;
    emit amountChanged();
    if (typed && m_toBuy)
        storeNeeded();
}

void PantryItemSheetViewModel::chooseUnit(const QString& unit) {
    if (m_haptics)
        m_haptics->selectionClick();
    // Tapping the current unit still gives the haptic but signals no change.
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit amountChanged();
}

void PantryItemSheetViewModel::storeNeeded() {
    if (m_pantry)
        m_pantry->setNeededQty(m_item.slug, PantryQuantity::formatQtyStr(m_value, m_unit));
}

void PantryItemSheetViewModel::tapPrimary() {
    if (m_toBuy)
        markBought();
    else
        save();
}

// The item as it was opened, with the new count and unit.
void PantryItemSheetViewModel::save() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit closeRequested();
    if (!m_pantry)
        return;
    // A copy of the opened item, so its other fields go back as they were at opening, not as the
    // pantry may hold them now.
    PantryItem saved = m_item;
    saved.count = PantryQuantity::countOf(m_value);
    saved.unit = m_unit;
    m_pantry->update(saved);
}

void PantryItemSheetViewModel::moveToList() {
    if (m_haptics)
        m_haptics->selectionClick();
    emit closeRequested();
    if (!m_pantry)
        return;
    // A count of 0 puts the item on the list. Only the count is written, so a value or unit
    // changed in the sheet but not saved is dropped.
    m_pantry->setCount(m_item.slug, 0);
    if (m_opener)
        m_opener->setInHome(false);
    if (m_announcer)
        m_announcer->tell(PantryRules::movedToListText(m_item.name));
}

void PantryItemSheetViewModel::remove() {
    if (m_haptics)
        m_haptics->selectionClick();
    emit closeRequested();
    if (m_pantry)
        m_pantry->remove(m_item.slug);
}

void PantryItemSheetViewModel::markBought() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit closeRequested();
    if (!m_pantry)
        return;
    // An item removed while the sheet was open leaves the screen on its list.
    const std::optional<PantryItem> current = m_pantry->bySlug(m_item.slug);
    // Besides stopping for a removed item, the fresh read is the base of the update below, which
    // keeps changes made to the item since the sheet opened.
    if (!current)
        return;
    // One write: the quantity bought and the count it makes.
    const QString qty = PantryQuantity::formatQtyStr(m_value, m_unit);
    // The count is derived from the same formatted text that is stored as the quantity, so the two
    // cannot disagree.
    m_pantry->update(current->copyWith(PantryQuantity::boughtCount(qty), qty));
    if (m_opener)
        m_opener->showItem(m_item.slug, true);
    if (m_announcer)
        m_announcer->tell(PantryRules::boughtText(m_item.name));
}
