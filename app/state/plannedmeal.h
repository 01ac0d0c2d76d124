#pragma once
// One planned meal as the planning views show it: the day, the meal slot (0
// breakfast, 1 lunch, 2 dinner, 3 snack), its place in that slot and the recipe.

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct PlannedMeal {
    Q_GADGET
    QML_VALUE_TYPE(plannedMeal)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString recipeId MEMBER recipeId)

public:
    QString id; // stays the meal's while other meals come and go
    QDate date;
    int slot = 0;
    int position = 0;
    QString recipeId;

    friend bool operator==(const PlannedMeal&, const PlannedMeal&) = default;
};

Q_DECLARE_METATYPE(PlannedMeal)
