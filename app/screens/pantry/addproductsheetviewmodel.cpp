#include "screens/pantry/addproductsheetviewmodel.h"

#include "data/ingredientimage.h"
#include "screens/pantry/pantryquantity.h"
#include "screens/pantry/pantryrules.h"

AddProductSheetViewModel::AddProductSheetViewModel(QObject* parent) : ViewModel(parent) {}

bool AddProductSheetViewModel::isMeasure(const QString& unit) {
    static const QStringList measures{"g", "kg", "ml", "l", "oz", "lb", "fl oz"};
    return measures.contains(unit.toLower());
}

QString AddProductSheetViewModel::unitLabel() const {
    return m_selected && !isMeasure(m_selected->unit) ? m_selected->unit : QString();
}

void AddProductSheetViewModel::nameEdited(const QString& text) {
    m_name = text;
    m_selected.reset();
    m_results.sync(text.trimmed().isEmpty() || !m_ingredients ? QList<CatalogEntry>() : m_ingredients->search(text, 6));
    emit stateChanged();
}

QString AddProductSheetViewModel::selectEntry(int row) {
    if (row < 0 || row >= m_results.rows().size())
        return m_name;
    m_selected = m_results.rows().at(row);
    m_name = m_selected->name;
    m_results.sync({});
    emit stateChanged();
    return m_name;
}

void AddProductSheetViewModel::decrement() {
    if (m_count <= 1)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    --m_count;
    emit stateChanged();
}

void AddProductSheetViewModel::increment() {
    if (m_count >= PantryQuantity::maxCount)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    ++m_count;
    emit stateChanged();
}

void AddProductSheetViewModel::add() {
    const QString name = m_name.trimmed();
    if (name.isEmpty() || !m_pantry)
        return;
    PantryItem item;
    // A name without letters or digits would have an empty slug: it gets a stable key of its own.
    item.slug = m_selected ? m_selected->slug : itemKey(name);
    item.unit = m_selected && !isMeasure(m_selected->unit) ? m_selected->unit : QString();
    item.name = m_selected ? m_selected->name : name;
    item.daysLeft = m_selected ? m_selected->daysFresh : 7;
    if (m_inHome) {
        item.count = m_count;
        m_pantry->add(item);
    } else {
        std::optional<QString> needed;
        if (m_selected)
            needed = item.unit.isEmpty() ? QString::number(m_count) : QString::number(m_count) + ' ' + item.unit;
        const std::optional<PantryItem> present = m_pantry->bySlug(item.slug);
        if (present && present->count > 0) {
            // From the home onto the list, needing what is asked now.
            m_pantry->setCount(item.slug, 0);
            if (needed)
                m_pantry->setNeededQty(item.slug, needed);
        } else {
            // New, or still to buy: then the pantry grows its needed amount by this one.
            item.count = 0;
            item.neededQty = needed;
            m_pantry->add(item);
        }
    }
    // The button that opened the sheet may be gone with the empty list.
    if (m_opener)
        m_opener->showItem(item.slug, m_inHome);
    emit closeRequested();
    if (m_announcer)
        m_announcer->tell(PantryRules::addedText(item.name, m_inHome));
}
