#pragma once
// One ingredient of the whole plan on the wizard's pantry check: every line of
// that name across the plan's recipes in one row, with where it stands.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct PantryCheckRow {
    Q_GADGET
    QML_VALUE_TYPE(pantryCheckRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString qty MEMBER qty)
    Q_PROPERTY(bool inPantry MEMBER inPantry)
    Q_PROPERTY(bool inList MEMBER inList)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString usedBy MEMBER usedBy)

public:
    QString key;  // the name as compared (lower case)
    QString name; // as the first recipe of the plan writes it
    QString qty;  // the plan's quantity of it, at each recipe's portions
    bool inPantry = false;
    bool inList = false;
    QString listSlug; // on the list: the slug of the item that holds it (two rows may share one)
    QString badge;    // "IN PANTRY", "IN LIST" or "TO BUY"
    QString usedBy;   // "For A, B" when more than one recipe uses it, else empty

    friend bool operator==(const PantryCheckRow&, const PantryCheckRow&) = default;
};

Q_DECLARE_METATYPE(PantryCheckRow)
