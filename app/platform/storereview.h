#pragma once
// The operating system's in-app store-review prompt. Whether and how often the
// prompt really shows is the system's own choice; callers only ask whether a
// prompt exists and, when it does, request one, and never learn the outcome.

#include <QCoro/QCoroTask>

class StoreReview {
public:
    virtual ~StoreReview() = default;
    [[nodiscard]] virtual QCoro::Task<bool> isAvailable() = 0;
    virtual QCoro::Task<> requestReview() = 0;
};
