#pragma once
// The regions of the expanded Dynamic Island that show the content state: the
// elapsed clock at the leading edge, the steps counter at the trailing edge, and
// the bar with the timer label across the bottom. Each lays itself out from its
// top-left corner; the scene places the regions around the camera.

#include "activityleafviews.h"

#include <optional>

// "ELAPSED" over the clock, leading alignment, 2 apart, inset 4 from the leading edge.
struct DynamicIslandLeading {
    static constexpr double kInset = 4;
    static constexpr double kSpacing = 2;
    static constexpr double kTracking = 1;

    ContentState state;

    struct Layout {
        QSizeF size;
        QRectF label;
        QRectF clock;
    };
    [[nodiscard]] Layout layout(const ActivityRenderContext& context) const;
    void paint(QPainter& painter, QPointF origin, const ActivityRenderContext& context) const;
};

// "STEPS" over the counter, trailing alignment, 2 apart, inset 4 from the trailing edge.
struct DynamicIslandTrailing {
    static constexpr double kInset = 4;
    static constexpr double kSpacing = 2;
    static constexpr double kTracking = 1;

    ContentState state;

    struct Layout {
        QSizeF size;
        QRectF label;
        QRectF counter;
    };
    [[nodiscard]] Layout layout(const ActivityRenderContext& context) const;
    void paint(QPainter& painter, QPointF origin, const ActivityRenderContext& context) const;
};

// The bar (3 high) and below it, 6 apart, the timer label at the leading edge.
// Inset 4 horizontally and 4 from the top.
struct DynamicIslandBottom {
    static constexpr double kInsetH = 4;
    static constexpr double kInsetTop = 4;
    static constexpr double kSpacing = 6;
    static constexpr double kBarHeight = 3;
    static constexpr double kSymbolSpacing = 4;

    ContentState state;

    struct Layout {
        QSizeF size;
        QRectF bar;
        std::optional<QRectF> symbol;
        std::optional<QRectF> label;
    };
    [[nodiscard]] Layout layout(double width, const ActivityRenderContext& context) const;
    void paint(QPainter& painter, const QRectF& bounds, const ActivityRenderContext& context) const;
};
