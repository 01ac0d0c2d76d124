#pragma once
// The cook timeline: a session as coloured blocks on four lanes (oven, stove,
// prep, rest) against a minute ruler, with a marker at the elapsed time. Its
// tasks come from the merged timeline of the mix response when the session
// has one, else from an estimate built from the recipes' minutes; both are
// made once per session. The geometry (ruler, blocks, marker) is here too, so
// the widget only places what these functions give.
//
// The mix response is outside input: an entry whose values have the wrong JSON
// type is skipped, numbers are read as doubles and cut with range checks, and
// nothing here throws.

#include "data/recipe.h"
#include "strictjson.h"
#include "theme/apppalette.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

// The lanes, top to bottom (`CookLane.Oven` in QML).
namespace CookLane {
Q_NAMESPACE
QML_ELEMENT
enum Lane { Oven, Stove, Prep, Rest };
Q_ENUM_NS(Lane)
inline constexpr int count = 4;
} // namespace CookLane

struct CookTimelineTask {
    Q_GADGET
    QML_VALUE_TYPE(cookTimelineTask)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(CookLane::Lane lane MEMBER lane)
    Q_PROPERTY(int startMinute MEMBER startMinute)
    Q_PROPERTY(int durationMinutes MEMBER durationMinutes)
    Q_PROPERTY(int colorIndex MEMBER colorIndex)
    Q_PROPERTY(bool showLabel MEMBER showLabel)

public:
    QString label;
    CookLane::Lane lane = CookLane::Prep;
    int startMinute = 0;
    int durationMinutes = 0;
    int colorIndex = 0; // picks the block's colour
    bool showLabel = false;

    friend bool operator==(const CookTimelineTask&, const CookTimelineTask&) = default;
};

// One lane row as the widget draws it: its label and its tasks in list order
// (later ones drawn over earlier ones).
struct CookTimelineLane {
    Q_GADGET
    QML_VALUE_TYPE(cookTimelineLane)
    Q_PROPERTY(CookLane::Lane lane MEMBER lane)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QList<CookTimelineTask> tasks MEMBER tasks)

public:
    CookLane::Lane lane = CookLane::Oven;
    QString label; // "OVEN", "STOVE", "PREP", "REST"
    QList<CookTimelineTask> tasks;

    friend bool operator==(const CookTimelineLane&, const CookTimelineLane&) = default;
};

namespace CookTimelineRules {

// x bounded by lo and hi, where lo wins when the bounds cross (a recipe under
// 2 minutes, a session under 1 second, a track under 10 px wide).
[[nodiscard]] int clampLowFirst(int x, int lo, int hi);
[[nodiscard]] double clampLowFirst(double x, double lo, double hi);

// The lane a recipe cooks on: the oven for the buddha bowl, else the stove.
[[nodiscard]] CookLane::Lane mainLaneFor(const Recipe& recipe);

// The estimate: per recipe a prep, a cook and a rest block (only the cook
// block labelled). Classic (or one recipe): recipe after recipe. Optimized:
// starts spread evenly from 0 to the total less the last recipe's minutes.
// Empty without recipes or without total minutes.
[[nodiscard]] QList<CookTimelineTask> buildCookTasks(const QList<Recipe>& recipes, CookStrategy strategy,
                                                     int totalMinutes);

// The mix response's "timeline", one task per well-formed entry, in order;
// blocks are coloured by recipe in order of first appearance, never labelled.
[[nodiscard]] QList<CookTimelineTask> buildCookTasksFromMix(const strictjson::Json& mixResponse);
// The session's length in whole seconds from "session" "total_duration_seconds";
// none when either is missing or not of its type.
[[nodiscard]] std::optional<double> mixSessionSeconds(const strictjson::Json& mixResponse);

// The four lanes with their tasks, in lane order; none without tasks.
[[nodiscard]] QList<CookTimelineLane> lanes(const QList<CookTimelineTask>& tasks);
[[nodiscard]] QString laneLabel(CookLane::Lane lane);
[[nodiscard]] QColor laneColor(CookLane::Lane lane, const AppPalette& palette);
// A block's colour: warning, primary deep, success, accent, by colour index modulo 4.
[[nodiscard]] QColor recipeColor(int colorIndex, const AppPalette& palette);

// The ruler's step: the first of 5, 10, 15, 20, 30, 60, 120 minutes that cuts the
// total into 5 parts or fewer; 60 beyond 600 minutes.
[[nodiscard]] int pickInterval(int totalMinutes);
// The minutes the ruler labels: 0, step, 2 × step, … up to the total.
[[nodiscard]] QList<int> rulerMinutes(int totalMinutes);
// Left edge of the 32-wide label box of `minute` on a ruler `width` wide.
[[nodiscard]] double rulerLabelX(int minute, int totalMinutes, double width);
// A block on a track `trackWidth` wide: its left edge, and its width (at least
// 10, at most the track).
[[nodiscard]] double blockX(int startMinute, int totalMinutes, double trackWidth);
[[nodiscard]] double blockWidth(int durationMinutes, int totalMinutes, double trackWidth);
// The now marker's centre: the elapsed minutes kept within 0 … total.
[[nodiscard]] double markerX(double elapsedMinutes, int totalMinutes, double trackWidth);

} // namespace CookTimelineRules

// The timeline's geometry and colours for QML (`CookTimelineGeometry.blockX(...)`).
class CookTimelineGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static double rulerLabelX(int minute, int totalMinutes, double width) {
        return CookTimelineRules::rulerLabelX(minute, totalMinutes, width);
    }
    Q_INVOKABLE [[nodiscard]] static double blockX(int startMinute, int totalMinutes, double trackWidth) {
        return CookTimelineRules::blockX(startMinute, totalMinutes, trackWidth);
    }
    Q_INVOKABLE [[nodiscard]] static double blockWidth(int durationMinutes, int totalMinutes, double trackWidth) {
        return CookTimelineRules::blockWidth(durationMinutes, totalMinutes, trackWidth);
    }
    Q_INVOKABLE [[nodiscard]] static double markerX(double elapsedMinutes, int totalMinutes, double trackWidth) {
        return CookTimelineRules::markerX(elapsedMinutes, totalMinutes, trackWidth);
    }
    Q_INVOKABLE [[nodiscard]] static QColor laneColor(int lane, const AppPalette& palette) {
        return CookTimelineRules::laneColor(CookLane::Lane(lane), palette);
    }
    Q_INVOKABLE [[nodiscard]] static QColor recipeColor(int colorIndex, const AppPalette& palette) {
        return CookTimelineRules::recipeColor(colorIndex, palette);
    }
};

Q_DECLARE_METATYPE(CookTimelineTask)
Q_DECLARE_METATYPE(CookTimelineLane)
