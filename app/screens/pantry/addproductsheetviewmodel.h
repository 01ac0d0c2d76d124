#pragma once
// The sheet that adds an ingredient by hand, to the pantry or to the grocery
// list. Typing (not a pick setting the field) searches the ingredient catalog
// and drops any pick; a picked entry gives the slug, unit and freshness and
// offers a count. "Add" writes through the pantry controller, and the pantry
// screen (`opener`, when it is still shown) puts the focus on the item's row.
// On the grocery list, an item at home moves there needing the amount asked;
// one already there needs the amount asked as well (PantryController::add).

#include "data/catalogentry.h"
#include "screens/pantry/pantryscreenviewmodel.h"
#include "services/catalogservice.h"
#include "state/pantrycontroller.h"
#include "utils/recordlistmodel.h"
#include "widgets/announcer.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

class AddProductSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inHome MEMBER m_inHome NOTIFY inputsChanged)
    Q_PROPERTY(PantryController* pantry MEMBER m_pantry NOTIFY inputsChanged)
    Q_PROPERTY(PantryScreenViewModel* opener MEMBER m_opener NOTIFY inputsChanged)
    Q_PROPERTY(CatalogService* ingredients MEMBER m_ingredients NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // Tells what was added: the sheet closes, and the row may be out of sight.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    // CatalogEntry rows offered as chips.
    Q_PROPERTY(GadgetListModel* results READ results CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY stateChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY stateChanged)

public:
    explicit AddProductSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString title() const {
        return m_inHome ? QStringLiteral("Add to pantry") : QStringLiteral("Add to shopping list");
    }
    [[nodiscard]] RecordListModel<CatalogEntry>* results() { return &m_results; }
    [[nodiscard]] bool hasSelection() const { return m_selected.has_value(); }
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] QString unitLabel() const;
    [[nodiscard]] bool canAdd() const { return !m_name.trimmed().isEmpty(); }

    // The user typed (the field's textEdited): the pick is dropped and the catalog searched.
    Q_INVOKABLE void nameEdited(const QString& text);
    // A chip: answers the name the field now shows.
    Q_INVOKABLE QString selectEntry(int row);
    Q_INVOKABLE void decrement();
    Q_INVOKABLE void increment();
    // Adds and asks to close; nothing while the name is blank.
    Q_INVOKABLE void add();

    // A weight or volume unit: the count then counts packs, and the unit is left out.
    [[nodiscard]] static bool isMeasure(const QString& unit);

signals:
    void inputsChanged();
    void stateChanged();
    void closeRequested();

private:
    bool m_inHome = true;
    QPointer<PantryController> m_pantry;
    QPointer<PantryScreenViewModel> m_opener;
    QPointer<CatalogService> m_ingredients;
    QPointer<HapticFeedback> m_haptics;
    QPointer<Announcer> m_announcer;
    QString m_name;
    std::optional<CatalogEntry> m_selected;
    int m_count = 1;
    RecordListModel<CatalogEntry> m_results{[](const CatalogEntry& entry) { return entry.slug; }};
};
