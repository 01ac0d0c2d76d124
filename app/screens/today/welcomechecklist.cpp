/*
 * Keeps the checklist rows in step with the preps, the cart and two stored flags. Controller
 * signals, the finished flag reads and the flag writes lead to refresh(), which rebuilds the rows,
 * decides whether the card shows and may itself start dismiss(). The coroutines suspend on the
 * store, so the object can be gone when they resume; each takes a QPointer to itself first and
 * checks it before touching a member.
 */
#include "screens/today/welcomechecklist.h"

#include "platform/preferencesstore.h"

#include <QDebug>
#include <QPointer>

#include <exception>

WelcomeChecklist::WelcomeChecklist(PreferencesStore& preferences, PrepController& preps, CartController& cart,
                                   TabRouter& tabs, HapticFeedback& haptics, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_preps(preps), m_cart(cart), m_tabs(tabs), m_haptics(haptics),
      m_items(new RecordListModel<ChecklistItem>([](const ChecklistItem& item) { return QString::number(item.index); },
                                                 this)) {
    // Only the preps can make a dismissal due, so their signals pass true, while a cart change
    // just updates the rows.
    connect(&m_preps, &PrepController::prepsChanged, this, [this] { refresh(true); });
    connect(&m_preps, &PrepController::loadedChanged, this, [this] { refresh(true); });
    connect(&m_cart, &CartController::entriesChanged, this, [this] { refresh(false); });
    // Fills the rows before any flag is known; m_loading is still true, so the card stays hidden.
    refresh(false);
    load();
}

QCoro::Task<> WelcomeChecklist::load() {
    const QPointer<WelcomeChecklist> self(this);
    std::optional<bool> dismissed;
    std::optional<bool> browsed;
    try {
        dismissed = co_await m_preferences.getBool(QString::fromLatin1(dismissedKey));
        // The second read goes through a member, so this check has to come before it, not only
        // after both.
        if (!self)
            co_return;
        browsed = co_await m_preferences.getBool(QString::fromLatin1(browsedKey));
    } catch (const std::exception& e) {
        // Left loading: the card stays hidden rather than guess at the flags.
        if (self)
            qDebug().noquote() << QStringLiteral("WelcomeChecklist: failed to read its flags (") +
                                      QString::fromUtf8(e.what()) + QLatin1Char(')');
        co_return;
    }
    if (!self)
        co_return;
    // Both flags are assigned together after both reads, so a failing second read leaves neither
    // applied.
    m_dismissed = dismissed.value_or(false);
    m_browsed = browsed.value_or(false);
    m_loading = false;
    // Preps that arrived during the reads could not dismiss the card because m_loading blocked it;
    // passing true catches up on them.
    refresh(true);
}

QCoro::Task<> WelcomeChecklist::markBrowsed() {
    const QPointer<WelcomeChecklist> self(this);
    bool stored = false;
    try {
        stored = co_await m_preferences.setBool(QString::fromLatin1(browsedKey), true);
    } catch (const std::exception&) {
        stored = false;
    }
    if (!self)
        co_return;
    if (!stored) {
        qDebug().noquote() << QStringLiteral("WelcomeChecklist: failed to store %1").arg(QLatin1String(browsedKey));
        co_return;
    }
    m_browsed = true;
    refresh(false);
}

QCoro::Task<> WelcomeChecklist::dismiss() {
    const QPointer<WelcomeChecklist> self(this);
    // Set before the first await: a QCoro task runs at once up to there, so a further prep signal
    // during the write finds it set and starts no second write.
    m_dismissing = true;
    bool stored = false;
    try {
        stored = co_await m_preferences.setBool(QString::fromLatin1(dismissedKey), true);
    } catch (const std::exception&) {
        stored = false;
    }
    if (!self)
        co_return;
    m_dismissing = false;
    if (!stored) {
        qDebug().noquote() << QStringLiteral("WelcomeChecklist: failed to store %1").arg(QLatin1String(dismissedKey));
        // Tried again at the next change of the preps, not in a loop here.
        refresh(false);
        co_return;
    }
    m_dismissed = true;
    refresh(false);
}

void WelcomeChecklist::refresh(bool mayDismiss) {
    const bool anyPrep = !m_preps.preps().isEmpty();
    // A prep means the first cook is behind the user: the card leaves for good.
    if (mayDismiss && !m_loading && !m_dismissed && anyPrep && !m_dismissing)
        dismiss();
    // anyPrep hides the card by itself, so it goes at once, even while the dismissal is still
    // being written.
    const bool shown = !m_loading && !m_dismissed && m_preps.isLoaded() && !anyPrep;
    m_items->sync({
        {0, QStringLiteral("Browse recipes"), m_browsed, ChecklistItem::NoHint, false},
        {1, QStringLiteral("Add a recipe to your plan"), m_cart.count() > 0, ChecklistItem::AddToPlanHint, false},
        {2, QStringLiteral("Start your first cook"), false, ChecklistItem::CookHint, true},
    });
    if (shown != m_shown) {
        m_shown = shown;
        emit shownChanged();
    }
}

void WelcomeChecklist::activate(int index) {
    const QList<ChecklistItem>& rows = m_items->rows();
    // The range is tested before at(), which must not get an index outside the list.
    if (!m_shown || index < 0 || index >= rows.size() || rows.at(index).done)
        return;
    m_haptics.selectionClick();
    if (index == 0)
        markBrowsed();
    // The tab switches at once; the flag is written meanwhile.
    m_tabs.switchTo(TabRouter::Recipes);
}
