#pragma once
// The week planner's rows: one strip per cooked recipe, with its seven day
// cells from today.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct WeekPlanDay {
    Q_GADGET
    QML_VALUE_TYPE(weekPlanDay)
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(int dayOfMonth MEMBER dayOfMonth)
    Q_PROPERTY(int portions MEMBER portions)
    Q_PROPERTY(QString portionsText MEMBER portionsText)
    Q_PROPERTY(bool today MEMBER today)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)

public:
    int day = 0;    // 0 = today … 6
    QString letter; // "M"
    int dayOfMonth = 1;
    int portions = 0;     // of this strip's recipe on that day
    QString portionsText; // "×2", empty on an empty cell
    bool today = false;
    QString accessibleName; // "Mon 15, 2 portions"

    friend bool operator==(const WeekPlanDay&, const WeekPlanDay&) = default;
};

struct WeekPlanStrip {
    Q_GADGET
    QML_VALUE_TYPE(weekPlanStrip)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool allPlaced MEMBER allPlaced)
    Q_PROPERTY(QList<WeekPlanDay> days MEMBER days)

public:
    QString key; // the recipe id
    int index = 0;
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString status; // "All 5 placed", "4 of 8 to place"
    bool allPlaced = false;
    QList<WeekPlanDay> days;

    friend bool operator==(const WeekPlanStrip&, const WeekPlanStrip&) = default;
};

Q_DECLARE_METATYPE(WeekPlanDay)
Q_DECLARE_METATYPE(WeekPlanStrip)
