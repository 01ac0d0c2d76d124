#pragma once
// Coroutines that must not overlap take turns in one lane: a turn starts when
// every earlier turn has ended (returned, thrown or been destroyed), in the order
// the turns were taken. Take the turn before the first suspension, so that the
// order of calls is the order of turns:
//
//   SerialLane::Turn turn = m_lane.take();
//   co_await turn.wait();
//   ... // runs alone; the next turn starts when `turn` goes out of scope

#include <QCoro/QCoroTask>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <memory>
#include <utility>

class SerialLane {
public:
    class Turn {
    public:
        Turn(Turn&&) noexcept = default;
        Turn& operator=(Turn&&) noexcept = default;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            if (m_done)
                m_done->finish();
        }

        // Done when every earlier turn has ended.
        [[nodiscard]] QCoro::Task<> wait() {
            if (!m_previous.isFinished())
                co_await m_previous;
        }

    private:
        friend class SerialLane;
        Turn(QFuture<void> previous, std::shared_ptr<QPromise<void>> done)
            : m_previous(std::move(previous)), m_done(std::move(done)) {}

        QFuture<void> m_previous;
        std::shared_ptr<QPromise<void>> m_done;
    };

    [[nodiscard]] Turn take() {
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        QFuture<void> previous = std::exchange(m_tail, done->future());
        return Turn(std::move(previous), std::move(done));
    }

    // No turn is waiting or running.
    [[nodiscard]] bool isIdle() const { return m_tail.isFinished(); }

private:
    QFuture<void> m_tail = QtFuture::makeReadyFuture();
};
