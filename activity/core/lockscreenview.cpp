/*
 * Lays out and paints the lock-screen card as a column: caption and clock, title, progress bar,
 * then summary with an optional timer pill. linesOf() turns the view's state into measured text,
 * layoutOf() places that text for a given width, and paint() draws the same lines into the result.
 * layout() runs the first two steps alone, so callers can learn the height before painting.
 * Rectangles are relative to the card's top-left corner.
 */
#include "lockscreenview.h"

#include "activitycolors.h"
#include "activitypresentation.h"

#include <QPainter>

#include <algorithm>

namespace {
struct Lines {
    ActivityTextLine caption;
    ActivityTextLine clock;
    ActivityTextLine title;
    ActivityTextLine summary;
    std::optional<TimerPill> pill;
    double progress;
};

Lines linesOf(const LockScreenView& view, const ActivityRenderContext& context) {
    // The title is passed on because the card draws the presentation's title.
    const ActivityPresentation p =
        ActivityPresentation::make(LarderlyActivityAttributes{view.title}, view.state, context.now);
    const ActivityFonts& f = context.fonts;
    std::optional<TimerPill> pill;
    if (p.pill)
        pill = TimerPill{p.pill->text, p.pill->tint, p.pill->background};
    return Lines{
        ActivityTextLine(
            LocalizedText{ActivityText::cookingNow, {}}.resolved(),
            f.font(ActivityTextStyle::Caption2, ActivityDesign::Default, QFont::Bold, LockScreenView::kCaptionTracking),
            ActivityColors::black(0.45)),
        ElapsedClock{view.state.startedAt}.line(context, ActivityColors::black(0.85)),
        ActivityTextLine(p.title, f.font(ActivityTextStyle::Title2, ActivityDesign::Serif, QFont::Medium),
                         ActivityColors::black(0.9)),
        ActivityTextLine(p.stepsSummary, f.font(ActivityTextStyle::Caption), ActivityColors::black(0.6)),
        pill,
        p.progress,
    };
}

LockScreenView::Layout layoutOf(const Lines& lines, double width, const ActivityFonts& fonts) {
    using V = LockScreenView;
    LockScreenView::Layout l;
    const double left = V::kInsetH;
    const double right = width - V::kInsetH;
    // A width below both insets gives 0 rather than a negative width.
    const double contentWidth = std::max(0.0, right - left);
    double y = V::kInsetV;

    // Header: both texts on one baseline, the clock at the trailing edge.
    const double ascent = std::max(lines.caption.ascent(), lines.clock.ascent());
    // Ascent and descent are maximised separately because the texts share a baseline: ascents 10
    // and 16 with descents 4 and 3 need 16 + 4 = 20.
    const double descent = std::max(lines.caption.descent(), lines.clock.descent());
    const double baseline = y + ascent;
    l.header = QRectF(left, y, contentWidth, ascent + descent);
    l.clock = placedLine(lines.clock, right - lines.clock.width(), baseline);
    l.caption = placedLine(lines.caption, left, baseline);
    // The clock keeps its full width and the caption gives way, ending at least 8 before it. With
    // `left` 16 and the clock at 200, the caption gets at most 176.
    l.caption.setWidth(std::min(l.caption.width(), std::max(0.0, l.clock.left() - 8 - left)));
    y = l.header.bottom() + V::kSpacing;

    l.title = placedLine(lines.title, left, y + lines.title.ascent());
    l.title.setWidth(std::min(l.title.width(), contentWidth));
    y = l.title.bottom() + V::kSpacing;

    l.bar = QRectF(left, y, contentWidth, V::kBarHeight);
    y = l.bar.bottom() + V::kSpacing;

    // Footer: centred on one line. The summary always shows in full (cut only when
    // it is wider than the card); the pill takes at most the room the summary
    // leaves, and its label is cut to fit. A pill with no room for text is left out.
    const std::optional<QSizeF> pillSize = lines.pill ? std::optional(lines.pill->size(fonts)) : std::nullopt;
    // The pill's height counts even if the pill is dropped below for lack of width, so the card's
    // height does not depend on that choice.
    const double footerHeight = std::max(lines.summary.height(), pillSize ? pillSize->height() : 0.0);
    l.footer = QRectF(left, y, contentWidth, footerHeight);
    const double summaryWidth = std::min(lines.summary.width(), contentWidth);
    l.summary = QRectF(left, y + (footerHeight - lines.summary.height()) / 2, summaryWidth, lines.summary.height());
    if (pillSize) {
        // Can be negative when the summary fills the row; the test below then fails and no pill is
        // placed. With 60 of room, a 90-wide pill is narrowed to 60, provided that exceeds its two
        // insets.
        const double room = contentWidth - summaryWidth - V::kFooterSpacing;
        const double pillWidth = std::min(pillSize->width(), room);
        if (pillWidth > 2 * TimerPill::kInsetH)
            l.pill =
                QRectF(right - pillWidth, y + (footerHeight - pillSize->height()) / 2, pillWidth, pillSize->height());
    }
    y = l.footer.bottom() + V::kInsetV;

    l.size = QSizeF(width, y);
    return l;
}
} // namespace

LockScreenView::Layout LockScreenView::layout(double width, const ActivityRenderContext& context) const {
    return layoutOf(linesOf(*this, context), width, context.fonts);
}

void LockScreenView::paint(QPainter& painter, const QRectF& bounds, const ActivityRenderContext& context) const {
    const Lines lines = linesOf(*this, context);
    // Only the width of `bounds` enters the layout. Its height is not used, so callers should size
    // the card from layout() at the same width and context.
    const Layout l = layoutOf(lines, bounds.width(), context.fonts);
    painter.save();
    painter.translate(bounds.topLeft());
    lines.caption.draw(painter, QPointF(l.caption.left(), l.caption.top() + lines.caption.ascent()), l.caption.width());
    lines.clock.draw(painter, QPointF(l.clock.left(), l.clock.top() + lines.clock.ascent()));
    lines.title.draw(painter, QPointF(l.title.left(), l.title.top() + lines.title.ascent()), l.title.width());
    ProgressBar{lines.progress, ActivityColors::black(0.85), ActivityColors::black(0.10)}.paint(painter, l.bar);
    lines.summary.draw(painter, QPointF(l.summary.left(), l.summary.top() + lines.summary.ascent()), l.summary.width());
    // Both are checked because a pill in the state may have found no room in the layout.
    if (lines.pill && l.pill)
        lines.pill->paint(painter, *l.pill, context.fonts);
    painter.restore();
}
