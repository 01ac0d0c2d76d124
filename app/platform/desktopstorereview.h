#pragma once
// The desktop has no app store: the prompt counts as available so the asking
// path runs, and each request is one log line and shows nothing.

#include "platform/storereview.h"

class DesktopStoreReview final : public StoreReview {
public:
    [[nodiscard]] QCoro::Task<bool> isAvailable() override;
    QCoro::Task<> requestReview() override;
};
