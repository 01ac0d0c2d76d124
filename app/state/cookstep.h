#pragma once
// One step of the running cook session as the cook views show it: where it is,
// what to do, whether it is done and its timer measured at the last tick.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct CookStep {
    Q_GADGET
    QML_VALUE_TYPE(cookStep)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(int stepIndex MEMBER stepIndex)
    Q_PROPERTY(QString instruction MEMBER instruction)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(bool hasTimer MEMBER hasTimer)
    Q_PROPERTY(bool timerFinished MEMBER timerFinished)
    Q_PROPERTY(int remainingSeconds MEMBER remainingSeconds)

public:
    QString key; // the step key
    QString recipeId;
    int stepIndex = 0;
    QString instruction;
    bool done = false;
    bool hasTimer = false;
    bool timerFinished = false;
    int remainingSeconds = 0; // 0 without a timer

    friend bool operator==(const CookStep&, const CookStep&) = default;
};

Q_DECLARE_METATYPE(CookStep)
