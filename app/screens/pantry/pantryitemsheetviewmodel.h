#pragma once
// The two sheets of one pantry item: at home (amount, unit, "Save", "Move to
// shopping list", "Remove from pantry") and to buy (the needed amount, stored
// after every change, "Mark as bought", "Remove from list"). The sheet edits a
// decimal value and a unit from the item it was opened with; a typed number is
// committed on submit, when the field loses focus, or before another control
// acts. Its actions write through the pantry controller by the item's slug
// (nothing happens for a slug that is gone) and then switch the pantry screen
// (`opener`, when it is still shown) to the list the item went to; closing the
// sheet otherwise writes nothing.

#include "data/pantryitem.h"
#include "screens/pantry/pantryscreenviewmodel.h"
#include "state/pantrycontroller.h"
#include "widgets/announcer.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class PantryItemSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PantryItem item MEMBER m_item NOTIFY inputsChanged)
    Q_PROPERTY(bool toBuy MEMBER m_toBuy NOTIFY inputsChanged)
    Q_PROPERTY(PantryController* pantry MEMBER m_pantry NOTIFY inputsChanged)
    Q_PROPERTY(PantryScreenViewModel* opener MEMBER m_opener NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // Tells the move to the shopping list, or into the home when bought: the
    // screen switches lists under the sheet.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    Q_PROPERTY(QString name READ name NOTIFY inputsChanged)
    // The full-width button ("Save" / "Mark as bought") and the warning text button.
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY inputsChanged)
    Q_PROPERTY(QString removeLabel READ removeLabel NOTIFY inputsChanged)
    Q_PROPERTY(double value READ value NOTIFY amountChanged)
    Q_PROPERTY(QString unit READ unit NOTIFY amountChanged)
    Q_PROPERTY(QStringList displayParts READ displayParts NOTIFY amountChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY amountChanged)
    // Plus is always usable. While a number is typed minus is too: the page
    // commits the number first, and the step goes from the number taken.
    Q_PROPERTY(bool canMinus READ canMinus NOTIFY amountChanged)
    // The number the field starts with when typing begins.
    Q_PROPERTY(QString editText READ editText NOTIFY amountChanged)
    // The unit chips of the in-home sheet ("" shows as "pcs").
    Q_PROPERTY(QStringList units READ units CONSTANT)

public:
    explicit PantryItemSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString name() const { return m_item.name; }
    [[nodiscard]] QString primaryLabel() const;
    [[nodiscard]] QString removeLabel() const;
    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] QString unit() const { return m_unit; }
    [[nodiscard]] QStringList displayParts() const;
    [[nodiscard]] bool editing() const { return m_editing; }
    [[nodiscard]] bool canMinus() const;
    [[nodiscard]] QString editText() const;
    [[nodiscard]] static QStringList units();
    Q_INVOKABLE [[nodiscard]] static QString unitLabel(const QString& unit) {
        return unit.isEmpty() ? QStringLiteral("pcs") : unit;
    }

    Q_INVOKABLE void minus() { applyStep(-1); }
    Q_INVOKABLE void plus() { applyStep(+1); }
    Q_INVOKABLE void startEditing();
    // The typed text: a number above 0 becomes the value; editing ends either way.
    Q_INVOKABLE void commit(const QString& text);
    Q_INVOKABLE void chooseUnit(const QString& unit);
    // The action buttons; the page closes the sheet first (closeRequested).
    // The full-width button: save at home, mark as bought on the list.
    Q_INVOKABLE void tapPrimary();
    Q_INVOKABLE void save();
    Q_INVOKABLE void moveToList();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void markBought();

signals:
    void inputsChanged();
    void amountChanged();
    void closeRequested();

private:
    void started() override;
    void applyStep(int direction);
    void storeNeeded();

    PantryItem m_item;
    bool m_toBuy = false;
    QPointer<PantryController> m_pantry;
    QPointer<PantryScreenViewModel> m_opener;
    QPointer<HapticFeedback> m_haptics;
    QPointer<Announcer> m_announcer;
    double m_value = 1;
    QString m_unit;
    bool m_editing = false;
};
