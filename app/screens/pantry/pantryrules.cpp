/*
 * Works out what the pantry tab shows and does from the values passed in, keeping no state.
 * sortedByDaysLeft has to run before filtered, whose result is positions in that sorted list.
 * urgentPrep and urgentItem pick the candidates that todayCard turns into a card, and its wording
 * relies on their limit of one day left. The remaining functions give the header, the cooked date,
 * the outcome of a step, row timing and short texts.
 */
#include "screens/pantry/pantryrules.h"

#include "widgets/uifunctions.h"

#include <algorithm>

namespace PantryRules {

QList<PantryItem> sortedByDaysLeft(QList<PantryItem> items) {
    // The comparison looks at the days alone; it is the stable sort that keeps ties in their
    // incoming order.
    std::stable_sort(items.begin(), items.end(),
                     [](const PantryItem& a, const PantryItem& b) { return a.daysLeft < b.daysLeft; });
    return items;
}

// `lowered` is read at the same index as `sorted`, so for a query that is not blank it must be as
// long. The positions come out in ascending order.
QList<int> filtered(const QList<PantryItem>& sorted, const QStringList& lowered, bool inHome, const QString& query) {
    const QString q = query.trimmed().toLower();
    QList<int> rows;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if ((sorted[i].count > 0) != inHome)
            continue;
        if (!q.isEmpty() && !lowered[i].contains(q))
            continue;
        rows.append(int(i));
    }
    return rows;
}

std::optional<PantryItem> urgentItem(const QList<PantryItem>& items) {
    std::optional<PantryItem> best;
    // The strict comparison keeps the first item on a tie. Days below 0 qualify as well and come
    // before 0.
    for (const PantryItem& item : items)
        if (item.count > 0 && item.daysLeft <= 1 && (!best || item.daysLeft < best->daysLeft))
            best = item;
    return best;
}

std::optional<Prep> urgentPrep(const QList<Prep>& active) {
    std::optional<Prep> best;
    for (const Prep& prep : active) {
        if (prep.daysLeft > 1 || prep.remaining <= 0)
            continue;
        // With equal days, 2 portions left win over 3; if those are equal too, the earlier prep
        // stays.
        if (!best || prep.daysLeft < best->daysLeft ||
            (prep.daysLeft == best->daysLeft && prep.remaining < best->remaining))
            best = prep;
    }
    return best;
}

Header header(const QList<PantryItem>& items, const QList<Prep>& active) {
    int portions = 0;
    int expiring = 0;
    for (const Prep& prep : active) {
        portions += prep.remaining;
        if (prep.daysLeft <= 1)
            ++expiring;
    }
    // Items join the preps in one figure: one prep and one item with a day left or less read as "2
    // expiring soon".
    for (const PantryItem& item : items)
        if (item.count > 0 && item.daysLeft <= 1)
            ++expiring;
    const QString ready = UiFunctions::countLabel(portions, QStringLiteral("portion")) + QStringLiteral(" ready");
    if (expiring > 0)
        return {QStringLiteral("%1 expiring soon · ").arg(expiring) + ready, true};
    return {ready + QStringLiteral(" · ") + UiFunctions::countLabel(int(items.size()), QStringLiteral("ingredient")),
            false};
}

// A prep wins even when the item has fewer days left. Any `daysLeft` above 0 is worded as
// tomorrow, so pass only preps and items with at most one day left. `recipeName` is used only with
// a prep.
TodayCard todayCard(const std::optional<Prep>& prep, const QString& recipeName, const std::optional<PantryItem>& item) {
    if (prep) {
        const QString subtitle = prep->daysLeft > 0 ? QStringLiteral("Best eaten today — expires tomorrow")
                                                    : QStringLiteral("Last day · ") +
                                                          UiFunctions::countLabel(prep->remaining, "portion") +
                                                          QStringLiteral(" left");
        return {true, recipeName, subtitle, QStringLiteral("Log a portion"), TodayAction::LogPortion, prep->recipeId};
    }
    if (item) {
        return {true,
                item->qtyDisplay() + QLatin1Char(' ') + item->name.toLower(),
                item->daysLeft > 0 ? QStringLiteral("Best used tomorrow") : QStringLiteral("Use it today"),
                QStringLiteral("Mark used"),
                TodayAction::MarkUsed,
                item->slug};
    }
    return {false,
            QStringLiteral("Everything is fresh"),
            QStringLiteral("Nothing urgent — eat in any order."),
            {},
            TodayAction::None,
            {}};
}

QString cookedDate(int fridgeDays, int daysLeft, const QDateTime& now) {
    // With 4 fridge days and 1 left it was cooked 3 days ago, so on 8 Mar this gives "5 Mar". More
    // days left than fridge days counts as today. The inner max keeps the upper bound from falling
    // below 0, which std::clamp does not allow.
    const int daysAgo = std::clamp(fridgeDays - daysLeft, 0, std::max(0, fridgeDays));
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Counts back in spans of 24 hours and then takes the local date. `now` must be valid: an
    // invalid date has month 0, which would index before the table.
    const QDate day = now.addSecs(-qint64(daysAgo) * 24 * 3600).toLocalTime().date();
    return QString::number(day.day()) + QLatin1Char(' ') + QLatin1String(months[day.month() - 1]);
}

// Going from 1 by -1 gives Remove. From 0 by -1 gives Nothing with the count unchanged, so minus
// on an item to buy does not remove it. No upper limit is applied here.
Step step(int count, int delta) {
    const int next = count + delta;
    if (next < 0)
        return {Step::Nothing, count};
    if (next == 0)
        return {Step::Remove, 0};
    return {Step::SetCount, next};
}

// Row 15 waits 300 ms, and row 16 starts again at 0.
int productRowDelay(int index) { return index < staggeredRows ? 20 * index : 0; }

// The first row waits 140 ms and row 15 waits 1040; from row 16 on there is no wait.
int prepRowDelay(int index) { return index < staggeredRows ? 140 + 60 * index : 0; }

int dotsThatFit(int total, double width) {
    // n dots take 15n - 5 px because the last has no gap after it, so 5 is added before dividing:
    // 40 px fits 3 dots and 39 px fits 2.
    const int fit = width <= 0 ? 0 : int((width + 5) / 15);
    return std::clamp(fit, 0, std::max(0, total));
}

QString rowLead(const QString& amount, bool toBuy) {
    // Returns before the blanks are added, so a name without an amount is not indented.
    if (amount.isEmpty())
        return {};
    return amount + (toBuy ? QStringLiteral("  ") : QStringLiteral(" "));
}

QString noMatchText(const QString& query) {
    return QStringLiteral("No ingredient matches “") + query + QStringLiteral("”.");
}

QString movedToListText(const QString& name) {
    return name + QStringLiteral(" moved to the shopping list, showing To buy");
}

QString boughtText(const QString& name) { return name + QStringLiteral(" bought, showing In home"); }

QString addedText(const QString& name, bool inHome) {
    return name + (inHome ? QStringLiteral(" added to the pantry") : QStringLiteral(" added to the shopping list"));
}

QString removedText(const QString& name) { return name + QStringLiteral(" removed from the pantry"); }

} // namespace PantryRules
