#pragma once
// The desktop stand-in for the phone's lock screen and Dynamic Island: one small
// window that shows the live activity in all four presentations on a wallpaper.
// It repaints once a second, on the clocks' second boundaries, so the elapsed
// clocks count up between updates as they do on the phone.

#include "activityfonts.h"
#include "activitymessage.h"
#include "larderlyactivityliveactivity.h"

#include <QMap>
#include <QRasterWindow>
#include <QTimer>

#include <optional>

class ActivityWindow : public QRasterWindow {
    Q_OBJECT
public:
    static constexpr double kMargin = 16;
    static constexpr double kSpacing = 16;

    explicit ActivityWindow(ActivityFonts fonts);

    // Shows this activity from now on; the window resizes to its content.
    void present(const LiveActivitySnapshot& activity);
    // Where each presentation sits in the window at render time `now`.
    [[nodiscard]] QMap<ActivityPresentationKind, QRectF> placements(ActivityDate now) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] LarderlyActivityLiveActivity sceneAt(ActivityDate now) const;
    void scheduleTick();

    ActivityFonts m_fonts;
    std::optional<LiveActivitySnapshot> m_activity;
    QTimer m_tick;
};
