/*
 * Composes the lock-screen card and the three island forms for one activity at one fixed render
 * time. Each form has a layout method that computes rectangles from the constants, the text
 * metrics and the stored state, and a paint method that calls that layout again and draws into it.
 * size() and paint() choose the form by kind, and render() uses both to produce an image. The
 * object does not change after construction, so repeated layouts give the same rectangles. The
 * paint methods for the single forms draw from (0, 0) and rely on paint() to move, set up and
 * restore the painter.
 */
#include "larderlyactivityliveactivity.h"

#include "activitycolors.h"
#include "activitypresentation.h"
#include "activitysymbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCameraGap = 8; // between the camera and the leading and trailing regions
constexpr int kCompactClockPixelSize = 17;
constexpr int kCompactClockSmallest = 9;

// Fills the shape, then strokes its outline. The pen is centred on the path, so half of the 1-wide
// keyline lies outside `rect`. The pen and brush stay changed on return; the restore in paint()
// undoes that.
void fillIsland(QPainter& painter, const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, ActivityColors::islandBackground);
    // The keyline: a thin tinted edge that sets the island off a dark background.
    QColor keyline = ActivityColors::systemOrange;
    keyline.setAlphaF(0.35f);
    painter.setPen(QPen(keyline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QRectF translated(const QRectF& r, QPointF by) { return r.translated(by); }
} // namespace

// Matches exactly and by case, so "Lock" or an empty name gives nullopt.
std::optional<ActivityPresentationKind> parseActivityPresentationKind(QStringView name) {
    if (name == u"lock")
        return ActivityPresentationKind::Lock;
    if (name == u"compact")
        return ActivityPresentationKind::Compact;
    if (name == u"minimal")
        return ActivityPresentationKind::Minimal;
    if (name == u"expanded")
        return ActivityPresentationKind::Expanded;
    return std::nullopt;
}

LarderlyActivityLiveActivity::LarderlyActivityLiveActivity(LarderlyActivityAttributes attributes, ContentState state,
                                                           ActivityRenderContext context)
    : m_attributes(std::move(attributes)), m_state(std::move(state)), m_context(std::move(context)) {}

// ---- lock screen --------------------------------------------------------------

LockScreenView::Layout LarderlyActivityLiveActivity::lockLayout() const {
    // The width is fixed and the height follows from the content, so the card grows or shrinks
    // with the fonts.
    return LockScreenView{m_attributes.title, m_state}.layout(kLockWidth, m_context);
}

void LarderlyActivityLiveActivity::paintLock(QPainter& painter) const {
    const LockScreenView view{m_attributes.title, m_state};
    // The card background and the view's own layout agree because both use kLockWidth and the same
    // context.
    const QRectF card(QPointF(0, 0), lockLayout().size);
    QPainterPath path;
    path.addRoundedRect(card, kLockCornerRadius, kLockCornerRadius);
    painter.fillPath(path, ActivityColors::lockScreenBackground);
    view.paint(painter, card, m_context);
}

// ---- compact and minimal ------------------------------------------------------

ActivityTextLine LarderlyActivityLiveActivity::compactClockLine(double pixelSize) const {
    QFont font = m_context.fonts.font(ActivityTextStyle::Body);
    // The size is cut to a whole number of pixels. Tabular digits make the width depend on how
    // many digits there are, not which, so the size chosen in compactLayout() does not flicker
    // from second to second.
    font.setPixelSize(int(pixelSize));
    const QString text = ClockRange::counting(m_state.startedAt, m_context.now).text(m_context.now);
    return ActivityTextLine(text, font, ActivityColors::islandPrimary, true);
}

LarderlyActivityLiveActivity::CompactLayout LarderlyActivityLiveActivity::compactLayout() const {
    CompactLayout l;
    l.size = QSizeF(kCompactLeadingWidth + kCameraWidth + kCompactTrailingWidth, kIslandHeight);
    const double symbolCentreX = kCompactLeadingWidth / 2;
    // Centred in the 44-wide leading part and in the height: x 13 to 31, y 9.5 to 27.5.
    l.leadingSymbol = QRectF(symbolCentreX - kCompactSymbolSize / 2, (kIslandHeight - kCompactSymbolSize) / 2,
                             kCompactSymbolSize, kCompactSymbolSize);
    const double trailingLeft = kCompactLeadingWidth + kCameraWidth;
    // The slot sits 2 left of the centre of the trailing part, which runs from 170 to 234: 170 + 6
    // - 2 = 174, ending at 226. That leaves 4 on the camera side and 8 at the rounded end.
    l.trailingSlot = QRectF(trailingLeft + (kCompactTrailingWidth - kCompactClockWidth) / 2 - 2, 0, kCompactClockWidth,
                            kIslandHeight);
    // The clock keeps the default size while it fits the slot, else it is set smaller.
    int pixelSize = kCompactClockPixelSize;
    // Tries 17, 16 and so on, stopping at the first size that fits 52 or at 9. At 9 the text may
    // still be too wide; the width is then capped below, and paintCompact() passes that cap to
    // draw(), which cuts the text.
    while (pixelSize > kCompactClockSmallest && compactClockLine(pixelSize).width() > kCompactClockWidth)
        --pixelSize;
    const ActivityTextLine clock = compactClockLine(pixelSize);
    const double width = std::min(clock.width(), kCompactClockWidth);
    l.clock =
        QRectF(l.trailingSlot.center().x() - width / 2, (kIslandHeight - clock.height()) / 2, width, clock.height());
    l.clockPixelSize = pixelSize;
    return l;
}

void LarderlyActivityLiveActivity::paintCompact(QPainter& painter) const {
    const CompactLayout l = compactLayout();
    // A radius of half the height makes the ends full half circles.
    fillIsland(painter, QRectF(QPointF(0, 0), l.size), kIslandHeight / 2);
    paintActivitySymbol(painter, QStringLiteral("flame.fill"), l.leadingSymbol, ActivityColors::systemOrange);
    // Uses the size that the layout settled on; another size would not match the clock rectangle.
    const ActivityTextLine clock = compactClockLine(l.clockPixelSize);
    clock.draw(painter, QPointF(l.clock.left(), l.clock.top() + clock.ascent()), l.clock.width());
}

LarderlyActivityLiveActivity::MinimalLayout LarderlyActivityLiveActivity::minimalLayout() const {
    MinimalLayout l;
    l.size = QSizeF(kIslandHeight, kIslandHeight);
    // (37 - 18) / 2 = 9.5 on both axes, since the form is a square of the island's height.
    const double offset = (kIslandHeight - kCompactSymbolSize) / 2;
    l.symbol = QRectF(offset, offset, kCompactSymbolSize, kCompactSymbolSize);
    return l;
}

void LarderlyActivityLiveActivity::paintMinimal(QPainter& painter) const {
    const MinimalLayout l = minimalLayout();
    fillIsland(painter, QRectF(QPointF(0, 0), l.size), kIslandHeight / 2);
    paintActivitySymbol(painter, QStringLiteral("flame.fill"), l.symbol, ActivityColors::systemOrange);
}

// ---- expanded -----------------------------------------------------------------

ActivityTextLine LarderlyActivityLiveActivity::centerTitleLine() const {
    return ActivityTextLine(m_attributes.title,
                            m_context.fonts.font(ActivityTextStyle::Headline, ActivityDesign::Serif),
                            ActivityColors::islandPrimary);
}

LarderlyActivityLiveActivity::ExpandedLayout LarderlyActivityLiveActivity::expandedLayout() const {
    ExpandedLayout l;
    const double width = kExpandedWidth;
    // Centred: (370 - 126) / 2 puts the camera at x 122 to 248, and its bottom at 11 + 37 = 48.
    // The regions beside it are measured from these edges.
    l.camera = QRectF((width - kCameraWidth) / 2, kCameraTop, kCameraWidth, kIslandHeight);

    const DynamicIslandLeading leading{m_state};
    const DynamicIslandTrailing trailing{m_state};
    const DynamicIslandLeading::Layout lead = leading.layout(m_context);
    const DynamicIslandTrailing::Layout trail = trailing.layout(m_context);

    // Each side region gets the room between the inset and the camera gap: 122 - 8 - 20 = 94 here
    // and 350 - 256 = 94 at the trailing side. The content's own width does not change this, only
    // its height does.
    l.leading =
        QRectF(kExpandedInsetH, kExpandedInsetTop, l.camera.left() - kCameraGap - kExpandedInsetH, lead.size.height());
    const double trailingLeft = l.camera.right() + kCameraGap;
    l.trailing = QRectF(trailingLeft, kExpandedInsetTop, width - kExpandedInsetH - trailingLeft, trail.size.height());

    const QPointF leadOrigin = l.leading.topLeft();
    l.leadingParts = {lead.size, translated(lead.label, leadOrigin), translated(lead.clock, leadOrigin)};
    // The trailing view reports just the width it needs, so it is pushed against the region's
    // right edge at 350. paintExpanded() has to use the same origin, or the painted text leaves
    // the rectangles reported here.
    const QPointF trailOrigin(l.trailing.right() - trail.size.width(), l.trailing.top());
    l.trailingParts = {trail.size, translated(trail.label, trailOrigin), translated(trail.counter, trailOrigin)};

    // The centre sits below the camera and the two top regions.
    const ActivityTextLine title = centerTitleLine();
    // The tallest of the three decides, so the title clears the camera bottom at 48 even when both
    // side regions are shorter.
    const double centerTop = std::max({l.leading.bottom(), l.trailing.bottom(), l.camera.bottom()});
    const double centerWidth = width - 2 * kExpandedInsetH;
    l.center = QRectF(kExpandedInsetH, centerTop, centerWidth, kCenterInsetTop + title.height());
    // A title wider than the 330 available is capped, and paintExpanded() hands this width to
    // draw() so the text is cut to it.
    const double titleWidth = std::min(title.width(), centerWidth);
    l.title = QRectF(l.center.center().x() - titleWidth / 2, centerTop + kCenterInsetTop, titleWidth, title.height());

    const DynamicIslandBottom bottom{m_state};
    const double bottomWidth = width - 2 * kExpandedInsetH;
    const DynamicIslandBottom::Layout parts = bottom.layout(bottomWidth, m_context);
    l.bottom = QRectF(kExpandedInsetH, l.center.bottom() + kRegionGap, bottomWidth, parts.size.height());
    const QPointF bottomOrigin = l.bottom.topLeft();
    l.bottomParts.size = parts.size;
    l.bottomParts.bar = translated(parts.bar, bottomOrigin);
    // Symbol and label exist only when the state has a timer label; otherwise they stay empty here
    // too.
    if (parts.symbol)
        l.bottomParts.symbol = translated(*parts.symbol, bottomOrigin);
    if (parts.label)
        l.bottomParts.label = translated(*parts.label, bottomOrigin);

    l.size = QSizeF(width, l.bottom.bottom() + kExpandedInsetBottom);
    return l;
}

void LarderlyActivityLiveActivity::paintExpanded(QPainter& painter) const {
    const ExpandedLayout l = expandedLayout();
    fillIsland(painter, QRectF(QPointF(0, 0), l.size), kExpandedCornerRadius);
    // The region views lay themselves out again from the same state and context, so only the
    // origins and the bottom width have to match expandedLayout().
    DynamicIslandLeading{m_state}.paint(painter, l.leading.topLeft(), m_context);
    DynamicIslandTrailing{m_state}.paint(
        painter, QPointF(l.trailing.right() - l.trailingParts.size.width(), l.trailing.top()), m_context);
    const ActivityTextLine title = centerTitleLine();
    title.draw(painter, QPointF(l.title.left(), l.title.top() + title.ascent()), l.title.width());
    DynamicIslandBottom{m_state}.paint(painter, l.bottom, m_context);
}

// ---- any ----------------------------------------------------------------------

QSizeF LarderlyActivityLiveActivity::size(ActivityPresentationKind kind) const {
    // Runs the full layout of the chosen form on each call. A new kind needs a case here, in
    // paint() and in the name parser; a value outside the enum falls through to an invalid size.
    switch (kind) {
    case ActivityPresentationKind::Lock:
        return lockLayout().size;
    case ActivityPresentationKind::Compact:
        return compactLayout().size;
    case ActivityPresentationKind::Minimal:
        return minimalLayout().size;
    case ActivityPresentationKind::Expanded:
        return expandedLayout().size;
    }
    return {};
}

void LarderlyActivityLiveActivity::paint(QPainter& painter, ActivityPresentationKind kind, QPointF origin) const {
    // Save and restore keep the translation, the hints and the pen and brush set while painting
    // away from the caller, which may paint several presentations with one painter.
    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (kind) {
    case ActivityPresentationKind::Lock:
        paintLock(painter);
        break;
    case ActivityPresentationKind::Compact:
        paintCompact(painter);
        break;
    case ActivityPresentationKind::Minimal:
        paintMinimal(painter);
        break;
    case ActivityPresentationKind::Expanded:
        paintExpanded(painter);
        break;
    }
    painter.restore();
}

QImage LarderlyActivityLiveActivity::render(ActivityPresentationKind kind, double scale) const {
    const QSizeF logical = size(kind);
    // Rounded up so that a fractional size loses no edge: compact at scale 2 is 468 by 74 pixels.
    // `scale` must be above 0.
    QImage image(int(std::ceil(logical.width() * scale)), int(std::ceil(logical.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in points while the image holds device pixels. It must be set before
    // the painter is opened.
    image.setDevicePixelRatio(scale);
    // A new QImage has uninitialised pixels, and the corners outside the rounded shape are not
    // painted over.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, kind, QPointF(0, 0));
    // Ends painting before the image is returned, so the painter no longer refers to it.
    painter.end();
    return image;
}
