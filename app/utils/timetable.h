#pragma once
// Plays a table of waits: tick i comes waits[0] + ... + waits[i] ms after
// start(), so a timed sequence (a search slowing down, items revealed one by
// one) is a list of numbers that tests can read, not a set of timers in a
// view. What each tick does is its owner's; the owner is usually a view model,
// so the ticks end with its page.
//
// The waits run on the animation clock, as QML's Timer does, so the ticks keep
// step with the page's animations: when drawing slows down, both wait alike.

#include <QList>
#include <QObject>
#include <QPauseAnimation>

#include <optional>

class Timetable : public QObject {
    Q_OBJECT

public:
    explicit Timetable(QObject* parent = nullptr);

    // Starts over with these waits (ms; negative ones count as 0). An empty
    // table never ticks.
    void start(const QList<int>& waits);
    // No further ticks.
    void stop();
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] int ticksDone() const { return m_ticks; }

    // The wait before the next tick after `ticksDone` ticks, or none when the table is played.
    [[nodiscard]] static std::optional<int> waitAfter(int ticksDone, const QList<int>& waits);
    // The waits that put the ticks at these times (ms from the start, in order).
    [[nodiscard]] static QList<int> waitsFor(const QList<int>& times);

signals:
    // Tick `index` (from 0); the last one of the table ends it.
    void ticked(int index);

private:
    void scheduleNext();
    void tick(int round);

    QPauseAnimation m_pause;
    QList<int> m_waits;
    int m_ticks = 0;
    // Counts starts and stops, so a tick on its way from an earlier round is dropped.
    int m_round = 0;
    bool m_running = false;
};
