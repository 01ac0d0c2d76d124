#pragma once
// The base of the items drawn with QPainter. The picture is painted, at the
// window's device pixel ratio, whenever the scene graph asks for the item's
// content (after update(), a resize, or a move to another window) and handed to
// the scene graph as the only copy: no second picture is kept for the next
// repaint, and an item with no size or no content holds nothing.

#include <QQuickItem>

class QPainter;

class PictureItem : public QQuickItem {
    Q_OBJECT
    // Picture pixels per device pixel: above 1 for an item captured at a multiple
    // of its size (a card shared at twice its size), so the capture stays sharp.
    Q_PROPERTY(qreal detail READ detail WRITE setDetail NOTIFY detailChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal detail() const { return m_detail; }
    void setDetail(qreal detail);
    // Picture pixels per logical pixel: the window's device pixel ratio times `detail`.
    [[nodiscard]] qreal pixelRatio() const;

    // Draws the item in its own coordinates (0, 0, width, height), on a
    // transparent picture; anti-aliased when the item's `antialiasing` is set.
    virtual void paint(QPainter* painter) = 0;
    // False while paint() would draw nothing (a picture not loaded yet): the
    // item then holds no picture at all, not a transparent one.
    [[nodiscard]] virtual bool hasContent() const { return true; }

signals:
    void detailChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    // A window on a screen of another pixel density paints it anew.
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    qreal m_detail = 1;
};
