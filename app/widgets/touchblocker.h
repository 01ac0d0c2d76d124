#pragma once
// Keeps presses (any button, and touches, which reach it as presses) and wheel
// turns off whatever lies below it: a route over the one below, a sheet's panel
// over its scrim, a card over its dialog's backdrop. With `hoverEnabled` the
// pointer's hovering stops here too (an item takes the hover events it asks
// for). It is no control: a plain item with no accessible interface, so there
// is nothing on the accessibility bus to name.

#include <QQuickItem>
#include <QtQmlIntegration>

class TouchBlocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hoverEnabled READ acceptHoverEvents WRITE setHoverEnabled NOTIFY hoverEnabledChanged)

public:
    explicit TouchBlocker(QQuickItem* parent = nullptr);
    void setHoverEnabled(bool enabled);

signals:
    void hoverEnabledChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
