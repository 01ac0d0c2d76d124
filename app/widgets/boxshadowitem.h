#pragma once
// A soft drop shadow under a rounded box, painted in C++ so it looks the same
// on every renderer (the software renderer draws no shader effects). The item
// spans the box plus `margin` on every side: anchor it to the box with
// `anchors.margins: -margin`.

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

class BoxShadowItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoxShadow)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    // As a design tool's blur radius; the spread outside the box is about twice it.
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY changed)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
    Q_PROPERTY(int margin READ margin NOTIFY changed)

public:
    explicit BoxShadowItem(QQuickItem* parent = nullptr);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& c);
    [[nodiscard]] double blurRadius() const { return m_blur; }
    void setBlurRadius(double b);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double r);
    [[nodiscard]] double offsetX() const { return m_offsetX; }
    void setOffsetX(double x);
    [[nodiscard]] double offsetY() const { return m_offsetY; }
    void setOffsetY(double y);

    // The room the blur and the offset need around the box.
    [[nodiscard]] int margin() const;
    void paint(QPainter* painter) override;

    // The blurred shadow of a w x h box with corner radius r, `margin` pixels
    // wider on every side; alpha follows a Gaussian of the given sigma.
    [[nodiscard]] static QImage shadowImage(QSize box, double r, double sigma, int margin, const QColor& color);

signals:
    void changed();

private:
    void invalidate();

    QColor m_color = Qt::black;
    double m_blur = 0;
    double m_radius = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    QImage m_cache;
    QSize m_cacheSize;
};
