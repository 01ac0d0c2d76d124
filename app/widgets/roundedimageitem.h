#pragma once
// A picture clipped to rounded corners, loaded only from sources the image
// policy allows. It reports its status so the view can show its fallback
// while nothing has arrived and when loading fails. Painting in C++ keeps the
// rounded clip identical on every renderer, the software one included.

#include "widgets/imagesourcepolicy.h"

#include "widgets/pictureitem.h"
#include <QImage>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

class RoundedImageItem : public PictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedImage)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY statusChanged)
    Q_PROPERTY(ImageSourcePolicy* policy READ policy WRITE setPolicy NOTIFY policyChanged)
    // The size the picture is held at: a local picture larger than the item needs is
    // scaled down once when decoded (area-averaged), not on every paint.
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)

public:
    enum class Fit { Cover, Contain, Fill };
    Q_ENUM(Fit)
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit RoundedImageItem(QQuickItem* parent = nullptr);
    ~RoundedImageItem() override;

    [[nodiscard]] QString source() const { return m_source; }
    void setSource(const QString& source);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool ready() const { return m_status == Status::Ready; }
    [[nodiscard]] ImageSourcePolicy* policy() const { return m_policy; }
    void setPolicy(ImageSourcePolicy* policy);
    // The address actually loaded; empty when the source was refused.
    [[nodiscard]] QUrl loadedUrl() const { return m_url; }
    [[nodiscard]] QSize imageSize() const { return m_image.size(); }

    // The size to hold a picture of `image` pixels at, to fill `wanted` device pixels
    // with `fit`: never larger than the picture; `image` itself when nothing is wanted.
    [[nodiscard]] static QSize heldSize(const QSize& image, const QSize& wanted, Fit fit);

    void paint(QPainter* painter) override;
    [[nodiscard]] bool hasContent() const override { return !m_image.isNull(); }

    // Where the picture lands inside `bounds` for a fit (cover crops, contain letterboxes).
    [[nodiscard]] static QRectF targetRect(const QSizeF& image, const QRectF& bounds, Fit fit);

signals:
    void sourceChanged();
    void radiusChanged();
    void fitChanged();
    void statusChanged();
    void policyChanged();
    void imageChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void reload();
    void setStatus(Status status);
    void decodeLocal(const QString& path);
    [[nodiscard]] QSize wantedPixels() const;
    void decodeAgainIfGrown();
    void fetch(const QUrl& url);
    void abortFetch();

    QString m_source;
    double m_radius = 0;
    Fit m_fit = Fit::Cover;
    Status m_status = Status::Null;
    QPointer<ImageSourcePolicy> m_policy;
    QUrl m_url;
    QImage m_image;
    QString m_localPath;           // the file or resource decoded, to decode again when the item grows
    QSize m_decodedFor;            // the device pixels the picture was scaled down for; invalid when it was not
    bool m_waitingForSize = false; // a local picture waits for the item's first size to decode
    QMetaObject::Connection m_waitingForFrame; // or for its window's first frame
    QPointer<QNetworkReply> m_reply;
    quint64 m_generation = 0;
};
