// The review request page's prompt: asked for once its wait has passed, with
// "available?" first; nothing when the page goes (or has no prompt) before.

#include "screens/onboarding/reviewrequestviewmodel.h"

#include "services/storereviewprompt.h"

#include "recordingstorereview.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestReviewRequestViewModel : public QObject {
    Q_OBJECT

private slots:
    void promptsAfterTheWait() {
        RecordingStoreReview review;
        StoreReviewPrompt prompt(review);
        ReviewRequestViewModel vm;
        vm.setProperty("storeReview", QVariant::fromValue(&prompt));
        QElapsedTimer shown;
        shown.start();
        vm.start();
        QVERIFY(review.calls.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(review.calls, (QStringList{u"isAvailable"_s, u"requestReview"_s}), 5000);
        // The animation clock moves in frames of about 16 ms.
        QVERIFY(shown.elapsed() >= ReviewRequestViewModel::promptDelayMs - 20);
    }

    // A page left before its wait asks for nothing; a page staying beside it
    // tells when the wait has passed.
    void leftEarlyAsksNothing() {
        RecordingStoreReview leftReview;
        StoreReviewPrompt leftPrompt(leftReview);
        RecordingStoreReview stayedReview;
        StoreReviewPrompt stayedPrompt(stayedReview);
        auto left = std::make_unique<ReviewRequestViewModel>();
        left->setProperty("storeReview", QVariant::fromValue(&leftPrompt));
        ReviewRequestViewModel stayed;
        stayed.setProperty("storeReview", QVariant::fromValue(&stayedPrompt));
        // Without a prompt to ask, its wait ends in nothing.
        ReviewRequestViewModel withoutPrompt;
        left->start();
        stayed.start();
        withoutPrompt.start();
        left.reset();
        QTRY_COMPARE_WITH_TIMEOUT(stayedReview.calls.size(), 2, 5000);
        QCOMPARE(leftReview.calls, QStringList{});
    }
};

QTEST_MAIN(TestReviewRequestViewModel)
#include "tst_reviewrequestviewmodel.moc"
