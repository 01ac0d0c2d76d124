#pragma once
// One row of the cook screen's list: a step bubble, or the "UP NEXT" card
// before a recipe's steps when recipes are cooked one by one. What a row is
// (its place, text, picture and side) is fixed while the session runs; whether
// it is done and how its timer stands change in place, the timer once a second.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// The three looks of a step's timer control, for C++ and QML alike
// (`CookTimerState.Running`).
namespace CookTimerState {
Q_NAMESPACE
QML_ELEMENT

enum State {
    Idle,     // no timer: the step's length, tap to start
    Running,  // counting down, with its progress
    Finished, // the pulsing "Ready" pill until it is dismissed
};
Q_ENUM_NS(State)

} // namespace CookTimerState

struct CookListItem {
    Q_GADGET
    QML_VALUE_TYPE(cookListItem)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool isBreak MEMBER isBreak)
    Q_PROPERTY(QString recipeName MEMBER recipeName)
    Q_PROPERTY(QString recipeLabel MEMBER recipeLabel)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString instruction MEMBER instruction)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(bool fromLeft MEMBER fromLeft)
    Q_PROPERTY(int gapAfter MEMBER gapAfter)
    Q_PROPERTY(bool hasTimer MEMBER hasTimer)
    Q_PROPERTY(QString timerName MEMBER timerName)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(CookTimerState::State timerState MEMBER timerState)
    Q_PROPERTY(QString timerText MEMBER timerText)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool showCompleted MEMBER showCompleted)
    Q_PROPERTY(QString timeLeft MEMBER timeLeft)

public:
    // Fixed while the session runs.
    QString key;            // a step: its step key; a break: "break:" and its place
    bool isBreak = false;   // the "UP NEXT" card of `recipeName`
    QString recipeName;     // the step's recipe, or the recipe that follows the card
    QString recipeLabel;    // the recipe's name in capitals over a step, when several recipes cook
    QString number;         // "01"
    QString instruction;    // also what a screen reader says for the bubble
    QString imageUrl;       // the step's picture, or the card's recipe picture; empty: none
    QString fallbackLetter; // the picture's fallback: the step's number ("1"), the recipe's initial
    bool fromLeft = true;   // the side the bubble hangs from
    int gapAfter = 0;       // space to the next row: 8 next to a card, else 22; 0 after the last
    bool hasTimer = false;  // the step has a timer length, so it shows the timer control
    QString timerName;      // the timer pill's spoken name: "Timer, Rest the dough, 10:00"

    // Changing while the session runs.
    bool done = false;
    CookTimerState::State timerState = CookTimerState::Idle;
    QString timerText;          // the first pill's label: "5:00", "4:59", "Ready · 5:00"
    double progress = 0;        // running: 0 … 1 of the timer's length gone
    bool showCompleted = false; // the "Completed" pill beside a running or finished timer
    QString timeLeft;           // the timer pill's spoken description: "4:59 left", "Ready", ""

    friend bool operator==(const CookListItem&, const CookListItem&) = default;
};

Q_DECLARE_METATYPE(CookListItem)
