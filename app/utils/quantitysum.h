#pragma once
// Adding up quantity texts, as the plan wizard totals an ingredient over the
// plan's recipes and the grocery list grows an item's needed amount when the
// item is asked for again. Amounts whose text after the number agrees are
// added up: compared in lower case, with a unit word's plural as its singular
// ("2 cups" and "1 Cup"), and written as the first of them would be at the
// total ("3 cups": QuantityScaling::write). Other amounts are kept, joined with
// " + " in the order met ("3 + 2.5 pint"). A text with no number in it ("to
// taste") is kept once; one with a number that cannot be added up (a range,
// "about 2 cups") is kept every time it comes, so no amount is ever dropped.
// A text is read part by part at each " + " (blanks on both sides), so a total
// written earlier keeps adding up ("3 + 2.5 pint" and "1 pint" make
// "3 + 3.5 pints").

#include "utils/quantityscaling.h"

#include <QList>
#include <QString>

#include <optional>

namespace QuantitySum {

class Total {
public:
    // A text as it stands; a blank one adds nothing.
    void add(const QString& text);
    // One amount whose exact number is known (a recipe line at other portions
    // than it was written for): shown as `text` while it stands alone, added up
    // as `reading` at `value`, not at the tenths `text` shows.
    void add(const QString& text, const QuantityScaling::Reading& reading, double value);

    // The parts joined with " + "; empty when nothing was added.
    [[nodiscard]] QString text() const;

private:
    struct Part {
        QString unitKey; // the text after the number as compared; unused for texts
        bool numeric = false;
        QString text;                   // as shown while the part holds one amount
        QuantityScaling::Reading first; // the first amount, which a total is written as
        double sum = 0;
        int count = 0;
    };
    void addPiece(const QString& piece);

    QList<Part> m_parts;
};

// The needed amount of an item asked for again: `present` grown by `added`.
// An absent or blank amount adds nothing; none only when both are none.
[[nodiscard]] std::optional<QString> combined(const std::optional<QString>& present,
                                              const std::optional<QString>& added);

} // namespace QuantitySum
