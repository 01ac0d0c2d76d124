// The C++-painted pieces: graph-paper lines, the blurred box shadow, the
// blurred backdrop's picture, tinted SVG icons, and where a picture lands for
// each fit.

#include "widgets/boxshadowitem.h"
#include "widgets/gaussianblur.h"
#include "widgets/graphpaperitem.h"
#include "widgets/roundedimageitem.h"
#include "widgets/svgiconitem.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

// Checks painting at two levels: the plain functions that compute lines, sizes, blurs and cut
// pieces are compared with worked numbers, and the items built on them are painted into an image
// or shown in a window and read back pixel by pixel. For shadows the reference is the blur of the
// whole box, which both the cut pieces and the grabbed window must match within a small rounding
// tolerance. The last test loads real files through an ImageSourcePolicy and waits for the item's
// status.
class TestPaintedItems : public QObject {
    Q_OBJECT

private slots:
    void gridLines_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        // Lines stand at the multiples of the spacing from 0 up to the size: 100 / 22 is 4.5, so
        // the last x is 4 * 22 = 88, and 50 / 22 is 2.3, so the last y is 44.
        QTest::newRow("100 x 50 at 22") << QSizeF(100, 50) << 22.0 << QList<double>{0, 22, 44, 66, 88}
                                        << QList<double>{0, 22, 44};
        QTest::newRow("line on the far edge")
            << QSizeF(44, 22) << 22.0 << QList<double>{0, 22, 44} << QList<double>{0, 22};
        // A size of zero still has the line at 0, which lies on its far edge too, while a spacing
        // of zero gives no lines at all.
        QTest::newRow("empty") << QSizeF(0, 0) << 22.0 << QList<double>{0} << QList<double>{0};
        QTest::newRow("no spacing") << QSizeF(10, 10) << 0.0 << QList<double>{} << QList<double>{};
    }
    void gridLines() {
        QFETCH(QSizeF, size);
        QFETCH(double, spacing);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        // The leading :: is needed because this test method has the same name and would hide the
        // free function.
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
        // Four setters run but two signals are expected. The repeated line colour is one silent
        // call, so one of the others must be setting a value the item already starts with.
        QCOMPARE(changed.count(), 2);
    }

    void graphPaperPixels() {
        GraphPaperItem paper;
        paper.setSize(QSizeF(100, 50));
        paper.setBackgroundColor(Qt::white);
        paper.setLineColor(Qt::black);
        paper.setLineWidth(1);
        // A new QImage has undefined pixels, so the white ones compared below must come from the
        // item filling its own background.
        QImage image(100, 50, QImage::Format_ARGB32);
        QPainter p(&image);
        paper.paint(&p);
        p.end();
        // The limit of 200 accepts a line that antialiasing spreads over two pixels at about half
        // ink as well as one that is fully black.
        QVERIFY(qGray(image.pixel(22, 10)) < 200); // a vertical line
        QVERIFY(qGray(image.pixel(10, 44)) < 200); // a horizontal line
        QCOMPARE(image.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(99, 49), qRgb(255, 255, 255)); // no line at 110
    }

    // The paper's lines are drawn one device pixel wide, carrying the ink of the
    // line width asked for.
    void hairlineInk_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<double>("alpha");
        // The alpha is scaled by the line's width in device pixels, at most 1: 0.6 * 1 leaves 0.3
        // of the original 0.5, while 0.6 * 2 = 1.2 is capped and keeps the full 0.5.
        QTest::newRow("thin line, 1x") << 0.6 << 1.0 << 0.5 * 0.6;
        QTest::newRow("thin line, 2x: a whole pixel") << 0.6 << 2.0 << 0.5;
        QTest::newRow("wide line") << 2.0 << 1.0 << 0.5;
        QTest::newRow("no width") << 0.0 << 1.0 << 0.0;
    }
    void hairlineInk() {
        QFETCH(double, width);
        QFETCH(double, dpr);
        QFETCH(double, alpha);
        const QColor ink = hairlineColor(QColor::fromRgbF(0.2f, 0.3f, 0.4f, 0.5f), width, dpr);
        QVERIFY2(std::abs(ink.alphaF() - alpha) < 0.01, qPrintable(QString::number(ink.alphaF())));
        // rgb() reports an opaque colour whatever the alpha is, so this compares the colour
        // channels alone.
        QCOMPARE(ink.rgb(), QColor::fromRgbF(0.2f, 0.3f, 0.4f).rgb());
    }

    void shadowIsSoftAroundTheBox() {
        const QImage s =
            BoxShadowItem::shadowImage(QSize(100, 64), 32, 18 * 0.57735 + 0.5, 40, QColor::fromRgba(0x553D4A1F));
        // The margin of 40 is added on each side: 100 + 80 by 64 + 80. The box therefore starts at
        // pixel 40,40 and has its centre at 90,72.
        QCOMPARE(s.size(), QSize(180, 144));
        const int centre = qAlpha(s.pixel(90, 72));
        QVERIFY2(std::abs(centre - 0x55) <= 2, qPrintable(QString::number(centre)));
        QCOMPARE(qAlpha(s.pixel(0, 0)), 0);
        const int edge = qAlpha(s.pixel(40, 72)); // on the box's left edge: about half
        // With 0x55 = 85 the accepted range is 29 to 57, around the half value of about 42. The
        // round ends of this box pull the edge a little below half.
        QVERIFY2(edge > 0x55 / 3 && edge < 0x55 * 2 / 3 + 2, qPrintable(QString::number(edge)));
    }

    // However it is cut, a box's shadow is the one its whole blur gives:
    // a large box is drawn from a small picture cut in nine.
    void shadowPieces_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<bool>("sliced");
        QTest::newRow("large card") << QSize(330, 220) << 24.0 << 28.0 << 10.0 << true;
        QTest::newRow("wide, low bar") << QSize(342, 64) << 32.0 << 18.0 << 6.0 << true;
        // Two radii of 28 use up the whole 56 pixels, so there is no straight stretch to shorten
        // and the box is pictured whole.
        QTest::newRow("small round button") << QSize(56, 56) << 28.0 << 8.0 << 4.0 << false;
        QTest::newRow("no blur") << QSize(200, 120) << 20.0 << 0.0 << 0.0 << true;
        QTest::newRow("square corners") << QSize(160, 90) << 0.0 << 12.0 << 4.0 << true;
    }
    void shadowPieces() {
        QFETCH(QSize, box);
        QFETCH(double, radius);
        QFETCH(double, blur);
        QFETCH(double, offsetY);
        QFETCH(bool, sliced);
        BoxShadowItem item;
        item.setBlurRadius(blur);
        item.setOffsetY(offsetY);
        // The margin is asked of an item carrying this row's blur and offset, so the pieces are
        // cut with the margin the item itself would use.
        const int m = item.margin();
        const double sigma = BoxShadowItem::sigmaFor(blur);
        const QColor color = QColor::fromRgba(0x29101820);
        const QSize pictured = BoxShadowItem::picturedBox(box, radius, sigma);
        // Being smaller on one side is enough to count as sliced; a low bar may have no height to
        // spare but plenty of width.
        QCOMPARE(pictured.width() < box.width() || pictured.height() < box.height(), sliced);
        const QImage picture = BoxShadowItem::shadowImage(pictured, radius, sigma, m, color);
        QImage drawn(box + QSize(2 * m, 2 * m), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            // Source mode copies each piece's pixels, alpha included, instead of blending them
            // with what is already in the image.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const BoxShadowItem::Piece& piece : BoxShadowItem::pieces(box, pictured, m))
                p.drawImage(piece.target, picture, piece.source);
        }
        const QImage whole = BoxShadowItem::shadowImage(box, radius, sigma, m, color);
        QCOMPARE(drawn.size(), whole.size());
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const int a = qAlpha(drawn.pixel(x, y));
                const int b = qAlpha(whole.pixel(x, y));
                // One level of difference is left for rounding. Alpha alone is compared, since the
                // shadow has a single colour and its shape is all in the alpha.
                QVERIFY2(std::abs(a - b) <= 1,
                         qPrintable(QStringLiteral("at %1,%2: %3 for %4").arg(x).arg(y).arg(a).arg(b)));
            }
    }

    // One look is blurred once, for every item and size that shows it.
    void shadowPictureIsShared() {
        const QColor color = QColor::fromRgba(0x1A000000);
        const double sigma = BoxShadowItem::sigmaFor(20);
        const QSize a = BoxShadowItem::picturedBox(QSize(300, 400), 20, sigma);
        const QSize b = BoxShadowItem::picturedBox(QSize(500, 260), 20, sigma);
        // Both boxes are long enough to be shortened on both sides, so what remains depends on the
        // radius and sigma and not on the box. That equal size is what lets them share a picture.
        QCOMPARE(a, b);
        const QImage first = BoxShadowItem::sharedShadow(a, 20, sigma, 44, color).result();
        const QImage second = BoxShadowItem::sharedShadow(b, 20, sigma, 44, color).result();
        QVERIFY(!first.isNull());
        // Equal cache keys mean that both images share the same pixel data; a second blur with
        // identical pixels would have a key of its own.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        const QImage other = BoxShadowItem::sharedShadow(a, 20, sigma, 44, QColor::fromRgba(0x1AFF0000)).result();
        QVERIFY(other.cacheKey() != first.cacheKey());
        // The picture holds premultiplied colour and pixel() returns it unconverted, so full red
        // at alpha 0x1A reads as 0x1A and not 0xFF.
        QCOMPARE(qRed(other.pixel(other.width() / 2, other.height() / 2)), 0x1A);
    }

    // On screen, the item draws the shadow at its offset, the same as the
    // whole blur laid over the window's background.
    void shadowOnScreen_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("blur");
        QTest::newRow("nine pieces") << QSize(260, 180) << 24.0 << 20.0;
        QTest::newRow("one piece") << QSize(56, 56) << 28.0 << 8.0;
        // A wide blur is pictured at half the pixels and drawn back at full size.
        QTest::newRow("wide blur") << QSize(200, 150) << 26.0 << 28.0;
    }
    void shadowOnScreen() {
        QFETCH(QSize, box);
        QFETCH(double, radius);
        QFETCH(double, blur);
        QQuickWindow window;
        window.resize(400, 320);
        window.setColor(Qt::white);
        auto* item = new BoxShadowItem(window.contentItem());
        item->setColor(QColor::fromRgba(0x66203040));
        item->setBlurRadius(blur);
        item->setRadius(radius);
        item->setOffsetY(6);
        // Read after the blur and offset are set, and used to size the item: its geometry covers
        // the box plus a margin on every side, not the box alone.
        const int m = item->margin();
        item->setPosition(QPointF(10, 10));
        item->setSize(QSizeF(box + QSize(2 * m, 2 * m)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage grabbed = window.grabWindow().convertToFormat(QImage::Format_RGB32);

        QImage expected(grabbed.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            // The item stands at 10,10 and its shadow is moved down by the offset of 6, so the
            // reference is laid at 10,16. These are picture pixels, which match item coordinates
            // at a device pixel ratio of 1.
            p.drawImage(QPointF(10, 10 + 6),
                        BoxShadowItem::shadowImage(box, radius, BoxShadowItem::sigmaFor(blur), m, item->color()));
        }
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = grabbed.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // The whole window is compared and not just the item's area, so a shadow painted
                // beyond its place counts as well. The largest difference of any channel is kept
                // and judged once after the loops.
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    // A shadow that changes its look while shown: its pieces move to the new
    // picture's texture while the old one, which only they held, is still alive,
    // and the next frame draws the new look.
    void shadowChangesLookWhileShown() {
        QQuickWindow window;
        window.resize(300, 240);
        window.setColor(Qt::white);
        auto* item = new BoxShadowItem(window.contentItem());
        // The colour is opaque, so deep inside the box the grabbed pixel is the shadow's colour
        // itself with no white mixed in.
        item->setColor(QColor::fromRgba(0xff1030a0));
        item->setBlurRadius(13);
        item->setRadius(17);
        const int m = item->margin();
        item->setPosition(QPointF(10, 10));
        item->setSize(QSizeF(200 + 2 * m, 120 + 2 * m));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The item's position plus the margin is the box's corner; half of 200 by 120 further on
        // is its middle, far from the blurred edges.
        const QPoint inside(10 + m + 100, 10 + m + 60);
        QCOMPARE(QColor(window.grabWindow().pixel(inside)).rgb(), QColor(0x1030a0).rgb());

        item->setColor(QColor::fromRgba(0xffa03010));
        // The new picture may take more than one frame to arrive, so the window is grabbed again
        // until the colour matches or the wait runs out.
        QTRY_COMPARE(QColor(window.grabWindow().pixel(inside)).rgb(), QColor(0xa03010).rgb());
    }

    // A backdrop's blur: edges extended keep a flat picture flat to its borders,
    // a sharp edge turns into a ramp symmetric about it, premultiplied colour
    // never exceeds its alpha, and nothing in gives nothing out.
    void backdropBlur() {
        QImage flat(40, 30, QImage::Format_ARGB32_Premultiplied);
        flat.fill(qRgba(200, 100, 50, 255));
        const QImage b = GaussianBlur::blurImage(flat, 9);
        QCOMPARE(b.size(), flat.size());
        // The two opposite corners matter most: if the outside counted as transparent, they would
        // come out fainter than the middle.
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)})
            QCOMPARE(b.pixel(p), flat.pixel(p));

        QImage half(80, 10, QImage::Format_ARGB32_Premultiplied);
        half.fill(Qt::black);
        for (int y = 0; y < 10; ++y)
            for (int x = 40; x < 80; ++x)
                half.setPixel(x, y, qRgb(255, 255, 255));
        const QImage r = GaussianBlur::blurImage(half, 6);
        QVERIFY(qRed(r.pixel(2, 5)) < 5 && qRed(r.pixel(77, 5)) > 250);
        // The edge lies between columns 39 and 40, so 40 - d and 39 + d are mirror images; d = 1
        // compares those two columns themselves.
        for (int d = 1; d < 20; ++d) // 255 - left mirror equals right
            QVERIFY(std::abs(255 - qRed(r.pixel(40 - d, 5)) - qRed(r.pixel(39 + d, 5))) <= 2);
        // Column 34 is 6 pixels, one sigma, from the edge, where a Gaussian ramp is at roughly 16
        // percent, about 40 of 255. The limit of 10 leaves room for an approximation but rules out
        // a blur that is far too narrow.
        QVERIFY(qRed(r.pixel(34, 5)) > 10); // the ramp reaches out a sigma

        QImage dot(21, 21, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        dot.setPixel(10, 10, qRgba(255, 255, 255, 255));
        // Edges::Transparent lets the picture fade into nothing outside, in contrast to the
        // extended edges of the two blurs above.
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
                // Pixels on the outline are partly covered and have a lower alpha, so the exact
                // colour is asked of the fully covered ones alone.
                if (qAlpha(px) == 255) {
                    ++painted;
                    QCOMPARE(px, QRgb(0xFF556B2F));
                }
            }
        // Without this count an icon drawn entirely transparent would pass the loop above, since
        // no pixel would have been compared.
        QVERIFY(painted > 20);
        QVERIFY(SvgIconItem::render(QStringLiteral("assets/icons/none.svg"), QSize(22, 22), Qt::red).isNull());
    }

    void fitPlacement() {
        const QRectF box(0, 0, 100, 50);
        // Cover takes the larger of 100 / 200 and 50 / 200, giving 100 x 100 centred at y = (50 -
        // 100) / 2 = -25. Contain takes the smaller, giving 50 x 50 centred at x = 25.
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
        // Cover scales by the larger of 300 / 4000 and 300 / 3000, which is 0.1, so the held
        // picture is 400 x 300 and reaches past the box sideways.
        QTest::newRow("photo keeps its shape") << QSize(4000, 3000) << QSize(300, 300) << Fit::Cover << QSize(400, 300);
        QTest::newRow("fill takes the box") << QSize(576, 576) << QSize(200, 100) << Fit::Fill << QSize(200, 100);
        QTest::newRow("larger box: as it is") << QSize(576, 576) << QSize(1152, 800) << Fit::Contain << QSize(576, 576);
        // Covering a width of 600 would need a scale of 600 / 576, above 1, so the picture stays
        // as it is although the box is much lower than it.
        QTest::newRow("one side would grow: as it is")
            << QSize(576, 576) << QSize(600, 100) << Fit::Cover << QSize(576, 576);
        QTest::newRow("no size yet: as it is") << QSize(576, 576) << QSize(0, 0) << Fit::Cover << QSize(576, 576);
        // Scaling by 1 / 576 leaves a height of 10 / 576, which would round to 0 and make an empty
        // picture; each side is kept at 1 or more.
        QTest::newRow("a sliver keeps a pixel") << QSize(576, 10) << QSize(1, 1) << Fit::Contain << QSize(1, 1);
    }
    void heldSize() {
        QFETCH(QSize, image);
        QFETCH(QSize, wanted);
        QFETCH(RoundedImageItem::Fit, fit);
        QFETCH(QSize, held);
        QCOMPARE(RoundedImageItem::heldSize(image, wanted, fit), held);
    }

    // A picture of the app's folders that is no regular file (a FIFO, a device
    // where an imported picture goes) fails to load instead of keeping a
    // decoder, and the end of the app with it, waiting for good.
    void aPictureThatIsNoFileFails_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("a picture") << "picture" << int(RoundedImageItem::Status::Ready);
        QTest::newRow("a FIFO") << "fifo" << int(RoundedImageItem::Status::Error);
        QTest::newRow("a device") << "device" << int(RoundedImageItem::Status::Error);
    }
    void aPictureThatIsNoFileFails() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        TempAppDirectories dirs;
        // The path lies inside the documents folder, so the policy has no reason to refuse its
        // place and an error has to come from what kind of file it is.
        const QString path = QDir(dirs.documentsPath()).filePath(QStringLiteral("imported_images/r1.jpg"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray native = QFile::encodeName(path);
        if (kind == u"picture") {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(path, "JPEG"));
        } else if (kind == u"fifo") {
            // Nothing opens the other end for writing, so an ordinary blocking open for reading
            // would wait here without end.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (!makeZeroDevice(path)) {
            QSKIP("no device nodes can be made here");
        }
        // componentComplete() is protected and is normally called by the QML engine; the local
        // type lets the test call it once the size, policy and source are set.
        struct Picture : RoundedImageItem {
            void complete() { componentComplete(); }
        } item;
        ImageSourcePolicy policy(dirs);
        item.setSize(QSizeF(40, 40));
        item.setPolicy(&policy);
        item.setSource(path);
        item.complete();
        // Loading may finish later, so the status is polled. A load stuck on the FIFO or device
        // would stay short of the expected status and fail when the wait runs out.
        QTRY_COMPARE(int(item.status()), status);
    }
};

QTEST_MAIN(TestPaintedItems)
#include "tst_painteditems.moc"
