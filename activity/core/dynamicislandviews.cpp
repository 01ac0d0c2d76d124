/*
 * Measures and paints the three state-driven regions of the expanded island. Each region builds
 * its text lines from the content state and the render context, turns their metrics into
 * rectangles relative to its own top-left corner, and paints by rebuilding the same lines at those
 * rectangles. Nothing is cached between layout and paint, so both must be given the same context
 * to agree. The bottom region also depends on the width it is handed, while the other two report
 * the width they need.
 */
#include "dynamicislandviews.h"

#include "activitycolors.h"
#include "activitypresentation.h"
#include "activitysymbols.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
ActivityTextLine regionCaption(const QString& key, double tracking, const ActivityFonts& fonts) {
    return ActivityTextLine(LocalizedText{key, {}}.resolved(),
                            fonts.font(ActivityTextStyle::Caption2, ActivityDesign::Default, QFont::Bold, tracking),
                            ActivityColors::islandSecondary);
}

// The attributes can stay empty because the callers here read only the step counter, the progress
// and the timer label from the result, not the title.
ActivityPresentation presentationOf(const ContentState& state, const ActivityRenderContext& context) {
    return ActivityPresentation::make(LarderlyActivityAttributes{}, state, context.now);
}

ActivityTextLine counterLine(const ContentState& state, const ActivityRenderContext& context) {
    return ActivityTextLine(presentationOf(state, context).stepsCounter.resolved(),
                            context.fonts.font(ActivityTextStyle::Headline), ActivityColors::islandPrimary, true);
}

QColor labelColor(IslandTimerLabel::Style style) {
    return style == IslandTimerLabel::Style::SystemOrange ? ActivityColors::systemOrange
                                                          : ActivityColors::islandSecondary;
}
} // namespace

// ---- leading ------------------------------------------------------------------

DynamicIslandLeading::Layout DynamicIslandLeading::layout(const ActivityRenderContext& context) const {
    const ActivityTextLine label = regionCaption(ActivityText::elapsed, kTracking, context.fonts);
    const ActivityTextLine clock = ElapsedClock{state.startedAt}.line(context, ActivityColors::islandPrimary);
    Layout l;
    l.label = placedLine(label, kInset, label.ascent());
    // Stacks downwards: kSpacing below the caption's bottom edge, then by the clock's ascent to
    // reach the baseline that placedLine() takes.
    l.clock = placedLine(clock, kInset, l.label.bottom() + kSpacing + clock.ascent());
    l.size = QSizeF(kInset + std::max(l.label.width(), l.clock.width()), l.clock.bottom());
    return l;
}

void DynamicIslandLeading::paint(QPainter& painter, QPointF origin, const ActivityRenderContext& context) const {
    const ActivityTextLine label = regionCaption(ActivityText::elapsed, kTracking, context.fonts);
    const ActivityTextLine clock = ElapsedClock{state.startedAt}.line(context, ActivityColors::islandPrimary);
    const Layout l = layout(context);
    // The rectangles store tops but draw() wants a baseline, so the ascent is added back. A change
    // to how layout() builds a line has to be repeated here, or the text is drawn with other
    // metrics than it was placed with.
    label.draw(painter, origin + QPointF(l.label.left(), l.label.top() + label.ascent()));
    clock.draw(painter, origin + QPointF(l.clock.left(), l.clock.top() + clock.ascent()));
}

// ---- trailing -----------------------------------------------------------------

DynamicIslandTrailing::Layout DynamicIslandTrailing::layout(const ActivityRenderContext& context) const {
    const ActivityTextLine label = regionCaption(ActivityText::steps, kTracking, context.fonts);
    const ActivityTextLine counter = counterLine(state, context);
    // The wider line sets the width and both end at `right`, kInset short of the edge. With a
    // label of 40 and a counter of 30 the width is 44, `right` is 40, and the lines start at 0 and
    // 10.
    const double width = std::max(label.width(), counter.width()) + kInset;
    const double right = width - kInset;
    Layout l;
    l.label = placedLine(label, right - label.width(), label.ascent());
    l.counter = placedLine(counter, right - counter.width(), l.label.bottom() + kSpacing + counter.ascent());
    l.size = QSizeF(width, l.counter.bottom());
    return l;
}

void DynamicIslandTrailing::paint(QPainter& painter, QPointF origin, const ActivityRenderContext& context) const {
    const ActivityTextLine label = regionCaption(ActivityText::steps, kTracking, context.fonts);
    const ActivityTextLine counter = counterLine(state, context);
    const Layout l = layout(context);
    label.draw(painter, origin + QPointF(l.label.left(), l.label.top() + label.ascent()));
    counter.draw(painter, origin + QPointF(l.counter.left(), l.counter.top() + counter.ascent()));
}

// ---- bottom -------------------------------------------------------------------

namespace {
// What layout and paint both need from the presentation. `label` and `text` are set together or
// both empty.
struct BottomParts {
    double progress;
    std::optional<IslandTimerLabel> label;
    std::optional<ActivityTextLine> text;
};

BottomParts bottomParts(const ContentState& state, const ActivityRenderContext& context) {
    const ActivityPresentation p = presentationOf(state, context);
    BottomParts parts{p.progress, p.islandLabel, std::nullopt};
    if (p.islandLabel)
        parts.text = ActivityTextLine(p.islandLabel->text(), context.fonts.font(ActivityTextStyle::Caption),
                                      labelColor(p.islandLabel->style));
    return parts;
}

// Works from parts already built, so paint() can measure and draw the very same text line. At a
// width of 330 the bar runs from x 4 to 326 and from y 4 to 7, and the label row starts at y 13.
DynamicIslandBottom::Layout bottomLayout(const BottomParts& parts, double width) {
    using B = DynamicIslandBottom;
    B::Layout l;
    const double left = B::kInsetH;
    const double contentWidth = std::max(0.0, width - 2 * B::kInsetH);
    l.bar = QRectF(left, B::kInsetTop, contentWidth, B::kBarHeight);
    double bottom = l.bar.bottom() + B::kSpacing;
    if (parts.text) {
        // The symbol is as tall as the caption's capitals and descenders allow, centred on the
        // text.
        const double rowHeight = parts.text->height();
        // pixelSize() is -1 for a font sized in points, so the caption font has to be sized in
        // pixels. A size of 12 gives round(13.2) = 13.
        const double symbolSize = std::round(parts.text->font().pixelSize() * 1.1);
        const double top = bottom;
        l.symbol = QRectF(left, top + (rowHeight - symbolSize) / 2, symbolSize, symbolSize);
        const double textLeft = l.symbol->right() + B::kSymbolSpacing;
        // The text ends at the bar's right edge at the latest; when the symbol alone uses up the
        // room, its width becomes 0 rather than negative.
        l.label = QRectF(textLeft, top, std::min(parts.text->width(), std::max(0.0, left + contentWidth - textLeft)),
                         rowHeight);
        bottom = top + rowHeight;
    }
    // Without a label the height still includes the kSpacing below the bar: 4 + 3 + 6 = 13.
    l.size = QSizeF(width, bottom);
    return l;
}
} // namespace

DynamicIslandBottom::Layout DynamicIslandBottom::layout(double width, const ActivityRenderContext& context) const {
    return bottomLayout(bottomParts(state, context), width);
}

void DynamicIslandBottom::paint(QPainter& painter, const QRectF& bounds, const ActivityRenderContext& context) const {
    const BottomParts parts = bottomParts(state, context);
    // Only the width of `bounds` affects the layout; its top-left corner is applied by the
    // translation, and its height is not used.
    const Layout l = bottomLayout(parts, bounds.width());
    painter.save();
    painter.translate(bounds.topLeft());
    ProgressBar{parts.progress, ActivityColors::white(0.85), ActivityColors::white(0.18)}.paint(painter, l.bar);
    if (parts.label && parts.text && l.symbol && l.label) {
        paintActivitySymbol(painter, parts.label->symbol, *l.symbol, labelColor(parts.label->style));
        parts.text->draw(painter, QPointF(l.label->left(), l.label->top() + parts.text->ascent()), l.label->width());
    }
    painter.restore();
}
