#pragma once
// A store-review prompt that records what it is asked, in order ("isAvailable",
// "requestReview"). It can be made unavailable, or to fail.

#include "platform/storereview.h"

#include <QStringList>

#include <stdexcept>

class RecordingStoreReview final : public StoreReview {
public:
    QStringList calls;
    bool available = true;
    bool failRequest = false;

    [[nodiscard]] QCoro::Task<bool> isAvailable() override {
        calls.append(QStringLiteral("isAvailable"));
        co_return available;
    }
    QCoro::Task<> requestReview() override {
        calls.append(QStringLiteral("requestReview"));
        if (failRequest)
            throw std::runtime_error("prompt refused");
        co_return;
    }
};
