#include "widgets/roundedimageitem.h"

#include "platform/storedfiles.h"
#include "utils/qmlscope.h"
#include "widgets/imagesourcepolicy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtConcurrent>

#include <cmath>

namespace {
// Pictures decode two at a time: a screen full of them does not hold every
// whole picture at once before each is scaled down to its item.
QThreadPool* pictureDecoders() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

// A decode still running when the application object goes would scale its
// picture on the toolkit's own worker threads (smooth scaling spreads over
// them) after the application has taken them down. The engine showing the
// pictures always goes first, so its end waits for the decodes.
void joinDecodesAtTheEndOf(QQmlEngine* engine) {
    static const char* const joined = "larderlyJoinsPictureDecodes";
    if (!engine || engine->property(joined).toBool())
        return;
    engine->setProperty(joined, true);
    QObject::connect(engine, &QObject::destroyed, [] { pictureDecoders()->waitForDone(); });
}
} // namespace

RoundedImageItem::RoundedImageItem(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    connect(this, &PictureItem::detailChanged, this, &RoundedImageItem::decodeAgainIfGrown);
}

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
    // Cover needs more pixels than contain: a picture scaled down for one is decoded again.
    if (m_decodedFor.isValid() && !m_localPath.isEmpty()) {
        ++m_generation;
        decodeLocal(m_localPath);
    }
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
    PictureItem::componentComplete();
    joinDecodesAtTheEndOf(qmlEngine(this));
    if (!m_policy)
        m_policy = QmlScope::lookup<ImageSourcePolicy>(qmlEngine(this));
    reload();
}

void RoundedImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PictureItem::geometryChange(newGeometry, oldGeometry);
    if (m_waitingForSize && !wantedPixels().isEmpty()) {
        m_waitingForSize = false;
        decodeLocal(m_localPath);
        return;
    }
    decodeAgainIfGrown();
}

void RoundedImageItem::decodeAgainIfGrown() {
    // Grown past what the picture was scaled down for: decode it again, showing the
    // smaller one meanwhile.
    if (!m_decodedFor.isValid() || m_localPath.isEmpty() || m_status != Status::Ready)
        return;
    const QSize wanted = wantedPixels();
    if (wanted.width() > m_decodedFor.width() || wanted.height() > m_decodedFor.height()) {
        ++m_generation;
        decodeLocal(m_localPath);
    }
}

QSize RoundedImageItem::wantedPixels() const {
    const qreal dpr = pixelRatio();
    return QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
}

QSize RoundedImageItem::heldSize(const QSize& image, const QSize& wanted, Fit fit) {
    if (image.isEmpty() || wanted.isEmpty())
        return image;
    const QSize scaled = fit == Fit::Fill ? wanted
                                          : image.scaled(wanted, fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding
                                                                                   : Qt::KeepAspectRatio);
    return scaled.width() < image.width() && scaled.height() < image.height() ? scaled.expandedTo(QSize(1, 1)) : image;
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
    m_localPath.clear();
    m_decodedFor = QSize();
    m_waitingForSize = false;
    emit imageChanged();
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
    m_localPath = path;
    // Decoding can take a while for camera photos: keep it off the UI thread, and
    // scale there too, to the size the item shows (a 44-point row holds a small
    // picture, not the full one).
    const QSize wanted = wantedPixels();
    // Not laid out yet: decoding now would hold the whole picture however small
    // the item turns out; the first size it gets starts the decode.
    if (wanted.isEmpty()) {
        m_waitingForSize = true;
        return;
    }
    // A window not on screen yet is about to draw its first frame: a decode now
    // would compete with it for the processor and for memory, so it starts
    // right after (the picture was not going to be in that frame anyway).
    if (QQuickWindow* w = window(); w && !w->isExposed()) {
        if (!m_waitingForFrame)
            m_waitingForFrame = connect(
                w, &QQuickWindow::frameSwapped, this,
                [this] {
                    // Frames swapped on a render thread can queue this more than once.
                    if (!m_waitingForFrame)
                        return;
                    disconnect(std::exchange(m_waitingForFrame, {}));
                    if (!m_localPath.isEmpty())
                        decodeLocal(m_localPath);
                },
                Qt::QueuedConnection);
        return;
    }
    const Fit fit = m_fit;
    struct Decoded {
        QImage image;
        bool scaledDown = false;
    };
    auto* watcher = new QFutureWatcher<Decoded>(this);
    const quint64 generation = m_generation;
    connect(watcher, &QFutureWatcher<Decoded>::finished, this, [this, watcher, generation, wanted] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        const Decoded decoded = watcher->result();
        // A failed second decode keeps the picture already shown.
        if (decoded.image.isNull() && m_status == Status::Ready)
            return;
        m_image = decoded.image;
        m_decodedFor = decoded.scaledDown ? wanted : QSize();
        emit imageChanged();
        setStatus(m_image.isNull() ? Status::Error : Status::Ready);
        update();
        decodeAgainIfGrown(); // the item may have grown while this decode ran
    });
    watcher->setFuture(QtConcurrent::run(pictureDecoders(), [path, wanted, fit] {
        // A file on disk is read whole first, and only a regular file: a FIFO in
        // a picture's place would keep a decoder, and the engine's end that
        // waits for it, for good. (Bundled pictures are resources.)
        // The buffer outlives the reader that reads from it.
        QBuffer bytes;
        QImageReader reader;
        if (path.startsWith(QLatin1Char(':'))) {
            reader.setFileName(path);
        } else {
            const StoredFile file = readStoredFile(path, FileLimits::photo);
            if (!file.isRead())
                return Decoded{};
            bytes.setData(file.bytes);
            reader.setDevice(&bytes);
        }
        reader.setAutoTransform(true);
        Decoded decoded{reader.read()};
        const QSize held = heldSize(decoded.image.size(), wanted, fit);
        if (held != decoded.image.size()) {
            // Scaling works on premultiplied pixels: converted in place first, the
            // whole picture is not copied once more on the way.
            if (decoded.image.format() == QImage::Format_ARGB32)
                decoded.image.convertTo(QImage::Format_ARGB32_Premultiplied);
            decoded.image = decoded.image.scaled(held, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            decoded.scaledDown = true;
        }
        return decoded;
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
