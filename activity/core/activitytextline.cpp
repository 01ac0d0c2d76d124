/*
 * Measures and draws one line of text, optionally with every digit in an equally wide cell.
 * Measuring and drawing apply the same cell rule, so the width a layout reserves matches what is
 * painted.
 */
#include "activitytextline.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

ActivityTextLine::ActivityTextLine(QString text, QFont font, QColor color, bool tabularDigits)
    : m_text(std::move(text)), m_font(std::move(font)), m_color(color), m_tabular(tabularDigits) {}

double ActivityTextLine::digitCell() const {
    const QFontMetricsF fm(m_font);
    double cell = 0;
    for (char c = '0'; c <= '9'; ++c)
        cell = std::max(cell, fm.horizontalAdvance(QChar::fromLatin1(c)));
    return cell;
}

double ActivityTextLine::width() const {
    const QFontMetricsF fm(m_font);
    if (!m_tabular)
        return fm.horizontalAdvance(m_text);
    const double cell = digitCell();
    double w = 0;
    // With a cell of 9 and a colon of 4, "1:05" is 31 wide, as is "8:88".
    for (const QChar c : m_text)
        w += c.isDigit() ? cell : fm.horizontalAdvance(c);
    return w;
}

double ActivityTextLine::ascent() const { return QFontMetricsF(m_font).ascent(); }

double ActivityTextLine::descent() const { return QFontMetricsF(m_font).descent(); }

void ActivityTextLine::draw(QPainter& painter, QPointF origin, double maxWidth) const {
    painter.save();
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QFontMetricsF fm(m_font);
    // The small tolerance keeps rounding errors from eliding text that is given exactly its own
    // width.
    if (width() <= maxWidth + 0.01) {
        if (!m_tabular) {
            painter.drawText(origin, m_text);
        } else {
            const double cell = digitCell();
            double x = origin.x();
            for (const QChar c : m_text) {
                const double advance = fm.horizontalAdvance(c);
                if (c.isDigit()) {
                    // A digit is centred in its cell: 6 wide in a cell of 10, it starts 2 further
                    // right.
                    painter.drawText(QPointF(x + (cell - advance) / 2, origin.y()), QString(c));
                    x += cell;
                } else {
                    painter.drawText(QPointF(x, origin.y()), QString(c));
                    x += advance;
                }
            }
        }
    } else {
        // Shortened text is drawn in one piece with the font's own digit widths, not in cells.
        painter.drawText(origin, fm.elidedText(m_text, Qt::ElideRight, std::max(0.0, maxWidth)));
    }
    painter.restore();
}
