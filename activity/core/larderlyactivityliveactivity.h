#pragma once
// The live activity's two builders, for one activity at one render time: the
// lock-screen card with its background, and the Dynamic Island in its compact,
// minimal and expanded forms, black shapes around the camera with the regions
// laid out as the island does. All rectangles are relative to the top-left
// corner of the presentation.

#include "dynamicislandviews.h"
#include "lockscreenview.h"

#include <QImage>

#include <optional>

enum class ActivityPresentationKind { Lock, Compact, Minimal, Expanded };

// "lock", "compact", "minimal", "expanded".
[[nodiscard]] std::optional<ActivityPresentationKind> parseActivityPresentationKind(QStringView name);

class LarderlyActivityLiveActivity {
public:
    static constexpr double kLockWidth = 360;
    static constexpr double kLockCornerRadius = 22;
    static constexpr double kIslandHeight = 37; // compact and minimal
    static constexpr double kCameraWidth = 126;
    static constexpr double kCompactLeadingWidth = 44;
    static constexpr double kCompactTrailingWidth = 64;
    static constexpr double kCompactClockWidth = 52; // the clock text's most
    static constexpr double kCompactSymbolSize = 18;
    static constexpr double kExpandedWidth = 370;
    static constexpr double kExpandedCornerRadius = 42;
    static constexpr double kExpandedInsetH = 20;
    static constexpr double kExpandedInsetTop = 14;
    static constexpr double kExpandedInsetBottom = 16;
    static constexpr double kCameraTop = 11;
    static constexpr double kCenterInsetTop = 2;
    static constexpr double kRegionGap = 6;

    LarderlyActivityLiveActivity(LarderlyActivityAttributes attributes, ContentState state,
                                 ActivityRenderContext context);

    struct CompactLayout {
        QSizeF size;
        QRectF leadingSymbol;
        QRectF trailingSlot; // the 52-point box the clock is centred in
        QRectF clock;        // the clock text itself
        double clockPixelSize;
    };
    struct MinimalLayout {
        QSizeF size;
        QRectF symbol;
    };
    struct ExpandedLayout {
        QSizeF size;
        QRectF camera;
        QRectF leading, trailing, center, bottom;  // the four regions
        DynamicIslandLeading::Layout leadingParts; // relative to the presentation, like the rest
        DynamicIslandTrailing::Layout trailingParts;
        QRectF title;
        DynamicIslandBottom::Layout bottomParts;
    };

    [[nodiscard]] LockScreenView::Layout lockLayout() const;
    [[nodiscard]] CompactLayout compactLayout() const;
    [[nodiscard]] MinimalLayout minimalLayout() const;
    [[nodiscard]] ExpandedLayout expandedLayout() const;

    [[nodiscard]] QSizeF size(ActivityPresentationKind kind) const;
    // Paints the presentation with its top-left corner at `origin`.
    void paint(QPainter& painter, ActivityPresentationKind kind, QPointF origin) const;
    // One frame on a transparent image, `scale` device pixels per point.
    [[nodiscard]] QImage render(ActivityPresentationKind kind, double scale = 2.0) const;

private:
    void paintLock(QPainter& painter) const;
    void paintCompact(QPainter& painter) const;
    void paintMinimal(QPainter& painter) const;
    void paintExpanded(QPainter& painter) const;
    [[nodiscard]] ActivityTextLine compactClockLine(double pixelSize) const;
    [[nodiscard]] ActivityTextLine centerTitleLine() const;

    LarderlyActivityAttributes m_attributes;
    ContentState m_state;
    ActivityRenderContext m_context;
};
