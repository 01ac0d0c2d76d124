#pragma once
// The rows the planning calendar shows: a planned meal (a day view card or a
// week view chip), a week view's day card with its slot sections, a month
// grid's cell, a segment of the mode pill and a picker row of the add-meal sheet.

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// One planned meal. `position` is its place in the controller's list of that
// day and slot: what removing it passes back. A meal whose recipe the catalog
// no longer holds is a placeholder ("Recipe unavailable", "?").
struct PlannedMealRow {
    Q_GADGET
    QML_VALUE_TYPE(plannedMealRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString meta MEMBER meta)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(bool available MEMBER available)

public:
    QString key; // the planned meal's own, kept while other meals come and go
    int position = 0;
    QString recipeId;
    QString name;
    QString meta;
    QString imageUrl;
    QString fallbackLetter;
    bool available = true;

    friend bool operator==(const PlannedMealRow&, const PlannedMealRow&) = default;
};

// A slot section of a week view's day card: its upper-case short label, the
// slot's name in full as a screen reader says it ("Breakfast", never the
// label's "BFAST"), its colour and its meals.
struct WeekSlotRow {
    Q_GADGET
    QML_VALUE_TYPE(weekSlotRow)
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString spoken MEMBER spoken)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QList<PlannedMealRow> meals MEMBER meals)

public:
    int slot = 0;
    QString label;
    QString spoken;
    QColor color;
    QList<PlannedMealRow> meals;

    friend bool operator==(const WeekSlotRow&, const WeekSlotRow&) = default;
};

// One day card of the week view.
struct WeekDayRow {
    Q_GADGET
    QML_VALUE_TYPE(weekDayRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(bool today MEMBER today)
    // What a screen reader says of the card's head: "Monday, March 3".
    Q_PROPERTY(QString spoken MEMBER spoken)
    Q_PROPERTY(QList<WeekSlotRow> slotRows MEMBER slotRows)

public:
    QString key; // the weekday, 0 Monday … 6 Sunday
    QDate date;
    QString initial;
    int day = 0;
    QString month;
    bool today = false;
    QString spoken;
    QList<WeekSlotRow> slotRows;

    friend bool operator==(const WeekDayRow&, const WeekDayRow&) = default;
};

// One cell of the month grid: a blank, or a day with its marks and one dot per
// filled slot (in slot order), coloured as the marks say.
struct MonthCellRow {
    Q_GADGET
    QML_VALUE_TYPE(monthCellRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool blank MEMBER blank)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(bool bold MEMBER bold)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor numberColor MEMBER numberColor)
    Q_PROPERTY(QList<QColor> dots MEMBER dots)
    // "March 7, 2 meals planned, selected".
    Q_PROPERTY(QString spoken MEMBER spoken)

public:
    QString key; // the cell's place in the grid
    bool blank = true;
    QDate date;
    int day = 0;
    bool bold = false;
    QColor fill = Qt::transparent;
    QColor numberColor;
    QList<QColor> dots;
    QString spoken;

    friend bool operator==(const MonthCellRow&, const MonthCellRow&) = default;
};

// A segment of the mode pill.
struct ModeSegment {
    Q_GADGET
    QML_VALUE_TYPE(modeSegment)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString label;
    bool selected = false;

    friend bool operator==(const ModeSegment&, const ModeSegment&) = default;
};

// A prep the add-meal sheet offers.
struct MealCandidateRow {
    Q_GADGET
    QML_VALUE_TYPE(mealCandidateRow)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString meta MEMBER meta)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    // "3 of 4 free · 2d left".
    Q_PROPERTY(QString freeLine MEMBER freeLine)

public:
    QString recipeId;
    QString name;
    QString meta;
    QString imageUrl;
    QString fallbackLetter;
    QString freeLine;

    friend bool operator==(const MealCandidateRow&, const MealCandidateRow&) = default;
};

Q_DECLARE_METATYPE(PlannedMealRow)
Q_DECLARE_METATYPE(WeekSlotRow)
Q_DECLARE_METATYPE(WeekDayRow)
Q_DECLARE_METATYPE(MonthCellRow)
Q_DECLARE_METATYPE(ModeSegment)
Q_DECLARE_METATYPE(MealCandidateRow)
