#pragma once
// A control that folds a part of its page open and shut (a list under its
// header) reads on the accessibility bus as a button that can expand, and is
// expanded or collapsed: `Tappable { Expandable.expanded: open }`. Qt 6.4's
// `Accessible` properties cannot say that (a check box would be the nearest,
// and it says "checked", which is not what the control does), so a control
// with this attached object gets an accessible interface of its own: the
// role, name, description and actions its `Accessible` properties give, with
// the expandable state added. It has no accessible children: what the control
// shows is said in its name.

#include <QObject>
#include <QtQmlIntegration>

class Expandable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Expandable is set on a control")
    QML_ATTACHED(Expandable)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit Expandable(QObject* control);
    static Expandable* qmlAttachedProperties(QObject* object) { return new Expandable(object); }

    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    void expandedChanged();

private:
    bool m_expanded = false;
};
