#pragma once
// One card of the batch review: the editable copy of a ready scan's result,
// with what its card shows.

#include "data/catalogentry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct ReviewDraft {
    Q_GADGET
    QML_VALUE_TYPE(reviewDraft)
    Q_PROPERTY(QString jobId MEMBER jobId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString unit MEMBER unit)
    // The unit as the unit field shows it (one of the field's units).
    Q_PROPERTY(QString unitChoice MEMBER unitChoice)
    Q_PROPERTY(bool hasWeight MEMBER hasWeight)
    Q_PROPERTY(QString weightText MEMBER weightText)
    Q_PROPERTY(int daysFresh MEMBER daysFresh)
    Q_PROPERTY(QString daysText MEMBER daysText)
    Q_PROPERTY(bool photo MEMBER photo)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(QString confidenceText MEMBER confidenceText)
    Q_PROPERTY(bool flagged MEMBER flagged)
    Q_PROPERTY(bool discarded MEMBER discarded)
    Q_PROPERTY(bool isFirst MEMBER isFirst)
    Q_PROPERTY(QList<CatalogEntry> suggestions MEMBER suggestions)

public:
    QString jobId;
    QString name;
    int count = 1;
    QString unit;
    QString unitChoice;
    bool hasWeight = false;
    QString weightText;
    int daysFresh = 1;
    QString daysText;
    bool photo = false;
    QString imagePath;
    QString confidenceText; // "AI · 75%"
    bool flagged = false;   // a photo recognised with less than 0.75 confidence
    bool discarded = false;
    bool isFirst = false;
    QList<CatalogEntry> suggestions;

    friend bool operator==(const ReviewDraft&, const ReviewDraft&) = default;
};
