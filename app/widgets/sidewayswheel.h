#pragma once
// Lets the wheel move a strip that scrolls sideways (a row of chips, the days
// of a week), as desktop toolkits do. A Flickable on its own hands a vertical
// wheel over a strip that scrolls only sideways to what lies below, and has no
// use for Shift, so such a strip moves only by dragging. Set on the strip:
// `ListView { SidewaysWheel.enabled: true }`.
// - Over a strip that cannot scroll up and down, the ordinary wheel moves it
//   along: rolled towards the user, the later items come.
// - Shift+wheel moves any strip along, and so does a touchpad's sideways
//   scroll; a strip that also scrolls up and down keeps the ordinary wheel
//   for that.
// - What the strip cannot take (it is at that end) goes on to the page around
//   it, so the page still scrolls with the pointer over a strip; only a
//   Shift+wheel, which asks for sideways and nothing else, stops there.
// The strip moves by the wheel's steps at once, without a glide.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace SidewaysWheelRules {

// What one wheel event asks of a strip.
struct Step {
    // Pixels along the strip: towards its end when positive.
    double along = 0;
    // The event is the strip's to move it along; otherwise the strip's own
    // scrolling (up and down) or what lies below has it.
    bool sideways = false;
    // Kept from the page around even when the strip cannot move.
    bool keep = false;
};

// The step a wheel event asks for: `pixelDelta` when the device gives one (a
// touchpad), else `angleDelta` at `pixelsPerNotch` a notch (120). A strip that
// `scrollsDown` keeps the vertical wheel for that unless Shift is held.
[[nodiscard]] Step stepOf(QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers, bool scrollsDown,
                          double pixelsPerNotch);

} // namespace SidewaysWheelRules

class SidewaysWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SidewaysWheel is set on a Flickable")
    QML_ATTACHED(SidewaysWheel)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit SidewaysWheel(QObject* strip);
    static SidewaysWheel* qmlAttachedProperties(QObject* object) { return new SidewaysWheel(object); }

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> m_strip;
    bool m_enabled = false;
};
