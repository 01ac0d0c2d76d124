/*
 * Stores the text and raises the count before signalling, so listeners read both new values, even
 * for a repeated text.
 */
#include "widgets/announcer.h"

void Announcer::tell(const QString& text) {
    if (text.isEmpty())
        return;
    m_text = text;
    ++m_count;
    emit told();
}
