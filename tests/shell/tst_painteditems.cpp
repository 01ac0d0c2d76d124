// The C++-painted pieces: graph-paper lines, the blurred box shadow, the
// blurred backdrop's picture, tinted SVG icons, and where a picture lands for
// each fit.

#include "widgets/boxshadowitem.h"
#include "widgets/gaussianblur.h"
#include "widgets/graphpaperitem.h"
#include "widgets/roundedimageitem.h"
#include "widgets/svgiconitem.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

class TestPaintedItems : public QObject {
    Q_OBJECT

private slots:
    void gridLines_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        QTest::newRow("100 x 50 at 22") << QSizeF(100, 50) << 22.0 << QList<double>{0, 22, 44, 66, 88}
                                        << QList<double>{0, 22, 44};
        QTest::newRow("line on the far edge")
            << QSizeF(44, 22) << 22.0 << QList<double>{0, 22, 44} << QList<double>{0, 22};
        QTest::newRow("empty") << QSizeF(0, 0) << 22.0 << QList<double>{0} << QList<double>{0};
        QTest::newRow("no spacing") << QSizeF(10, 10) << 0.0 << QList<double>{} << QList<double>{};
    }
    void gridLines() {
        QFETCH(QSizeF, size);
        QFETCH(double, spacing);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        const GridLines lines = ::gridLines(size, spacing);
        QCOMPARE(lines.xs, xs);
        QCOMPARE(lines.ys, ys);
    }

    void graphPaperNotifiesOnlyOnChange() {
        GraphPaperItem paper;
        QSignalSpy changed(&paper, &GraphPaperItem::changed);
        paper.setSpacing(22);
        paper.setLineColor(QColor(1, 2, 3));
        paper.setLineColor(QColor(1, 2, 3));
        paper.setBackgroundColor(Qt::white);
        QCOMPARE(changed.count(), 2);
    }

    void graphPaperPixels() {
        GraphPaperItem paper;
        paper.setSize(QSizeF(100, 50));
        paper.setBackgroundColor(Qt::white);
        paper.setLineColor(Qt::black);
        paper.setLineWidth(1);
        QImage image(100, 50, QImage::Format_ARGB32);
        QPainter p(&image);
        paper.paint(&p);
        p.end();
        QVERIFY(qGray(image.pixel(22, 10)) < 200); // a vertical line
        QVERIFY(qGray(image.pixel(10, 44)) < 200); // a horizontal line
        QCOMPARE(image.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(99, 49), qRgb(255, 255, 255)); // no line at 110
    }

    void shadowIsSoftAroundTheBox() {
        const QImage s =
            BoxShadowItem::shadowImage(QSize(100, 64), 32, 18 * 0.57735 + 0.5, 40, QColor::fromRgba(0x553D4A1F));
        QCOMPARE(s.size(), QSize(180, 144));
        const int centre = qAlpha(s.pixel(90, 72));
        QVERIFY2(std::abs(centre - 0x55) <= 2, qPrintable(QString::number(centre)));
        QCOMPARE(qAlpha(s.pixel(0, 0)), 0);
        const int edge = qAlpha(s.pixel(40, 72)); // on the box's left edge: about half
        QVERIFY2(edge > 0x55 / 3 && edge < 0x55 * 2 / 3 + 2, qPrintable(QString::number(edge)));
    }

    // A backdrop's blur: edges extended keep a flat picture flat to its borders,
    // a sharp edge turns into a ramp symmetric about it, premultiplied colour
    // never exceeds its alpha, and nothing in gives nothing out.
    void backdropBlur() {
        QImage flat(40, 30, QImage::Format_ARGB32_Premultiplied);
        flat.fill(qRgba(200, 100, 50, 255));
        const QImage b = GaussianBlur::blurImage(flat, 9);
        QCOMPARE(b.size(), flat.size());
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)})
            QCOMPARE(b.pixel(p), flat.pixel(p));

        QImage half(80, 10, QImage::Format_ARGB32_Premultiplied);
        half.fill(Qt::black);
        for (int y = 0; y < 10; ++y)
            for (int x = 40; x < 80; ++x)
                half.setPixel(x, y, qRgb(255, 255, 255));
        const QImage r = GaussianBlur::blurImage(half, 6);
        QVERIFY(qRed(r.pixel(2, 5)) < 5 && qRed(r.pixel(77, 5)) > 250);
        for (int d = 1; d < 20; ++d) // 255 - left mirror equals right
            QVERIFY(std::abs(255 - qRed(r.pixel(40 - d, 5)) - qRed(r.pixel(39 + d, 5))) <= 2);
        QVERIFY(qRed(r.pixel(34, 5)) > 10); // the ramp reaches out a sigma

        QImage dot(21, 21, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        dot.setPixel(10, 10, qRgba(255, 255, 255, 255));
        const QImage d = GaussianBlur::blurImage(dot, 2, GaussianBlur::Edges::Transparent);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) {
                const QRgb p = d.pixel(x, y);
                QVERIFY(qRed(p) <= qAlpha(p) && qGreen(p) <= qAlpha(p) && qBlue(p) <= qAlpha(p));
            }
        QVERIFY(qAlpha(d.pixel(10, 10)) > qAlpha(d.pixel(12, 10)));
        QCOMPARE(qAlpha(d.pixel(12, 10)), qAlpha(d.pixel(8, 10)));

        QVERIFY(GaussianBlur::blurImage(QImage(), 18).isNull());
    }

    void svgTint() {
        const QImage tinted =
            SvgIconItem::render(QStringLiteral("assets/icons/today.svg"), QSize(22, 22), QColor::fromRgba(0xFF556B2F));
        if (tinted.isNull())
            QSKIP("icon asset missing");
        int painted = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) {
                const QRgb px = tinted.pixel(x, y);
                if (qAlpha(px) == 255) {
                    ++painted;
                    QCOMPARE(px, QRgb(0xFF556B2F));
                }
            }
        QVERIFY(painted > 20);
        QVERIFY(SvgIconItem::render(QStringLiteral("assets/icons/none.svg"), QSize(22, 22), Qt::red).isNull());
    }

    void fitPlacement() {
        const QRectF box(0, 0, 100, 50);
        QCOMPARE(RoundedImageItem::targetRect(QSizeF(200, 200), box, RoundedImageItem::Fit::Cover),
                 QRectF(0, -25, 100, 100));
        QCOMPARE(RoundedImageItem::targetRect(QSizeF(200, 200), box, RoundedImageItem::Fit::Contain),
                 QRectF(25, 0, 50, 50));
        QCOMPARE(RoundedImageItem::targetRect(QSizeF(200, 200), box, RoundedImageItem::Fit::Fill), box);
    }

    // A picture is held no larger than its item shows it, and never enlarged.
    void heldSize_data() {
        using Fit = RoundedImageItem::Fit;
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<RoundedImageItem::Fit>("fit");
        QTest::addColumn<QSize>("held");
        QTest::newRow("row picture, cover") << QSize(576, 576) << QSize(44, 44) << Fit::Cover << QSize(44, 44);
        QTest::newRow("wide box, cover fills the width")
            << QSize(576, 576) << QSize(200, 100) << Fit::Cover << QSize(200, 200);
        QTest::newRow("wide box, contain fits the height")
            << QSize(576, 576) << QSize(200, 100) << Fit::Contain << QSize(100, 100);
        QTest::newRow("photo keeps its shape") << QSize(4000, 3000) << QSize(300, 300) << Fit::Cover << QSize(400, 300);
        QTest::newRow("fill takes the box") << QSize(576, 576) << QSize(200, 100) << Fit::Fill << QSize(200, 100);
        QTest::newRow("larger box: as it is") << QSize(576, 576) << QSize(1152, 800) << Fit::Contain << QSize(576, 576);
        QTest::newRow("one side would grow: as it is")
            << QSize(576, 576) << QSize(600, 100) << Fit::Cover << QSize(576, 576);
        QTest::newRow("no size yet: as it is") << QSize(576, 576) << QSize(0, 0) << Fit::Cover << QSize(576, 576);
        QTest::newRow("a sliver keeps a pixel") << QSize(576, 10) << QSize(1, 1) << Fit::Contain << QSize(1, 1);
    }
    void heldSize() {
        QFETCH(QSize, image);
        QFETCH(QSize, wanted);
        QFETCH(RoundedImageItem::Fit, fit);
        QFETCH(QSize, held);
        QCOMPARE(RoundedImageItem::heldSize(image, wanted, fit), held);
    }
};

QTEST_MAIN(TestPaintedItems)
#include "tst_painteditems.moc"
