#pragma once
// A line of the recipe detail's shopping list: the quantity scaled to the
// portions and the name (styled, and as plain text), whether the pantry holds
// it, and what the card says of it.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct ShoppingLine {
    Q_GADGET
    QML_VALUE_TYPE(shoppingLine)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString runs MEMBER runs)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool have MEMBER have)
    Q_PROPERTY(QString status MEMBER status)

public:
    QString key;  // the ingredient's place in the recipe
    QString runs; // rich text built from escaped data only
    QString label;
    bool have = false;
    QString status; // "in pantry" or "to buy"

    friend bool operator==(const ShoppingLine&, const ShoppingLine&) = default;
};

Q_DECLARE_METATYPE(ShoppingLine)
