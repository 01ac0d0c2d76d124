#pragma once
// An SVG asset drawn at the item's size and tinted with one colour (source-in:
// the icon's shape in the tint, its own colours ignored). Painted in C++ so the
// tint works on every renderer.

#include "widgets/pictureitem.h"
#include <QColor>
#include <QImage>

class SvgIconItem : public PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SvgIcon)
    // An asset path such as "assets/icons/today.svg".
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    // An invalid colour draws the icon in its own colours.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)

public:
    explicit SvgIconItem(QQuickItem* parent = nullptr);
    [[nodiscard]] QString source() const { return m_source; }
    void setSource(const QString& source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool valid() const { return m_valid; }

    void paint(QPainter* painter) override;
    [[nodiscard]] bool hasContent() const override { return m_valid; }

    // The icon rendered at `size` and tinted; null when the asset is missing or no SVG.
    [[nodiscard]] static QImage render(const QString& assetPath, QSize size, const QColor& tint);

signals:
    void changed();

private:
    QString m_source;
    QColor m_color;
    bool m_valid = false;
};
