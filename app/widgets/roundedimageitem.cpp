#include "widgets/roundedimageitem.h"

#include "utils/qmlscope.h"
#include "widgets/imagesourcepolicy.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QtConcurrent>

RoundedImageItem::RoundedImageItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

RoundedImageItem::~RoundedImageItem() { abortFetch(); }

void RoundedImageItem::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    if (isComponentComplete())
        reload();
}

void RoundedImageItem::setRadius(double radius) {
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedImageItem::setFit(Fit fit) {
    if (fit == m_fit)
        return;
    m_fit = fit;
    emit fitChanged();
    update();
}

void RoundedImageItem::setPolicy(ImageSourcePolicy* policy) {
    if (policy == m_policy)
        return;
    m_policy = policy;
    emit policyChanged();
    if (isComponentComplete())
        reload();
}

void RoundedImageItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    if (!m_policy)
        m_policy = QmlScope::lookup<ImageSourcePolicy>(qmlEngine(this));
    reload();
}

void RoundedImageItem::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void RoundedImageItem::reload() {
    abortFetch();
    ++m_generation;
    m_image = QImage();
    m_url.clear();
    update();
    if (m_source.isEmpty()) {
        setStatus(Status::Null);
        return;
    }
    const std::optional<QUrl> url = m_policy ? m_policy->resolve(m_source) : std::nullopt;
    if (!url) {
        setStatus(Status::Error);
        return;
    }
    m_url = *url;
    setStatus(Status::Loading);
    if (url->scheme() == QLatin1String("qrc"))
        decodeLocal(QLatin1Char(':') + url->path());
    else if (url->isLocalFile())
        decodeLocal(url->toLocalFile());
    else
        fetch(*url);
}

void RoundedImageItem::decodeLocal(const QString& path) {
    // Decoding can take a while for camera photos: keep it off the UI thread.
    auto* watcher = new QFutureWatcher<QImage>(this);
    const quint64 generation = m_generation;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_image = watcher->result();
        setStatus(m_image.isNull() ? Status::Error : Status::Ready);
        update();
    });
    watcher->setFuture(QtConcurrent::run([path] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        return reader.read();
    }));
}

void RoundedImageItem::fetch(const QUrl& url) {
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* nam = engine ? engine->networkAccessManager() : nullptr;
    if (!nam) {
        setStatus(Status::Error);
        return;
    }
    QNetworkRequest request(url);
    // Redirects may not leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = nam->get(request);
    const quint64 generation = m_generation;
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply, generation] {
        if (!reply)
            return;
        reply->deleteLater();
        if (generation != m_generation)
            return;
        m_reply = nullptr;
        if (reply->error() != QNetworkReply::NoError || reply->url().scheme() != QLatin1String("https")) {
            setStatus(Status::Error);
            return;
        }
        m_image = QImage::fromData(reply->readAll());
        setStatus(m_image.isNull() ? Status::Error : Status::Ready);
        update();
    });
}

void RoundedImageItem::abortFetch() {
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QRectF RoundedImageItem::targetRect(const QSizeF& image, const QRectF& bounds, Fit fit) {
    if (image.isEmpty() || bounds.isEmpty() || fit == Fit::Fill)
        return bounds;
    const double sx = bounds.width() / image.width();
    const double sy = bounds.height() / image.height();
    const double s = fit == Fit::Cover ? std::max(sx, sy) : std::min(sx, sy);
    QSizeF size = image * s;
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void RoundedImageItem::paint(QPainter* painter) {
    if (m_image.isNull())
        return;
    const QRectF bounds = boundingRect();
    const QRectF target = targetRect(m_image.size(), bounds, m_fit);
    // The picture as a brush, so the rounded edge is anti-aliased (a clip path is not).
    QBrush brush(m_image);
    QTransform transform;
    transform.translate(target.x(), target.y());
    transform.scale(target.width() / m_image.width(), target.height() / m_image.height());
    brush.setTransform(transform);
    QPainterPath shape;
    shape.addRoundedRect(bounds, m_radius, m_radius);
    QPainterPath picture;
    picture.addRect(target);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(shape.intersected(picture));
}
