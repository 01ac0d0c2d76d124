#pragma once
// The base of every screen's view model. Its page creates it and binds the
// shared controllers to its inputs; QML sets every initial binding before it
// completes the object, so `start()` runs once, with all inputs in place.
// Whatever a view model does once per page (records a view, starts a
// timetable) it does in `started()`; outputs follow their inputs as they
// change. Tests set the inputs and call `start()` themselves.
//
// Inputs are properties that notify `inputsChanged`, held as `QPointer`s:
//   - one the view model only calls is one line,
//       Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
//   - one it reacts to has a setter over `bindInput` (utils/bindinput.h), which
//     connects the input's signals to the reaction.

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    // Runs `started()` the first time; later calls do nothing.
    void start() {
        if (m_started)
            return;
        m_started = true;
        started();
    }
    [[nodiscard]] bool isStarted() const { return m_started; }

protected:
    explicit ViewModel(QObject* parent = nullptr) : QObject(parent) {}
    virtual void started() {}

private:
    void classBegin() override {}
    void componentComplete() override { start(); }

    bool m_started = false;
};
