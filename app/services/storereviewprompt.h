#pragma once
// The store-review prompt as views ask for it: `StoreReview.prompt()` checks
// that the system offers a prompt and, only then, requests one. The outcome is
// not looked at, and a failing prompt is logged and otherwise has no effect.

#include "platform/storereview.h"

#include <QObject>

class StoreReviewPrompt : public QObject {
    Q_OBJECT
public:
    explicit StoreReviewPrompt(StoreReview& review, QObject* parent = nullptr) : QObject(parent), m_review(review) {}

    Q_INVOKABLE void prompt();
    QCoro::Task<> promptAsync();

private:
    StoreReview& m_review;
};
