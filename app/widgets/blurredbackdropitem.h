#pragma once
// A blurred picture of another item, taken once: when `source` is set (and the
// item is in a window) it grabs the source at half its size, blurs the grab
// on a worker thread (GaussianBlur, sigma halved with the size) and paints the
// result stretched over itself. Until the blur is ready it paints nothing, so
// a tint on top reads alone. The picture does not follow later changes of the
// source: a backdrop that moved beneath a modal layer would distract.

#include "widgets/pictureitem.h"
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>

class BlurredBackdropItem : public PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlurredBackdrop)
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
    // In logical pixels of the source.
    Q_PROPERTY(double sigma READ sigma WRITE setSigma NOTIFY sigmaChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit BlurredBackdropItem(QQuickItem* parent = nullptr);
    ~BlurredBackdropItem() override;

    [[nodiscard]] QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);
    [[nodiscard]] double sigma() const { return m_sigma; }
    void setSigma(double sigma);
    [[nodiscard]] bool ready() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;
    [[nodiscard]] bool hasContent() const override { return ready(); }

signals:
    void sourceChanged();
    void sigmaChanged();
    void readyChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void grab();

    QPointer<QQuickItem> m_source;
    double m_sigma = 18;
    bool m_grabbing = false;
    QImage m_image;
    QFutureWatcher<QImage> m_blur;
};
