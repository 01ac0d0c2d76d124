#pragma once
// A recipe among the meal suggestions, with how much of it the pantry covers.

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct MealMatchRow {
    Q_GADGET
    QML_VALUE_TYPE(mealMatchRow)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(double coverage MEMBER coverage)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString recipeId;
    QString name;
    QString imageUrl;
    QString percentText; // "40%"
    double coverage = 0; // 0 to 1
    QColor color;        // of the percentage, by how much is covered

    friend bool operator==(const MealMatchRow&, const MealMatchRow&) = default;
};

Q_DECLARE_METATYPE(MealMatchRow)
