#pragma once
// Runs the event loop until a coroutine task (or a QFuture) completes and hands
// back its result or rethrows its exception. QCoro::waitFor (QCoro 0.8) never
// returns when the task throws, so tests of failures use this instead.

#include <QCoroFuture>
#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

template <typename T>
T awaitTask(QCoro::Task<T> task, int timeoutMs = 30000) {
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
        bool done = false;
    } outcome;
    QEventLoop loop;
    auto runner = [](QCoro::Task<T> t, Outcome& out, QEventLoop& l) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await t;
                out.value = true;
            } else {
                T result = co_await t; // g++ 12: no temporaries around a co_await
                out.value.emplace(std::move(result));
            }
        } catch (...) {
            out.error = std::current_exception();
        }
        out.done = true;
        l.quit();
    }(std::move(task), outcome, loop);
    if (!outcome.done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!outcome.done)
        throw std::runtime_error("awaitTask: timed out");
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

template <typename T>
T awaitTask(QFuture<T> future, int timeoutMs = 30000) {
    auto task = [](QFuture<T> f) -> QCoro::Task<T> { co_return co_await f; }(std::move(future));
    return awaitTask(std::move(task), timeoutMs);
}
