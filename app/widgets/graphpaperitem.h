#pragma once
// Squared paper: the card colour crossed by thin lines every `spacing`, anchored
// at the top left corner. It repaints only when a colour or the spacing changes
// (or its size).

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

struct GridLines {
    QList<double> xs; // vertical lines
    QList<double> ys; // horizontal lines
};

// Lines at 0, spacing, 2 x spacing, ... while at most the width (height).
[[nodiscard]] GridLines gridLines(const QSizeF& size, double spacing);

class GraphPaperItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphPaper)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY changed)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)

public:
    explicit GraphPaperItem(QQuickItem* parent = nullptr);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color);
    [[nodiscard]] QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    [[nodiscard]] int paintCount() const { return m_paints; }

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double m_spacing = 22;
    QColor m_lineColor;
    QColor m_backgroundColor;
    double m_lineWidth = 0.6;
    int m_paints = 0;
};
