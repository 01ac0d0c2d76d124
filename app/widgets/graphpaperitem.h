#pragma once
// Squared paper: the card colour crossed by thin lines every `spacing`, anchored
// at the top left corner. The scene graph draws it from plain rectangles (the
// paper and one hairline per line), so no picture of the paper is ever painted
// or held, whatever its size; the lines snap to device pixels.

#include <QColor>
#include <QList>
#include <QQuickItem>

class QPainter;

struct GridLines {
    QList<double> xs; // vertical lines
    QList<double> ys; // horizontal lines
};

// Lines at 0, spacing, 2 x spacing, ... while at most the width (height).
[[nodiscard]] GridLines gridLines(const QSizeF& size, double spacing);

// A line `width` logical pixels wide, drawn as a one-device-pixel hairline: the
// line's colour with its alpha scaled so the hairline carries the same ink.
[[nodiscard]] QColor hairlineColor(const QColor& line, double width, double devicePixelRatio);

class GraphPaperItem : public QQuickItem {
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

    // The same paper on a painter (a picture of it, for printing or a test).
    void paint(QPainter* painter) const;

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void changeLook();

    double m_spacing = 22;
    QColor m_lineColor;
    QColor m_backgroundColor;
    double m_lineWidth = 0.6;
};
