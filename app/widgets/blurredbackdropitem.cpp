#include "widgets/blurredbackdropitem.h"

#include "widgets/gaussianblur.h"
#include "widgets/itemgrab.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// The grab is taken at this share of the source's size: a blur this wide shows
// no detail a full-size grab would add, and it costs a quarter.
constexpr double grabScale = 0.5;
} // namespace

BlurredBackdropItem::BlurredBackdropItem(QQuickItem* parent) : PictureItem(parent) {
    connect(&m_blur, &QFutureWatcher<QImage>::finished, this, [this] {
        m_image = m_blur.result();
        update();
        emit readyChanged();
    });
}

BlurredBackdropItem::~BlurredBackdropItem() {
    // The worker holds only its own copy of the picture; nothing waits for it here.
    m_blur.disconnect(this);
}

void BlurredBackdropItem::setSource(QQuickItem* source) {
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    grab();
}

void BlurredBackdropItem::setSigma(double sigma) {
    if (qFuzzyCompare(sigma, m_sigma))
        return;
    m_sigma = sigma;
    emit sigmaChanged();
}

void BlurredBackdropItem::componentComplete() {
    PictureItem::componentComplete();
    grab();
}

void BlurredBackdropItem::itemChange(ItemChange change, const ItemChangeData& value) {
    PictureItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        grab();
}

void BlurredBackdropItem::grab() {
    if (m_grabbing || !m_image.isNull() || !isComponentComplete() || !m_source || !m_source->window() ||
        m_source->width() <= 0 || m_source->height() <= 0)
        return;
    const QSize size(qMax(1, qRound(m_source->width() * grabScale)), qMax(1, qRound(m_source->height() * grabScale)));
    // The window holds the grab until the render thread is done with it; this
    // item may go first (the overlay closes as soon as a mix fails).
    const QSharedPointer<QQuickItemGrabResult> result = ItemGrab::start(m_source, size);
    if (!result)
        return;
    m_grabbing = true;
    const double sigma = m_sigma * grabScale;
    QQuickItemGrabResult* grabbed = result.data(); // alive while it reports ready
    connect(grabbed, &QQuickItemGrabResult::ready, this, [this, grabbed, sigma] {
        m_grabbing = false;
        const QImage picture = grabbed->image();
        if (picture.isNull())
            return;
        m_blur.setFuture(QtConcurrent::run(
            [picture, sigma] { return GaussianBlur::blurImage(picture, sigma, GaussianBlur::Edges::Extend); }));
    });
}

void BlurredBackdropItem::paint(QPainter* painter) {
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}
