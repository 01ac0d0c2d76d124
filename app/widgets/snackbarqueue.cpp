/*
 * Shows one bar at a time and keeps the rest in arrival order. A bar comes in through show(),
 * which numbers and queues it, and goes out through close(), which promotes the next one by way of
 * showNext() and only then reports the closed id. Between calls an empty m_current means an empty
 * m_queue too, since show() promotes at once if nothing is current.
 */
#include "widgets/snackbarqueue.h"

#include "platform/clock.h"

SnackBarQueue::SnackBarQueue(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

int SnackBarQueue::show(const QString& text, const QVariantMap& options) {
    SnackBar bar;
    bar.text = text;
    bar.durationMs = options.value(QStringLiteral("durationMs"), defaultDurationMs).toInt();
    bar.floating = options.value(QStringLiteral("floating"), false).toBool();
    bar.actionLabel = options.value(QStringLiteral("action")).toString();
    bar.toast = options.value(QStringLiteral("look")).toString() == QLatin1String("toast");
    // A toast floats even when the options say floating is false.
    bar.floating = bar.floating || bar.toast;
    return show(std::move(bar));
}

int SnackBarQueue::show(SnackBar bar) {
    // Ids start at 1 and replace whatever the caller set, which leaves 0 for currentId() to mean
    // no bar.
    bar.id = m_nextId++;
    m_queue.enqueue(bar);
    if (!m_current)
        showNext();
    else
        emit currentChanged();
    return bar.id;
}

void SnackBarQueue::showNext() {
    m_current.reset();
    if (!m_queue.isEmpty()) {
        m_current = m_queue.dequeue();
        // The wait outlives a bar closed sooner: it closes only the bar it was started for.
        if (m_current->durationMs > 0)
            m_clock.callAfter(m_current->durationMs, this, [this, id = m_current->id] {
                if (currentId() == id)
                    close(CloseReason::Timeout);
            });
    }
    emit currentChanged();
}

void SnackBarQueue::close(CloseReason reason) {
    if (!m_current)
        return;
    // Read before showNext() replaces m_current; slots of closed() already see the next bar as
    // current.
    const int id = m_current->id;
    showNext();
    emit closed(id, reason);
}

void SnackBarQueue::triggerAction() {
    if (!m_current || m_current->actionLabel.isEmpty())
        return;
    const int id = m_current->id;
    emit actionTriggered(id);
    close(CloseReason::Action);
}

void SnackBarQueue::swipeAway() { close(CloseReason::Swipe); }
void SnackBarQueue::hideCurrent() { close(CloseReason::Hide); }
void SnackBarQueue::removeCurrent() { close(CloseReason::Remove); }

void SnackBarQueue::clear() {
    // Emptied first, or close() would promote a waiting bar.
    m_queue.clear();
    close(CloseReason::Remove);
}

void SnackBarQueue::remove(int id) {
    if (m_current && m_current->id == id) {
        close(CloseReason::Remove);
        return;
    }
    if (m_queue.removeIf([id](const SnackBar& bar) { return bar.id == id; }) > 0)
        emit currentChanged(); // one fewer waiting
}
