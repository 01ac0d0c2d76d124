#pragma once
// One line of text as the activity's views set it: measured with the font's own
// metrics, drawn on a baseline, cut with "…" when it does not fit. With tabular
// digits every digit takes the width of the widest one, so a running clock keeps
// its width from second to second.

#include <QColor>
#include <QFont>
#include <QString>

#include <limits>

class QPainter;

class ActivityTextLine {
public:
    ActivityTextLine(QString text, QFont font, QColor color, bool tabularDigits = false);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] const QFont& font() const { return m_font; }
    [[nodiscard]] double width() const;
    [[nodiscard]] double ascent() const;
    [[nodiscard]] double descent() const;
    [[nodiscard]] double height() const { return ascent() + descent(); }

    // Draws with the left end of the baseline at `origin`, at most `maxWidth` wide.
    void draw(QPainter& painter, QPointF origin, double maxWidth = std::numeric_limits<double>::infinity()) const;

private:
    [[nodiscard]] double digitCell() const;

    QString m_text;
    QFont m_font;
    QColor m_color;
    bool m_tabular;
};
