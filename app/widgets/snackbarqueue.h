#pragma once
// The app's snack bars: one shows at a time, later ones wait in order. A snack
// bar closes after its duration, when its action is tapped, when it is swiped
// away, or when code hides or removes it; then the next one shows. A duration
// of 0 keeps it until it is acted on or swiped away. Durations run on the app's
// clock, so tests move them without waiting.

#include <QObject>
#include <QQueue>
#include <QString>
#include <QVariantMap> // show()'s named options, as a script passes them; not rows

#include <optional>

class Clock;

struct SnackBar {
    int id = 0;
    QString text;
    QString actionLabel; // empty: no action
    bool floating = false;
    int durationMs = 4000;
    // The toast look: a translucent dark pill with centred white text, 40 px
    // in from the sides and 120 px up (floating only).
    bool toast = false;
};

class SnackBarQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(int currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
    Q_PROPERTY(bool floating READ floating NOTIFY currentChanged)
    Q_PROPERTY(bool toast READ toast NOTIFY currentChanged)
    Q_PROPERTY(int waiting READ waiting NOTIFY currentChanged)

public:
    enum class CloseReason { Timeout, Action, Swipe, Hide, Remove };
    Q_ENUM(CloseReason)

    static constexpr int defaultDurationMs = 4000;

    explicit SnackBarQueue(const Clock& clock, QObject* parent = nullptr);

    // Named options, as a script writes them (`{ durationMs: 0, floating: true }`):
    // "durationMs" (default 4000; 0 = until acted on), "floating" (bool),
    // "action" (label of the action), "look" ("toast": see SnackBar). Returns the snack bar's id.
    Q_INVOKABLE int show(const QString& text, const QVariantMap& options = {});
    int show(SnackBar bar);

    // The action was tapped: reports it and closes the snack bar.
    Q_INVOKABLE void triggerAction();
    Q_INVOKABLE void swipeAway();
    // Closes the one showing (animated in the view); the next one follows.
    Q_INVOKABLE void hideCurrent();
    // Drops the one showing at once; the next one follows.
    Q_INVOKABLE void removeCurrent();
    // Drops the one showing and all that wait.
    Q_INVOKABLE void clear();
    // Drops snack bar `id`, showing or waiting (a shown one closes as by
    // removeCurrent); nothing when it has closed already.
    void remove(int id);

    [[nodiscard]] bool showing() const { return m_current.has_value(); }
    [[nodiscard]] int currentId() const { return m_current ? m_current->id : 0; }
    [[nodiscard]] QString text() const { return m_current ? m_current->text : QString(); }
    [[nodiscard]] QString actionLabel() const { return m_current ? m_current->actionLabel : QString(); }
    [[nodiscard]] bool floating() const { return m_current && m_current->floating; }
    [[nodiscard]] bool toast() const { return m_current && m_current->toast; }
    // How long the shown bar stays (0: until acted on or swiped away).
    [[nodiscard]] int currentDurationMs() const { return m_current ? m_current->durationMs : 0; }
    [[nodiscard]] int waiting() const { return int(m_queue.size()); }

signals:
    void currentChanged();
    void actionTriggered(int id);
    void closed(int id, SnackBarQueue::CloseReason reason);

private:
    void close(CloseReason reason);
    void showNext();

    std::optional<SnackBar> m_current;
    QQueue<SnackBar> m_queue;
    const Clock& m_clock;
    int m_nextId = 1;
};
