#pragma once
// The small views the lock screen and the island are built from. Each holds only
// what it shows; the render context brings the render time and the faces.

#include "activityfonts.h"
#include "activitytextline.h"
#include "larderlyactivityattributes.h"

#include <QColor>
#include <QRectF>

class QPainter;

struct ActivityRenderContext {
    ActivityDate now;
    ActivityFonts fonts;
};

// The running clock of the session: the clock text over its range, bold
// subheadline with tabular digits. The colour comes from where it is placed.
struct ElapsedClock {
    ActivityDate startedAt;

    [[nodiscard]] ActivityTextLine line(const ActivityRenderContext& context, const QColor& color) const;
};

// A track capsule over the full width and a tint capsule over `progress` of it,
// both from the leading edge; the height comes from the caller's rectangle.
struct ProgressBar {
    double progress = 0.0;
    QColor tint;
    QColor track;

    void paint(QPainter& painter, const QRectF& rect) const;
    // The tint capsule's rectangle inside `rect`; empty for no progress.
    [[nodiscard]] QRectF fillRect(const QRectF& rect) const;
};

// Bold caption2 text on a capsule, inset 10 × 4.
struct TimerPill {
    static constexpr double kInsetH = 10;
    static constexpr double kInsetV = 4;
    static constexpr double kTracking = 0.4;

    QString text;
    QColor tint;       // text colour
    QColor background; // capsule colour

    [[nodiscard]] QSizeF size(const ActivityFonts& fonts) const;
    void paint(QPainter& painter, const QRectF& rect, const ActivityFonts& fonts) const;

private:
    [[nodiscard]] ActivityTextLine line(const ActivityFonts& fonts) const;
};

// A text line placed with its baseline at `baseline` and its left end at `x`.
[[nodiscard]] QRectF placedLine(const ActivityTextLine& line, double x, double baseline);
