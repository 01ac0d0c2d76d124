#pragma once
// The pantry tab's decisions as pure functions: the product list's order and
// filter, the one thing to use first, the header's figures, a prep's cooked
// date and what a step of an item does.
//
// Items on the grocery list (count 0) are not at home: they never count as
// expiring and are never the thing to use first. Preps whose recipe the
// catalog lacks are left out of every figure (the caller drops them).

#include "data/pantryitem.h"
#include "data/prep.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace PantryRules {

// The items by days left, fewest first; equal days keep the controller's order.
[[nodiscard]] QList<PantryItem> sortedByDaysLeft(QList<PantryItem> items);
// Positions in `sorted` of the rows the product list shows: at home (count
// above 0) or to buy (count 0), and whose lower-cased name (`lowered`, one per
// item; read only for a query that is not blank) holds the trimmed,
// lower-cased query.
[[nodiscard]] QList<int> filtered(const QList<PantryItem>& sorted, const QStringList& lowered, bool inHome,
                                  const QString& query);
// The item at home that expires first among those with a day left or less.
[[nodiscard]] std::optional<PantryItem> urgentItem(const QList<PantryItem>& items);
// Of the active preps, one with a day left or less: fewest days, then fewest portions.
[[nodiscard]] std::optional<Prep> urgentPrep(const QList<Prep>& active);

struct Header {
    QString text;
    bool warning = false;
    friend bool operator==(const Header&, const Header&) = default;
};
// "2 expiring soon · 5 portions ready" (warning) or "5 portions ready · 12 ingredients".
[[nodiscard]] Header header(const QList<PantryItem>& items, const QList<Prep>& active);

enum class TodayAction { None, LogPortion, MarkUsed };
struct TodayCard {
    bool urgent = false;
    QString title;
    QString subtitle;
    QString pill; // empty: no action
    TodayAction action = TodayAction::None;
    QString target; // the prep's recipe id or the item's slug
    friend bool operator==(const TodayCard&, const TodayCard&) = default;
};
// The TODAY card: the urgent prep (with its recipe's name), else the urgent item, else all is fresh.
[[nodiscard]] TodayCard todayCard(const std::optional<Prep>& prep, const QString& recipeName,
                                  const std::optional<PantryItem>& item);

// The day a prep was cooked, "5 Mar": its recipe keeps `fridgeDays`, it has
// `daysLeft`, so it was cooked that many days ago (0 … fridgeDays) before `now`.
[[nodiscard]] QString cookedDate(int fridgeDays, int daysLeft, const QDateTime& now);

// What minus or plus on an item does: nothing below 0, remove at 0, else the new count.
struct Step {
    enum Kind { Nothing, Remove, SetCount } kind = Nothing;
    int count = 0;
    friend bool operator==(const Step&, const Step&) = default;
};
[[nodiscard]] Step step(int count, int delta);

// Rows of the first screenful come in one after another; later rows at once.
inline constexpr int staggeredRows = 16;
[[nodiscard]] int productRowDelay(int index);
[[nodiscard]] int prepRowDelay(int index);
// How many portion dots of 10 px, 5 px apart, fit in `width` (all of `total` at most).
[[nodiscard]] int dotsThatFit(int total, double width);

// What a product row writes before the name: at home the amount and a blank;
// to buy the needed amount and two blanks, or nothing when none is set.
[[nodiscard]] QString rowLead(const QString& amount, bool toBuy);

// The line under an empty filtered list while searching.
[[nodiscard]] QString noMatchText(const QString& query);

// "Basil moved to the shopping list, showing To buy": the item went, and the
// screen now shows the list it went to.
[[nodiscard]] QString movedToListText(const QString& name);
// "Basil bought, showing In home": the same for an item marked as bought.
[[nodiscard]] QString boughtText(const QString& name);
// "Basil added to the pantry" / "… to the shopping list": the add sheet's item.
[[nodiscard]] QString addedText(const QString& name, bool inHome);

// "Basil removed from the pantry": a row's minus took its last unit, and the
// row went with it.
[[nodiscard]] QString removedText(const QString& name);

} // namespace PantryRules
