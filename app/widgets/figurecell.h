#pragma once
// A labelled figure of a recipe ("Difficulty" over "Easy", "Protein" over
// "32g"): the cells of the figure rows on the recipe pages.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct FigureCell {
    Q_GADGET
    QML_VALUE_TYPE(figureCell)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    friend bool operator==(const FigureCell&, const FigureCell&) = default;
};

Q_DECLARE_METATYPE(FigureCell)
