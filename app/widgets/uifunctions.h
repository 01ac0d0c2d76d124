#pragma once
// The small decisions and text forms of the views, in one place: QML calls them
// as `Ui.formatElapsed(ms)`, `Ui.countLabel(n, "step")`, ..., and C++ view models
// call the same static functions. Kept out of QML so they can be tested.

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <chrono>

class UiFunctions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON

public:
    using QObject::QObject;

    // An elapsed time as "mm:ss", or "h:mm:ss" once it has whole hours
    // (4 min 7 s reads "04:07", 1 h 5 min 7 s reads "1:05:07"). Negative times read as zero.
    [[nodiscard]] static QString formatElapsed(std::chrono::milliseconds elapsed);
    Q_INVOKABLE [[nodiscard]] static QString formatElapsed(double ms) {
        return formatElapsed(std::chrono::milliseconds(qint64(ms)));
    }
    // A time of day on the 12-hour clock: hour 0 reads 12, 13 to 23 less 12,
    // then the two-digit minute and "AM" before noon, else "PM" (18:30 reads
    // "6:30 PM", 0:05 "12:05 AM"). Used wherever the views show a time of day.
    Q_INVOKABLE [[nodiscard]] static QString formatTime(int hour, int minute);
    // The freshness label of a batch by its days left: "Eat today" for 0 or fewer,
    // "Expires tomorrow" for 1, else "Expires in N days".
    Q_INVOKABLE [[nodiscard]] static QString daysLabel(int daysLeft);
    // "1 step", "2 steps": the count, a blank and the noun, with "s" unless the count is 1.
    Q_INVOKABLE [[nodiscard]] static QString countLabel(int count, const QString& noun);
    // Texts read one after another as sentences, for a screen reader's name:
    // the parts that are not blank, each on one line, with a full stop between
    // them unless a part already ends its sentence ("ready." or "Almost
    // ready…" are followed by a blank alone). ["TODAY'S COOK", "Chili\n+ Soup"]
    // reads "TODAY'S COOK. Chili + Soup".
    Q_INVOKABLE [[nodiscard]] static QString sentences(const QStringList& parts);

    // The pill of the shared button: the fill, at alpha 0.45 when disabled
    // (whatever the fill's own alpha).
    Q_INVOKABLE [[nodiscard]] static QColor buttonPillColor(const QColor& fill, bool enabled);
    Q_INVOKABLE [[nodiscard]] static QColor withAlpha(const QColor& color, double alpha);
    // Letter size of a picture's fallback tile: 0.4 x the height, 0.4 x 44 without one.
    Q_INVOKABLE [[nodiscard]] static double fallbackLetterSize(double height);
    // The fallback letter of an ingredient: its first character (grapheme) in upper
    // case, or "·" for an empty name.
    Q_INVOKABLE [[nodiscard]] static QString avatarLetter(const QString& name);
    // The fallback letter of a recipe's picture on the cook screen and the week
    // planner: its first character as written (a whole surrogate pair), empty
    // for an empty name.
    [[nodiscard]] static QString recipeInitial(const QString& name);
    // The picture address of an ingredient (empty without an image service).
    Q_INVOKABLE [[nodiscard]] static QString ingredientImageUrl(const QString& name);
    // Where a dragged bottom sheet settles, as a fraction of the available height:
    // one of `sizes`, or 0 when it closes. `velocity` is in fractions per second,
    // positive upwards. A fling moves to the next size in its direction (a
    // downward fling below the smallest size closes); otherwise the nearest size
    // wins, and dropping below half the smallest size closes.
    Q_INVOKABLE [[nodiscard]] static double sheetSnap(double extent, double velocity, QList<double> sizes);
    // Pages and sheets keep to a centred column of phone width, whatever the
    // window's width: the window's width up to this, the rest is margin.
    static constexpr double maxColumnWidth = 560;
    Q_INVOKABLE [[nodiscard]] static double columnWidth(double windowWidth);
    // The whole pixel size at which a one-line label that is `naturalWidth` wide
    // at `size` fits `room`: `size` when it fits, else smaller in proportion,
    // rounded down, but never below 65 % of `size` (cut there, rather than unreadable).
    Q_INVOKABLE [[nodiscard]] static double fittingFontSize(double size, double naturalWidth, double room);
    // Delay of the index-th item of a staggered entrance.
    Q_INVOKABLE [[nodiscard]] static int staggerDelay(int index, int baseMs, int stepMs);
    // The width of a text with every digit drawn as the font's widest one: a
    // clock or a countdown given this width keeps it as its digits change
    // (Qt 6.4 cannot switch on tabular figures).
    Q_INVOKABLE [[nodiscard]] static double steadyTextWidth(const QString& text, const QFont& font);
};
