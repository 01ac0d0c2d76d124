#pragma once
// A recipe card of the plan wizard's first step: the recipe as planned (its
// portions, what the pantry holds of it) with every ingredient line scaled to
// the portions.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct PlanIngredientLine {
    Q_GADGET
    QML_VALUE_TYPE(planIngredientLine)
    Q_PROPERTY(QString qty MEMBER qty)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool inPantry MEMBER inPantry)

public:
    QString qty; // scaled to the portions; may be empty
    QString name;
    bool inPantry = false;

    friend bool operator==(const PlanIngredientLine&, const PlanIngredientLine&) = default;
};

struct PlanRecipeCard {
    Q_GADGET
    QML_VALUE_TYPE(planRecipeCard)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString meta MEMBER meta)
    Q_PROPERTY(int portions MEMBER portions)
    Q_PROPERTY(bool canDecrement MEMBER canDecrement)
    Q_PROPERTY(QString haveText MEMBER haveText)
    Q_PROPERTY(QString needText MEMBER needText)
    Q_PROPERTY(QString coverageName MEMBER coverageName)
    Q_PROPERTY(QList<PlanIngredientLine> lines MEMBER lines)

public:
    QString key; // the recipe id
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString meta; // "35m · 520 cal"
    int portions = 1;
    bool canDecrement = false;
    QString haveText;     // "3 HAVE"; empty when none is held
    QString needText;     // "2 NEED"; empty when nothing is missing
    QString coverageName; // the coverage line as spoken: "3 have, 2 need"
    QList<PlanIngredientLine> lines;

    friend bool operator==(const PlanRecipeCard&, const PlanRecipeCard&) = default;
};

Q_DECLARE_METATYPE(PlanIngredientLine)
Q_DECLARE_METATYPE(PlanRecipeCard)
