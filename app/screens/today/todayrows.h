#pragma once
// The rows the today view shows: a day of the calendar strip, a thumbnail of
// a ready scan, a prep of the eating log and a recipe to explore.

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// One weekday of the strip: its letter (marked on the weekday the page was
// opened), its date and one bar per meal slot, in the slot's colour when a
// meal is planned there, else in the line colour.
struct StripCell {
    Q_GADGET
    QML_VALUE_TYPE(stripCell)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int weekday MEMBER weekday)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(bool today MEMBER today)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(QList<QColor> bars MEMBER bars)
    // "Monday, March 3, 2 meals planned".
    Q_PROPERTY(QString spoken MEMBER spoken)

public:
    QString key;
    int weekday = 1; // 1 Monday … 7 Sunday
    QString letter;
    bool today = false;
    QDate date;
    QList<QColor> bars; // breakfast, lunch, dinner, snack
    QString spoken;

    friend bool operator==(const StripCell&, const StripCell&) = default;
};

// A ready scan in the stacked thumbnails: the recognised product's name, or
// none (a placeholder icon).
struct ScanThumb {
    Q_GADGET
    QML_VALUE_TYPE(scanThumb)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool hasResult MEMBER hasResult)

public:
    QString key; // the job's id
    QString name;
    bool hasResult = false;

    friend bool operator==(const ScanThumb&, const ScanThumb&) = default;
};

// A prep of the eating log: "12 Mar  •  Expires tomorrow", urgent at one day
// left or fewer, and one dot per portion, filled while it is left.
struct TodayPrepRow {
    Q_GADGET
    QML_VALUE_TYPE(todayPrepRow)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool urgent MEMBER urgent)
    Q_PROPERTY(QList<bool> dots MEMBER dots)
    // "3 of 4 portions left".
    Q_PROPERTY(QString portionsText MEMBER portionsText)

public:
    QString recipeId;
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString subtitle;
    bool urgent = false;
    QList<bool> dots;
    QString portionsText;

    friend bool operator==(const TodayPrepRow&, const TodayPrepRow&) = default;
};

// A recipe of the explore list: "35m · 420 cal".
struct ExploreRow {
    Q_GADGET
    QML_VALUE_TYPE(exploreRow)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString meta MEMBER meta)

public:
    QString recipeId;
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString meta;

    friend bool operator==(const ExploreRow&, const ExploreRow&) = default;
};

Q_DECLARE_METATYPE(StripCell)
Q_DECLARE_METATYPE(ScanThumb)
Q_DECLARE_METATYPE(TodayPrepRow)
Q_DECLARE_METATYPE(ExploreRow)
