/*
 * Stacks the four presentations of one live activity in a window of fixed size and keeps their
 * clocks running. present() stores the snapshot, sizes the window from placements() and arms a
 * single-shot timer; each timeout repaints and arms the next. Painting builds a fresh scene from
 * the stored snapshot and the current time. Before the first present() only the wallpaper is
 * painted and no timer runs.
 */
#include "activitywindow.h"

#include "activitycolors.h"

#include <QDateTime>
#include <QPainter>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace {
ActivityDate currentDate() { return ActivityDate::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

ActivityWindow::ActivityWindow(ActivityFonts fonts) : m_fonts(std::move(fonts)) {
    setTitle(QStringLiteral("Larderly — Cooking now"));
    setFlag(Qt::WindowStaysOnTopHint);
    // Single-shot, because scheduleTick() measures each wait afresh from the wall clock; a late
    // timeout therefore does not shift the ones after it.
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        update();
        scheduleTick();
    });
}

LarderlyActivityLiveActivity ActivityWindow::sceneAt(ActivityDate now) const {
    return LarderlyActivityLiveActivity(m_activity ? m_activity->attributes : LarderlyActivityAttributes{},
                                        m_activity ? m_activity->state : ContentState{},
                                        ActivityRenderContext{now, m_fonts});
}

QMap<ActivityPresentationKind, QRectF> ActivityWindow::placements(ActivityDate now) const {
    const LarderlyActivityLiveActivity scene = sceneAt(now);
    const QSizeF compact = scene.size(ActivityPresentationKind::Compact);
    const QSizeF minimal = scene.size(ActivityPresentationKind::Minimal);
    const QSizeF expanded = scene.size(ActivityPresentationKind::Expanded);
    const QSizeF lock = scene.size(ActivityPresentationKind::Lock);
    // The widest row sets the width: compact and minimal take 234 + 16 + 37 = 287, expanded 370
    // and lock 360, so width is 370 and the island row starts at 16 + 41.5 = 57.5.
    const double width = std::max({compact.width() + kSpacing + minimal.width(), expanded.width(), lock.width()});

    QMap<ActivityPresentationKind, QRectF> at;
    double y = kMargin;
    // The island forms sit centred at the top, as on the phone; the card below them.
    const double islandRowLeft = kMargin + (width - compact.width() - kSpacing - minimal.width()) / 2;
    at.insert(ActivityPresentationKind::Compact, QRectF(QPointF(islandRowLeft, y), compact));
    at.insert(ActivityPresentationKind::Minimal,
              QRectF(QPointF(islandRowLeft + compact.width() + kSpacing, y), minimal));
    y += std::max(compact.height(), minimal.height()) + kSpacing;
    at.insert(ActivityPresentationKind::Expanded,
              QRectF(QPointF(kMargin + (width - expanded.width()) / 2, y), expanded));
    y += expanded.height() + kSpacing;
    at.insert(ActivityPresentationKind::Lock, QRectF(QPointF(kMargin + (width - lock.width()) / 2, y), lock));
    return at;
}

void ActivityWindow::present(const LiveActivitySnapshot& activity) {
    m_activity = activity;
    const auto at = placements(currentDate());
    QRectF all;
    for (const QRectF& r : at)
        all = all.united(r);
    // The rectangles already start after the left and top margins, so only the right and bottom
    // ones are added: 386 + 16 = 402 wide.
    const QSize size(int(std::ceil(all.right() + kMargin)), int(std::ceil(all.bottom() + kMargin)));
    if (this->size() != size) {
        setMinimumSize(size);
        setMaximumSize(size);
        resize(size);
    }
    update();
    scheduleTick();
}

void ActivityWindow::scheduleTick() {
    if (!m_activity)
        return;
    // Wake just after the clocks' next whole second.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 start = m_activity->state.startedAt.toMSecsSinceEpoch();
    qint64 since = 0;
    if (qSubOverflow(now, start, &since))
        since = 0;
    // The remainder keeps the sign of `since`, so a start in the future needs shifting into 0 to
    // 999. 61250 ms since the start gives phase 250 and a wait of 755 ms; -300 gives 700 and a
    // wait of 305.
    qint64 phase = since % 1000;
    if (phase < 0)
        phase += 1000;
    m_tick.start(int(1000 - phase) + 5);
}

void ActivityWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), ActivityColors::wallpaper);
    if (!m_activity)
        return;
    // One clock reading serves both the scene and its placements, so the painted texts match the
    // rectangles measured for them.
    const ActivityDate now = currentDate();
    const LarderlyActivityLiveActivity scene = sceneAt(now);
    const auto at = placements(now);
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        scene.paint(painter, it.key(), it.value().topLeft());
}
