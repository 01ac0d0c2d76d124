/*
 * Sends the trimmed text to analytics and then to support mail, skipping either service when
 * unset.
 */
#include "feedbackcardviewmodel.h"

void FeedbackCardViewModel::send() {
    const QString text = m_text.trimmed();
    if (text.isEmpty())
        return;
    if (m_analytics)
        m_analytics->feedbackSubmitted(text);
    if (m_supportMail)
        m_supportMail->sendFeedback(text);
}
