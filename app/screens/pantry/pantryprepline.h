#pragma once
// One row of the pantry's "Ready meals": a prep with its recipe's name and
// picture, its cooked date and freshness, and its portions.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct PantryPrepLine {
    Q_GADGET
    QML_VALUE_TYPE(pantryPrepLine)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString dateLine MEMBER dateLine)
    Q_PROPERTY(bool urgent MEMBER urgent)
    Q_PROPERTY(int remaining MEMBER remaining)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(QString portionsText MEMBER portionsText)
    Q_PROPERTY(int delay MEMBER delay)

public:
    QString recipeId;
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString dateLine;    // "5 Mar  •  Expires tomorrow"
    bool urgent = false; // a day left or less
    int remaining = 0;
    int total = 0;
    QString portionsText; // "2 of 4 portions left"
    int delay = 0;        // entrance delay in ms

    friend bool operator==(const PantryPrepLine&, const PantryPrepLine&) = default;
};
