/*
 * A single-entry timetable begins with the page, and its tick prompts through the store object if
 * that still exists.
 */
#include "screens/onboarding/reviewrequestviewmodel.h"

ReviewRequestViewModel::ReviewRequestViewModel(QObject* parent) : ViewModel(parent) {
    connect(&m_wait, &Timetable::ticked, this, [this] {
        if (m_storeReview)
            m_storeReview->prompt();
    });
}

void ReviewRequestViewModel::started() { m_wait.start({promptDelayMs}); }
