/*
 * Measures and paints the small pieces that larger views place: a clock line, a progress bar and a
 * text pill. Bar and pill share one capsule helper and restore the painter when done. The pill
 * builds the same text line for measuring and for painting, so a rectangle taken from its size()
 * leaves the text exactly the width it needs.
 */
#include "activityleafviews.h"

#include "activitypresentation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Half the shorter side rounds the ends fully: a 100 × 6 bar gets radius 3, a fill 2 wide gets
    // radius 1.
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, color);
}
} // namespace

QRectF placedLine(const ActivityTextLine& line, double x, double baseline) {
    return QRectF(x, baseline - line.ascent(), line.width(), line.height());
}

ActivityTextLine ElapsedClock::line(const ActivityRenderContext& context, const QColor& color) const {
    const QString text = ClockRange::counting(startedAt, context.now).text(context.now);
    return ActivityTextLine(
        text, context.fonts.font(ActivityTextStyle::Subheadline, ActivityDesign::Default, QFont::Bold), color, true);
}

QRectF ProgressBar::fillRect(const QRectF& rect) const {
    // Never drawn backwards or past the track, whatever the caller passes.
    const double fraction = std::clamp(progress, 0.0, 1.0);
    return QRectF(rect.topLeft(), QSizeF(rect.width() * fraction, rect.height()));
}

void ProgressBar::paint(QPainter& painter, const QRectF& rect) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillCapsule(painter, rect, track);
    fillCapsule(painter, fillRect(rect), tint);
    painter.restore();
}

ActivityTextLine TimerPill::line(const ActivityFonts& fonts) const {
    return ActivityTextLine(
        text, fonts.font(ActivityTextStyle::Caption2, ActivityDesign::Default, QFont::Bold, kTracking), tint);
}

QSizeF TimerPill::size(const ActivityFonts& fonts) const {
    const ActivityTextLine l = line(fonts);
    return QSizeF(l.width() + 2 * kInsetH, l.height() + 2 * kInsetV);
}

void TimerPill::paint(QPainter& painter, const QRectF& rect, const ActivityFonts& fonts) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillCapsule(painter, rect, background);
    const ActivityTextLine l = line(fonts);
    // Text is drawn from its baseline, so the line is centred first and then lowered by its
    // ascent: top 0, height 24, line height 14 and ascent 11 give 5 + 11 = 16.
    const double baseline = rect.top() + (rect.height() - l.height()) / 2 + l.ascent();
    l.draw(painter, QPointF(rect.left() + kInsetH, baseline), rect.width() - 2 * kInsetH);
    painter.restore();
}
