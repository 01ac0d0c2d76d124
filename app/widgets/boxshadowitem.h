#pragma once
// A soft drop shadow under a rounded box, drawn from a pre-blurred picture so
// it looks the same on every renderer (the software renderer draws no shader
// effects). The item spans the box plus `margin` on every side: anchor it to the
// box with `anchors.margins: -margin`.
//
// Blurring is the costly part, so it is done once per look (corner radius,
// blur, colour, margin) and shared by every item of that look: a box just large
// enough for its edges to be straight past the corners' blur is blurred once,
// on a worker thread as soon as an item knows its look, and any larger box is
// drawn from that picture cut in nine (corners as they are, edges and middle
// stretched). A smaller box gets a picture of its own size, shared the same way.
// The scene graph gets one texture per picture and window.

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QQuickItem>

#include <array>

class BoxShadowItem : public QQuickItem {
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

    // The blurred shadow of a w x h box with corner radius r, `margin` pixels
    // wider on every side; alpha follows a Gaussian of the given sigma. With a
    // `detail` below 1 the picture has that many pixels per pixel of the
    // shadow (its device pixel ratio says so).
    [[nodiscard]] static QImage shadowImage(QSize box, double r, double sigma, int margin, const QColor& color,
                                            double detail = 1.0);

    // The detail a shared picture is blurred at for this sigma.
    [[nodiscard]] static double detailFor(double sigma);

    // Blur radius to sigma, as design tools convert it.
    [[nodiscard]] static double sigmaFor(double blurRadius);

    // The box a picture is blurred for: the box itself where it is small, else
    // only as wide (or high) as the two corners and their blur, plus a pixel
    // that stretches.
    [[nodiscard]] static QSize picturedBox(QSize box, double r, double sigma);

    // Where each ninth of a picture (source, in its pixels) lands around a box
    // (target, in the item's pixels, before the offset). Empty pieces are left
    // out; a picture of the box's own size is one piece.
    struct Piece {
        QRectF target;
        QRect source;
    };
    [[nodiscard]] static QList<Piece> pieces(QSize box, QSize pictured, int margin);

    // The shared picture of one look: made on a worker the first time it is
    // asked for, kept while it is asked for often enough.
    [[nodiscard]] static QFuture<QImage> sharedShadow(QSize pictured, double r, double sigma, int margin,
                                                      const QColor& color);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void lookChanged();
    void requestPicture();
    [[nodiscard]] QSize box() const;

    QColor m_color = Qt::black;
    double m_blur = 0;
    double m_radius = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    // The picture this item draws, read by the render thread while the UI
    // thread waits for it.
    QFuture<QImage> m_picture;
    QSize m_pictured;
    QSize m_box;
    bool m_pictureChanged = true;
};
