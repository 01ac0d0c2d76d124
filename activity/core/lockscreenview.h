#pragma once
// The activity on the lock screen: a header with "COOKING NOW" and the running
// clock, the title on one line, the progress bar, and a footer with the steps
// summary at the leading edge and the timer pill, when there is one, at the
// trailing edge. The summary always shows; a long pill label is cut to the room
// the summary leaves. Inset 16 × 12, rows 10 apart. The card behind it is painted
// by the scene, as the phone paints the activity's background.

#include "activityleafviews.h"

#include <optional>

struct LockScreenView {
    static constexpr double kInsetH = 16;
    static constexpr double kInsetV = 12;
    static constexpr double kSpacing = 10;
    static constexpr double kBarHeight = 4;
    static constexpr double kFooterSpacing = 6;
    static constexpr double kCaptionTracking = 1.4;

    QString title;
    ContentState state;

    // Rectangles relative to the view's top-left corner.
    struct Layout {
        QSizeF size;
        QRectF header;
        QRectF caption; // "COOKING NOW"
        QRectF clock;
        QRectF title;
        QRectF bar;
        QRectF footer;
        QRectF summary;
        std::optional<QRectF> pill;
    };

    [[nodiscard]] Layout layout(double width, const ActivityRenderContext& context) const;
    void paint(QPainter& painter, const QRectF& bounds, const ActivityRenderContext& context) const;
};
