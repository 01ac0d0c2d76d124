#include "widgets/sidewayswheel.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <QtQml/qqmlinfo.h>

#include <algorithm>

namespace SidewaysWheelRules {

Step stepOf(QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers, bool scrollsDown,
            double pixelsPerNotch) {
    const bool pixels = !pixelDelta.isNull();
    const double across = pixels ? pixelDelta.x() : angleDelta.x() * pixelsPerNotch / 120.0;
    const double down = pixels ? pixelDelta.y() : angleDelta.y() * pixelsPerNotch / 120.0;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // The strip's own scrolling has the vertical wheel (and whatever comes
    // with it from a touchpad moved slantwise).
    if (down != 0 && scrollsDown && !shift)
        return {};
    // A wheel rolled away from the user (positive) goes back towards the start;
    // some platforms hand Shift+wheel over as a sideways turn already.
    const double along = -(across + down);
    if (along == 0)
        return {};
    return {along, true, shift};
}

} // namespace SidewaysWheelRules

namespace {

// Where a Flickable's offset along one axis can go: from the content's start
// less the margin before it to its end and the margin after it.
struct Range {
    double min = 0;
    double max = 0;
    [[nodiscard]] bool scrolls() const { return max - min >= 1; }
};

// QQuickFlickable::FlickableDirection: the type is private to Qt Quick.
constexpr int horizontalFlick = 0x1;
constexpr int verticalFlick = 0x2;
constexpr int autoFlicks = 0x0;
constexpr int autoFlicksIfNeeded = 0x4;

bool allows(const QQuickItem* flickable, int direction) {
    const int allowed = flickable->property("flickableDirection").toInt();
    return allowed == autoFlicks || allowed == autoFlicksIfNeeded || (allowed & direction) != 0;
}

// One axis of a Flickable: the direction that lets it move along it, and the
// names of its origin, content length and the margins before and after.
struct Axis {
    int direction;
    const char* origin;
    const char* content;
    const char* marginBefore;
    const char* marginAfter;
};

constexpr Axis horizontal{horizontalFlick, "originX", "contentWidth", "leftMargin", "rightMargin"};
constexpr Axis vertical{verticalFlick, "originY", "contentHeight", "topMargin", "bottomMargin"};

Range rangeOf(const QQuickItem* flickable, const Axis& axis, double length) {
    if (!allows(flickable, axis.direction))
        return {};
    const double origin = flickable->property(axis.origin).toDouble();
    return {origin - flickable->property(axis.marginBefore).toDouble(),
            origin + flickable->property(axis.content).toDouble() + flickable->property(axis.marginAfter).toDouble() -
                length};
}

// A notch moves the strip as far as the desktop's wheel moves a page by lines.
double pixelsPerNotch() {
    constexpr double lineHeight = 40;
    return QGuiApplication::styleHints()->wheelScrollLines() * lineHeight;
}

} // namespace

SidewaysWheel::SidewaysWheel(QObject* strip) : QObject(strip), m_strip(qobject_cast<QQuickItem*>(strip)) {
    if (!m_strip || !m_strip->inherits("QQuickFlickable"))
        qmlWarning(strip) << "SidewaysWheel is set on a Flickable, a ListView or a GridView";
}

void SidewaysWheel::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_strip && m_strip->inherits("QQuickFlickable")) {
        if (enabled)
            m_strip->installEventFilter(this);
        else
            m_strip->removeEventFilter(this);
    }
    emit enabledChanged();
}

// Ahead of the strip's own wheel handling, which would take a vertical wheel
// as an up-and-down scroll (or a flick) of its own.
bool SidewaysWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != m_strip || !m_strip->property("interactive").toBool())
        return false;
    const Range range = rangeOf(m_strip, horizontal, m_strip->width());
    if (!range.scrolls())
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const auto step =
        SidewaysWheelRules::stepOf(wheel->angleDelta(), wheel->pixelDelta(), wheel->modifiers(),
                                   rangeOf(m_strip, vertical, m_strip->height()).scrolls(), pixelsPerNotch());
    if (!step.sideways)
        return false;
    const double from = m_strip->property("contentX").toDouble();
    const double to = std::clamp(from + step.along, range.min, range.max);
    if (qFuzzyCompare(to + 1, from + 1)) {
        // Not accepted, the wheel goes on to the items below (the page).
        wheel->setAccepted(step.keep);
        return true;
    }
    // A glide still running would carry the strip on from where the wheel left it.
    QMetaObject::invokeMethod(m_strip, "cancelFlick");
    m_strip->setProperty("contentX", to);
    wheel->accept();
    return true;
}
