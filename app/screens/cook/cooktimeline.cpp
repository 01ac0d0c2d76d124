/*
 * Builds the blocks of a cook session and works out where they sit on screen. Tasks come either
 * from JSON, read through small typed readers that tell an absent value from a wrong one, or from
 * the recipes' minutes; both paths give the same task list, which is then split into lane rows.
 * The position functions scale minutes by the same total, so ruler, blocks and marker line up only
 * when the caller passes each the same total and width. Nothing is kept between calls.
 */
#include "screens/cook/cooktimeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

using strictjson::Json;

namespace {

// A whole number of any size as an int, saturating at the int's range.
int saturate(double value) {
    // The clamp has to come before the cast, since converting a double outside the int's range is
    // undefined. Both bounds are exact as doubles, so 3e9 gives 2147483647.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

// Halves away from zero, as the estimate and the mix reader round.
double roundHalfAway(double value) { return std::round(value); }

// A key of a mix entry: absent (missing or null), of the wrong type, or read.
template <typename T>
struct Field {
    // With `wrong` set the caller drops the whole entry; with it unset and no value, the caller
    // falls back to a default.
    bool wrong = false;
    std::optional<T> value;
};

Field<QString> textAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_string())
        return {true, {}};
    return {false, strictjson::toQString(it->get<std::string>())};
}

Field<bool> boolAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_boolean())
        return {true, {}};
    return {false, it->get<bool>()};
}

// A number cut toward zero, kept as a double so no value is too large; a value
// that is not a finite number is of the wrong type.
Field<double> truncatedAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_number())
        return {true, {}};
    const double value = it->get<double>();
    if (!std::isfinite(value))
        return {true, {}};
    return {false, std::trunc(value)};
}

CookLane::Lane laneOf(const QString& laneId, bool attended) {
    // The appliance in the id decides first, and attendance counts only for ids that match none.
    // Oven and stovetop match by prefix, so "oven_2" is an oven too, while the other appliances
    // need the exact id.
    if (laneId.startsWith(QLatin1String("oven")))
        return CookLane::Oven;
    if (laneId.startsWith(QLatin1String("stovetop")) || laneId == QLatin1String("slow_cooker") ||
        laneId == QLatin1String("rice_cooker") || laneId == QLatin1String("air_fryer"))
        return CookLane::Stove;
    return attended ? CookLane::Prep : CookLane::Rest;
}

// The task of one timeline entry, or none when a value has the wrong type.
std::optional<CookTimelineTask> taskOf(const Json& entry, double sessionSeconds, QString& recipeId) {
    if (!entry.is_object())
        return std::nullopt;
    const Field<QString> laneId = textAt(entry, "lane_id");
    const Field<bool> attended = boolAt(entry, "is_attended");
    const Field<double> start = truncatedAt(entry, "starts_at_second");
    const Field<double> duration = truncatedAt(entry, "duration_seconds");
    if (laneId.wrong || attended.wrong || start.wrong || duration.wrong)
        return std::nullopt;

    // The caller reuses one string for all entries, so without this an entry that has no sources
    // would inherit the id of the one before.
    recipeId.clear();
    const auto sources = entry.find("sources");
    if (sources != entry.end() && !sources->is_null()) {
        if (!sources->is_array())
            return std::nullopt;
        if (!sources->empty()) {
            // Only the first source names the recipe; further ones are not looked at.
            const Json& first = sources->front();
            if (!first.is_object())
                return std::nullopt;
            const Field<QString> id = textAt(first, "recipe_id");
            if (id.wrong)
                return std::nullopt;
            recipeId = id.value.value_or(QString());
        }
    }

    // A missing duration counts as 60 seconds, and none may outlast the session.
    const double seconds = CookTimelineRules::clampLowFirst(duration.value.value_or(60), 1.0, sessionSeconds);
    CookTimelineTask task;
    // The label holds the recipe's id, as the entry is not matched to a recipe here.
    task.label = recipeId;
    task.lane = laneOf(laneId.value.value_or(QString()), attended.value.value_or(true));
    task.startMinute = saturate(roundHalfAway(start.value.value_or(0) / 60));
    // Very short blocks still get a minute: 20 seconds rounds to 0 and is raised to 1, while 90
    // seconds rounds to 2.
    task.durationMinutes = saturate(std::clamp(roundHalfAway(seconds / 60), 1.0, 99999.0));
    task.showLabel = false;
    return task;
}

} // namespace

namespace CookTimelineRules {

// std::clamp is undefined when lo exceeds hi, so min and max are nested instead: x 0 with bounds 2
// and 1 gives 2.
int clampLowFirst(int x, int lo, int hi) { return std::max(lo, std::min(x, hi)); }

double clampLowFirst(double x, double lo, double hi) { return std::max(lo, std::min(x, hi)); }

CookLane::Lane mainLaneFor(const Recipe& recipe) {
    return recipe.id == QLatin1String("buddha-bowl") ? CookLane::Oven : CookLane::Stove;
}

QList<CookTimelineTask> buildCookTasks(const QList<Recipe>& recipes, CookStrategy strategy, int totalMinutes) {
    QList<CookTimelineTask> tasks;
    if (recipes.isEmpty() || totalMinutes <= 0)
        return tasks;
    const qsizetype n = recipes.size();
    const bool oneAfterAnother = strategy == CookStrategy::classic || n == 1;
    // Becomes 0 when the last recipe is longer than the total, so that all recipes then start
    // together.
    const double span = std::clamp(double(totalMinutes) - recipes.last().minutes, 0.0, double(totalMinutes));
    double next = 0; // classic: where the next recipe starts
    tasks.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i) {
        const Recipe& recipe = recipes.at(i);
        const int m = recipe.minutes;
        // Total 60 with a last recipe of 20 leaves a span of 40, so three recipes start at 0, 20
        // and 40. A single recipe takes the other branch, which keeps n - 1 from being 0.
        const double start = oneAfterAnother ? next : roundHalfAway(span * double(i) / double(n - 1));
        // 40 minutes split into prep 8, rest 6 and cook 26. Below 5 minutes the minimums win and
        // the blocks add up to 5, more than the recipe's own time.
        const int prep = clampLowFirst(int(std::lround(m * 0.2)), 2, m);
        const int rest = clampLowFirst(int(std::lround(m * 0.15)), 2, m);
        // Subtracted as doubles so that extreme minutes can't overflow an int before the clamp.
        const int cook = clampLowFirst(saturate(double(m) - prep - rest), 1, m);
        const auto task = [&](CookLane::Lane lane, double from, int minutes, bool labelled) {
            tasks.append(CookTimelineTask{recipe.name, lane, saturate(from), minutes, int(i), labelled});
        };
        task(CookLane::Prep, start, prep, false);
        task(mainLaneFor(recipe), start + prep, cook, true);
        task(CookLane::Rest, start + prep + cook, rest, false);
        next += m;
    }
    return tasks;
}

std::optional<double> mixSessionSeconds(const Json& mixResponse) {
    if (!mixResponse.is_object())
        return std::nullopt;
    const auto session = mixResponse.find("session");
    if (session == mixResponse.end() || !session->is_object())
        return std::nullopt;
    const Field<double> seconds = truncatedAt(*session, "total_duration_seconds");
    return seconds.wrong ? std::nullopt : seconds.value;
}

QList<CookTimelineTask> buildCookTasksFromMix(const Json& mixResponse) {
    QList<CookTimelineTask> tasks;
    if (!mixResponse.is_object())
        return tasks;
    const auto timeline = mixResponse.find("timeline");
    if (timeline == mixResponse.end() || !timeline->is_array())
        return tasks;
    // Without a session length the cap is 1 second, which makes each block one minute long.
    const double sessionSeconds = mixSessionSeconds(mixResponse).value_or(1);
    QList<QString> colours; // recipe ids in order of first appearance
    QString recipeId;
    for (const Json& entry : *timeline) {
        std::optional<CookTimelineTask> task = taskOf(entry, sessionSeconds, recipeId);
        // Skipped before the colour lookup, so a malformed entry uses up no colour index.
        if (!task)
            continue;
        // Recipes a, b, a get indexes 0, 1, 0. Entries without a recipe id share one index among
        // themselves.
        qsizetype colour = colours.indexOf(recipeId);
        if (colour < 0) {
            colour = colours.size();
            colours.append(recipeId);
        }
        task->colorIndex = int(colour);
        tasks.append(*task);
    }
    return tasks;
}

QString laneLabel(CookLane::Lane lane) {
    switch (lane) {
    case CookLane::Oven:
        return QStringLiteral("OVEN");
    case CookLane::Stove:
        return QStringLiteral("STOVE");
    case CookLane::Prep:
        return QStringLiteral("PREP");
    case CookLane::Rest:
        return QStringLiteral("REST");
    }
    return {};
}

QList<CookTimelineLane> lanes(const QList<CookTimelineTask>& tasks) {
    QList<CookTimelineLane> rows;
    if (tasks.isEmpty())
        return rows;
    // The casts rely on the lane values running from 0 to count - 1 without gaps. A lane without
    // tasks still gets its row.
    for (int lane = 0; lane < CookLane::count; ++lane) {
        CookTimelineLane row{CookLane::Lane(lane), laneLabel(CookLane::Lane(lane)), {}};
        for (const CookTimelineTask& task : tasks)
            if (task.lane == lane)
                row.tasks.append(task);
        rows.append(row);
    }
    return rows;
}

QColor laneColor(CookLane::Lane lane, const AppPalette& palette) {
    switch (lane) {
    case CookLane::Oven:
        return palette.laneOven;
    case CookLane::Stove:
        return palette.laneStove;
    case CookLane::Prep:
        return palette.lanePrep;
    case CookLane::Rest:
        return palette.laneRest;
    }
    // Reached for a number outside the enum, which QML can pass because the geometry singleton
    // casts a plain int.
    return palette.laneRest;
}

QColor recipeColor(int colorIndex, const AppPalette& palette) {
    const QColor colours[] = {palette.warning, palette.primaryDeep, palette.success, palette.accent};
    // The remainder keeps the sign in C++, so 4 is added before the second one: -1 gives 3, not an
    // index before the array.
    return colours[((colorIndex % 4) + 4) % 4];
}

int pickInterval(int totalMinutes) {
    // The division is in doubles so that 26 minutes, 5.2 parts of 5, moves on to a step of 10;
    // whole-number division would accept 5.
    for (const int step : {5, 10, 15, 20, 30, 60, 120})
        if (double(totalMinutes) / step <= 5)
            return step;
    return 60;
}

QList<int> rulerMinutes(int totalMinutes) {
    QList<int> minutes;
    if (totalMinutes <= 0)
        return minutes;
    const int step = pickInterval(totalMinutes);
    // The 64-bit counter can step past a total near the int's maximum without overflowing. A total
    // of 42 gives 0, 10, 20, 30, 40, so the end itself is labelled only when it is a multiple of
    // the step.
    for (qint64 m = 0; m <= totalMinutes; m += step)
        minutes.append(int(m));
    return minutes;
}

double rulerLabelX(int minute, int totalMinutes, double width) {
    // Taking off half the box's width centres the label on its minute; minute 0 therefore starts
    // at -16, left of the ruler.
    return (totalMinutes > 0 ? double(minute) / totalMinutes * width : 0) - 16;
}

double blockX(int startMinute, int totalMinutes, double trackWidth) {
    return totalMinutes > 0 ? double(startMinute) / totalMinutes * trackWidth : 0;
}

double blockWidth(int durationMinutes, int totalMinutes, double trackWidth) {
    const double width = totalMinutes > 0 ? double(durationMinutes) / totalMinutes * trackWidth : 0;
    // 2 of 120 minutes on a track of 240 would be 4 wide and is raised to 10.
    return clampLowFirst(width, 10.0, trackWidth);
}

double markerX(double elapsedMinutes, int totalMinutes, double trackWidth) {
    // NaN has to be caught here, as std::clamp would let it through into the position.
    if (totalMinutes <= 0 || !std::isfinite(elapsedMinutes))
        return 0;
    // Once the session overruns, the marker rests at the right edge: 75 of 60 minutes on a track
    // of 300 gives 300.
    return std::clamp(elapsedMinutes, 0.0, double(totalMinutes)) / totalMinutes * trackWidth;
}

} // namespace CookTimelineRules
