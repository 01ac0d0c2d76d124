#pragma once
// The review request page: a while after the page shows, the store's review
// prompt is asked for. The wait is a timetable of the page's, so leaving the
// page earlier asks for nothing.

#include "services/storereviewprompt.h"
#include "utils/timetable.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class ReviewRequestViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoreReviewPrompt* storeReview MEMBER m_storeReview NOTIFY inputsChanged)

public:
    // From the page shown to the prompt asked for.
    static constexpr int promptDelayMs = 1200;

    explicit ReviewRequestViewModel(QObject* parent = nullptr);

signals:
    void inputsChanged();

private:
    void started() override;

    QPointer<StoreReviewPrompt> m_storeReview;
    Timetable m_wait;
};
