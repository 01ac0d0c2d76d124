#pragma once
// How the planning views and the today view show the four meal slots: their
// texts and fixed colours (colours of the slots themselves, not palette roles,
// so a meal reads the same in every palette).

#include "data/mealslot.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct MealSlotLook {
    Q_GADGET
    QML_VALUE_TYPE(mealSlotLook)
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(QString sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(QString sheetWord MEMBER sheetWord)
    Q_PROPERTY(QString shortLabel MEMBER shortLabel)
    Q_PROPERTY(QString shortLabelUpper READ shortLabelUpper)
    Q_PROPERTY(QColor color MEMBER color)

public:
    int slot = 0;         // MealSlot
    QString sectionTitle; // "BREAKFAST"
    QString sheetWord;    // "Breakfast", as in "Add to Breakfast"
    QString shortLabel;   // "Bfast"
    QColor color;

    [[nodiscard]] QString shortLabelUpper() const { return shortLabel.toUpper(); }
    friend bool operator==(const MealSlotLook&, const MealSlotLook&) = default;
};

Q_DECLARE_METATYPE(MealSlotLook)

namespace MealSlotLooks {
// Breakfast, lunch, dinner, snack: the order of every list of slots.
[[nodiscard]] const QList<MealSlotLook>& all();
[[nodiscard]] const MealSlotLook& of(MealSlot slot);
} // namespace MealSlotLooks
