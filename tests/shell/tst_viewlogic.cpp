// Decisions of the shared widgets: disabled pills, fallback letters, sheet
// snapping and staggered delays; and the exact animation curves.

#include "widgets/curves.h"
#include "widgets/uifunctions.h"

#include <QTest>

// Checks the small decisions behind the shared widgets as plain function calls: pill colours,
// placeholder letters, where a released sheet settles, label sizes and start delays. The
// table-driven tests take their rows from the matching _data slot. The curve tests sample easing
// curves across their range and compare them with a directly computed bezier, with Qt's named
// curve and with their own mirror image. No widget is created, so the results depend on the
// arguments alone.
class TestViewLogic : public QObject {
    Q_OBJECT

private slots:
    void disabledPillAlpha_data() {
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRgb>("pill");
        QTest::newRow("enabled keeps fill") << QRgb(0x80556B2F) << true << QRgb(0x80556B2F);
        // Colours are 0xAARRGGBB. Disabling sets alpha to 0x73, which is 115 of 255 or about 45 %,
        // and leaves red, green and blue alone.
        QTest::newRow("disabled opaque") << QRgb(0xFF556B2F) << false << QRgb(0x73556B2F);
        // The alpha is replaced, not multiplied: a fill at 0x20 also ends at 0x73, so it becomes
        // more opaque.
        QTest::newRow("disabled translucent") << QRgb(0x20556B2F) << false << QRgb(0x73556B2F);
    }
    void disabledPillAlpha() {
        QFETCH(QRgb, fill);
        QFETCH(bool, enabled);
        QFETCH(QRgb, pill);
        // fromRgba keeps the alpha byte; building a QColor straight from a QRgb would make it
        // opaque and spoil the translucent rows.
        QCOMPARE(UiFunctions::buttonPillColor(QColor::fromRgba(fill), enabled).rgba(), pill);
    }

    void fallbackLetterSize() {
        // The letter is 40 % of the given size: 72 * 0.4 = 28.8.
        QCOMPARE(UiFunctions::fallbackLetterSize(72), 28.8);
        // NaN and zero give no usable size, so both must yield the fixed 17.6.
        QCOMPARE(UiFunctions::fallbackLetterSize(qQNaN()), 17.6);
        QCOMPARE(UiFunctions::fallbackLetterSize(0), 17.6);
    }

    void avatarLetter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("empty") << ""
                               << "·";
        QTest::newRow("word") << "tomato"
                              << "T";
        QTest::newRow("slug") << "red-onion"
                              << "R";
        QTest::newRow("accent") << "épinard"
                                << "É";
        // The accent is a separate code point here. Letter and mark must be taken together, and
        // the mark must survive upper-casing.
        QTest::newRow("combining mark") << QStringLiteral("e\u0301clair") << QStringLiteral("E\u0301");
        // This character takes two UTF-16 units, so cutting after one QChar would leave half a
        // surrogate pair.
        QTest::newRow("emoji") << QStringLiteral("\U0001F345 tomato") << QStringLiteral("\U0001F345");
    }
    void avatarLetter() {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QCOMPARE(UiFunctions::avatarLetter(name), letter);
    }

    // A recipe's initial keeps the name's own case and stays empty without a name.
    void recipeInitial_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("word") << "chili"
                              << "c";
        QTest::newRow("accent") << "épinard"
                                << "é";
        QTest::newRow("emoji") << QStringLiteral("\U0001F345 soup") << QStringLiteral("\U0001F345");
    }
    void recipeInitial() {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(UiFunctions::recipeInitial(name), initial);
    }

    void sheetSnap_data() {
        // Extents and sizes use the same scale, a positive velocity moves the sheet up, and target
        // 0.0 means it closes.
        QTest::addColumn<double>("extent");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<double>("target");
        const QList<double> two{0.5, 0.9};
        // Without velocity the nearest size wins: 0.6 is 0.1 away from 0.5 but 0.3 away from 0.9.
        QTest::newRow("nearest low") << 0.6 << 0.0 << two << 0.5;
        QTest::newRow("nearest high") << 0.8 << 0.0 << two << 0.9;
        QTest::newRow("unsorted sizes") << 0.8 << 0.0 << QList<double>{0.9, 0.5} << 0.9;
        // A fling overrides distance: 0.55 lies nearest 0.5, yet the next size upward is chosen.
        QTest::newRow("fling up") << 0.55 << 2.0 << two << 0.9;
        QTest::newRow("fling up at top") << 0.9 << 2.0 << two << 0.9;
        QTest::newRow("fling down") << 0.85 << -2.0 << two << 0.5;
        // No smaller size is left below 0.5, so a downward fling closes the sheet.
        QTest::newRow("fling down at bottom closes") << 0.5 << -2.0 << two << 0.0;
        // The limit is half the smallest size, here 0.25: 0.2 closes, while 0.26 in the next row
        // returns to 0.5.
        QTest::newRow("dropped below half closes") << 0.2 << 0.0 << two << 0.0;
        QTest::newRow("just above half stays") << 0.26 << 0.0 << two << 0.5;
        QTest::newRow("content sheet") << 0.3 << 0.0 << QList<double>{0.4} << 0.4;
    }
    void sheetSnap() {
        QFETCH(double, extent);
        QFETCH(double, velocity);
        QFETCH(QList<double>, sizes);
        QFETCH(double, target);
        QCOMPARE(UiFunctions::sheetSnap(extent, velocity, sizes), target);
    }

    // A button's label shrinks to its room in whole pixels, down to 65 %.
    void fittingFontSize_data() {
        QTest::addColumn<double>("natural");
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("size");
        QTest::newRow("fits") << 80.0 << 83.0 << 14.0;
        QTest::newRow("exactly") << 83.0 << 83.0 << 14.0;
        // 14 * 83 / 88 is about 13.2, cut to 13 so that the label still fits.
        QTest::newRow("a little too wide: rounded down") << 88.0 << 83.0 << 13.0;
        // Scaling alone would give 4.2; the floor is 14 * 0.65 = 9.1, cut to 9.
        QTest::newRow("far too wide: the floor") << 200.0 << 60.0 << 9.0;
        QTest::newRow("no room") << 80.0 << -5.0 << 9.0;
        // A label without width keeps its full size, even though the room is zero too.
        QTest::newRow("nothing to fit") << 0.0 << 0.0 << 14.0;
    }
    void fittingFontSize() {
        QFETCH(double, natural);
        QFETCH(double, room);
        QFETCH(double, size);
        QCOMPARE(UiFunctions::fittingFontSize(14, natural, room), size);
    }

    void stagger() {
        QCOMPARE(UiFunctions::staggerDelay(0, 100, 60), 100);
        // Base plus index times step: 100 + 3 * 60 = 280. A negative index counts as 0, so -1
        // gives 100 and not 40.
        QCOMPARE(UiFunctions::staggerDelay(3, 100, 60), 280);
        QCOMPARE(UiFunctions::staggerDelay(-1, 100, 60), 100);
    }

    // Qt's own OutCubic differs from the cubic-bezier the views use; ours must match the bezier.
    void curvesAreTheExactCubics_data() {
        QTest::addColumn<QEasingCurve>("curve");
        // The two control points in the order x1, y1, x2, y2; the end points are fixed at (0, 0)
        // and (1, 1).
        QTest::addColumn<QList<double>>("points");
        QTest::newRow("easeOutCubic") << Curve::easeOutCubic() << QList<double>{0.215, 0.61, 0.355, 1.0};
        QTest::newRow("easeInCubic") << Curve::easeInCubic() << QList<double>{0.55, 0.055, 0.675, 0.19};
        QTest::newRow("linearToEaseOut") << Curve::linearToEaseOut() << QList<double>{0.35, 0.91, 0.33, 0.97};
    }
    void curvesAreTheExactCubics() {
        QFETCH(QEasingCurve, curve);
        QFETCH(QList<double>, points);
        // The curve is solved numerically, so inner samples get a tolerance of 0.002; QCOMPARE
        // would be far too strict for them.
        for (double x = 0.05; x < 1.0; x += 0.05) {
            const double expected = Curve::cubicAt(points[0], points[1], points[2], points[3], x);
            QVERIFY2(std::abs(curve.valueForProgress(x) - expected) < 2e-3,
                     qPrintable(QStringLiteral("at %1: %2 vs %3").arg(x).arg(curve.valueForProgress(x)).arg(expected)));
        }
        // The ends are compared without that tolerance, so an animation starts and finishes
        // exactly on its values.
        QCOMPARE(curve.valueForProgress(0.0), 0.0);
        QCOMPARE(curve.valueForProgress(1.0), 1.0);
    }

    void namedCurveIsNotTheBezier() {
        // Guards the reason the curves exist: at 0.3 the two differ visibly.
        const double bezier = Curve::easeOutCubic().valueForProgress(0.3);
        // Qt's formula 1 - (1 - x)^3 gives 0.657 at 0.3, while the bezier gives about 0.68.
        const double named = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.3);
        QVERIFY(std::abs(bezier - named) > 0.01);
    }

    // Flipping turns the curve half a turn about its centre: f(x) = 1 - c(1 - x), so at 0.1 it
    // must equal 1 - c(0.9).
    void flippedPlaysBackwards() {
        const QEasingCurve c = Curve::easeOutCubic();
        const QEasingCurve f = Curve::flipped(c);
        for (double x = 0.1; x < 1.0; x += 0.1)
            QVERIFY(std::abs(f.valueForProgress(x) - (1 - c.valueForProgress(1 - x))) < 2e-3);
        // Flipping the standard route's reverse curve gives its forward curve.
        const QEasingCurve g = Curve::flipped(Curve::easeInToLinear());
        for (double x = 0.1; x < 1.0; x += 0.1)
            QVERIFY(std::abs(g.valueForProgress(x) - Curve::linearToEaseOut().valueForProgress(x)) < 2e-3);
    }
};

QTEST_GUILESS_MAIN(TestViewLogic)
#include "tst_viewlogic.moc"
