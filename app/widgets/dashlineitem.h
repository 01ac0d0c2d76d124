#pragma once
// A horizontal dashed line across the item's middle: 4 px dashes with 4 px
// gaps from the left edge, 1.5 px wide with round caps; a dash that runs past
// the right edge is cut there.

#include "widgets/pictureitem.h"
#include <QColor>
#include <QtQmlIntegration>

class DashLineItem : public PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DashLine)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DashLineItem(QQuickItem* parent = nullptr);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

    // The x of each dash's start along a line `width` long.
    [[nodiscard]] static QList<double> dashStarts(double width);

    static constexpr double dash = 4;
    static constexpr double period = 8;
    static constexpr double strokeWidth = 1.5;

signals:
    void colorChanged();

private:
    QColor m_color = Qt::gray;
};
