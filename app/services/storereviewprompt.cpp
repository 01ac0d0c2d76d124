#include "services/storereviewprompt.h"

#include <QDebug>

#include <exception>

void StoreReviewPrompt::prompt() { promptAsync(); }

QCoro::Task<> StoreReviewPrompt::promptAsync() {
    // The platform seam outlives every view, so nothing here needs the caller.
    StoreReview& review = m_review;
    try {
        if (co_await review.isAvailable())
            co_await review.requestReview();
    } catch (const std::exception& e) {
        qDebug().noquote() << "[store-review] prompt failed:" << e.what();
    }
}
