#pragma once
// A card of the mixing overlay, shown while the backend merges the plan: a
// tag, an optional title and body, and for the "PREP NOW" cards a chunk of
// the plan's ingredients.

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct WaitIngredient {
    Q_GADGET
    QML_VALUE_TYPE(waitIngredient)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString qty MEMBER qty)

public:
    QString name;
    QString qty; // as the recipe writes it

    friend bool operator==(const WaitIngredient&, const WaitIngredient&) = default;
};

struct WaitCard {
    Q_GADGET
    QML_VALUE_TYPE(waitCard)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString spokenName MEMBER spokenName)
    Q_PROPERTY(QList<WaitIngredient> ingredients MEMBER ingredients)
    Q_PROPERTY(double tilt MEMBER tilt)

public:
    QString key;   // the card's place among the cards
    QString label; // the tag: "TODAY'S COOK", "PREP NOW  1 / 3", ...
    QColor accent;
    QString title; // empty when none
    QString body;  // empty when none
    // What a screen reader reads: the tag, the title and the body as sentences.
    QString spokenName;
    QList<WaitIngredient> ingredients;
    double tilt = 0; // radians, about the card's centre

    friend bool operator==(const WaitCard&, const WaitCard&) = default;
};

Q_DECLARE_METATYPE(WaitIngredient)
Q_DECLARE_METATYPE(WaitCard)
