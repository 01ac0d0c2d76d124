#pragma once
// The panel of a speech bubble painted as one shape: rounded corners, the lower
// one on the bubble's side pointed (a smaller radius). Drawn at once, it fades
// evenly where a panel built of overlapping rectangles would show its overlaps
// (the software renderer, which the tests use, cannot fade items as one layer:
// its layers come out opaque).

#include "widgets/pictureitem.h"
#include <QColor>
#include <QtQmlIntegration>

class BubblePanelItem : public PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BubblePanel)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    // The radius of the pointed corner.
    Q_PROPERTY(double pointRadius READ pointRadius WRITE setPointRadius NOTIFY changed)
    // The pointed corner is the lower left one, else the lower right one.
    Q_PROPERTY(bool pointLeft READ pointLeft WRITE setPointLeft NOTIFY changed)

public:
    explicit BubblePanelItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] double pointRadius() const { return m_pointRadius; }
    void setPointRadius(double radius);
    [[nodiscard]] bool pointLeft() const { return m_pointLeft; }
    void setPointLeft(bool left);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    template <typename T>
    void set(T& field, const T& value);

    QColor m_color = Qt::white;
    double m_radius = 0;
    double m_pointRadius = 0;
    bool m_pointLeft = true;
};
