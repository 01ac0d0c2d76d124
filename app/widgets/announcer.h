#pragma once
// What the app tells a screen reader user without moving the focus: a snack
// bar as it shows, a timer that finishes, an error, the value a stepper moved
// to. A screen reader reads only the focused control's changes, and Qt 6.4's
// accessibility bridge has no call that announces a text; what screen readers
// do read out is a notification that comes into view, named with its text.
// The app's root shows each told text as such an object (`AnnouncementView`),
// anew each time, so a text is read once for each time it is told, the same
// text twice in a row included; it shows once the focus has settled and leaves
// the bus again soon after.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class Announcer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The text told last, and how many have been told.
    Q_PROPERTY(QString text READ text NOTIFY told)
    Q_PROPERTY(int count READ count NOTIFY told)

public:
    using QObject::QObject;

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] int count() const { return m_count; }

    // Tells `text` (nothing when it is empty).
    Q_INVOKABLE void tell(const QString& text);

signals:
    void told();

private:
    QString m_text;
    int m_count = 0;
};
