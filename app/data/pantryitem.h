#pragma once
// One food item at home (count above 0) or on the grocery list (count 0).

#include "data/optionalvalue.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

// neededQty reads as null in views when there is none.
struct PantryItem {
    Q_GADGET
    QML_VALUE_TYPE(pantryItem)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(int daysLeft MEMBER daysLeft)
    Q_PROPERTY(QVariant neededQty READ neededQtyOrNull)
    Q_PROPERTY(QString qtyDisplay READ qtyDisplay)
    Q_PROPERTY(QString imageUrl READ imageUrl)

public:
    int count = 0;
    QString unit; // empty for items counted as pieces
    QString name;
    QString slug; // the item's key and picture key
    int daysLeft = 0;
    std::optional<QString> neededQty; // on the grocery list: the quantity still to buy

    // An absent argument keeps the current value: neededQty can change, never vanish.
    [[nodiscard]] PantryItem copyWith(std::optional<int> count = std::nullopt,
                                      std::optional<QString> neededQty = std::nullopt) const;
    // "6", or "4 cup" (the unit is never made plural).
    [[nodiscard]] QString qtyDisplay() const;
    [[nodiscard]] QString imageUrl() const;
    [[nodiscard]] QVariant neededQtyOrNull() const { return optionalToVariant(neededQty); }

    friend bool operator==(const PantryItem&, const PantryItem&) = default;
};

Q_DECLARE_METATYPE(PantryItem)
