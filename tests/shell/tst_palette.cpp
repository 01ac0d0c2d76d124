// The built-in palette and theme: every role's value, the blend between two
// palettes, and the fifteen text styles built from a palette.

#include "theme/apppalette.h"
#include "theme/apptheme.h"
#include "theme/themecontroller.h"

#include <QSignalSpy>
#include <QTest>

// Checks theme values against literals, going through the same property lookup by name that QML
// uses. The data-driven tests take one row per colour role or text style, look the name up on the
// palette gadget or on a ThemeController, and compare the result with the row. The blend tests mix
// two palettes at the ends, in the middle and with unusable input. The last test swaps the
// controller's palette and watches its change signal along with the values derived from it. Each
// test builds its own palettes and controller, so none depends on another having run.
class TestPalette : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with linenRoles() by the _data suffix and runs that slot once for each
    // row.
    void linenRoles_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QRgb>("argb");
        const std::pair<const char*, QRgb> rows[] = {
            {"background", 0xFFF5F1E8}, {"surface", 0xFFFBF7EE},  {"surfaceMuted", 0xFFEFE9DB},
            {"card", 0xFFFFFFFF},       {"primary", 0xFF556B2F},  {"primaryDeep", 0xFF3D4A1F},
            {"onPrimary", 0xFFF5F1E8},  {"accent", 0xFFC77B3F},   {"onAccent", 0xFFFBF7EE},
            {"ink", 0xFF2A2E22},        {"inkSoft", 0xFF5A5F4F},  {"inkMuted", 0xFF8D8F7F},
            {"line", 0xFFE3DCC9},       {"lineSoft", 0xFFE8E4D4}, {"paper", 0xFFFFFDF7},
            {"shadow", 0x553D4A1F},     {"fresh", 0xFF7E9A4A},    {"success", 0xFF6B8E3D},
            {"warning", 0xFFD2833A},    {"danger", 0xFFE87848},   {"laneOven", 0xFFC77B3F},
            {"laneStove", 0xFF556B2F},  {"lanePrep", 0xFF8BA55F}, {"laneRest", 0xFFB9A986},
            {"highlight", 0xFFC6D200},
        };
        // Ties the table to the role count, so a role added without a row stops the build. Only
        // the number is checked: a repeated name would still pass here.
        static_assert(std::size(rows) == AppPalette::roleCount);
        for (const auto& [role, argb] : rows)
            QTest::newRow(role) << QString::fromLatin1(role) << argb;
    }
    // Read through the meta-object, as QML reads them.
    void linenRoles() {
        QFETCH(QString, role);
        QFETCH(QRgb, argb);
        const AppPalette p = AppPalette::linen();
        const int index = AppPalette::staticMetaObject.indexOfProperty(role.toLatin1().constData());
        // indexOfProperty() gives -1 for an unknown name. QVERIFY leaves the slot at that point,
        // before the index is used.
        QVERIFY(index >= 0);
        const QColor c = AppPalette::staticMetaObject.property(index).readOnGadget(&p).value<QColor>();
        // rgba() keeps the alpha byte, which rgb() would force to 255; "shadow", with alpha 0x55,
        // needs it.
        QCOMPARE(c.rgba(), argb);
    }

    void linenIsNamedAndLight() {
        QCOMPARE(AppPalette::linen().name, QStringLiteral("Linen"));
        QCOMPARE(AppPalette::linen().brightness, AppPalette::Brightness::Light);
    }

    void lerpEnds() {
        const AppPalette a = AppPalette::linen();
        AppPalette b;
        b.name = QStringLiteral("Night");
        b.brightness = AppPalette::Brightness::Dark;
        // roles() yields pointers to members, so one loop reaches every listed colour. The shared
        // value is half transparent, which makes the ends test alpha as well.
        for (const auto role : AppPalette::roles())
            b.*role = QColor::fromRgba(0x80102030);

        const AppPalette at0 = a.lerp(QVariant::fromValue(b), 0.0);
        const AppPalette at1 = a.lerp(QVariant::fromValue(b), 1.0);
        for (const auto role : AppPalette::roles()) {
            QCOMPARE((at0.*role).rgba(), (a.*role).rgba());
            QCOMPARE((at1.*role).rgba(), (b.*role).rgba());
        }
        // Name and brightness are not blended: even at 1.0, where the listed colours are all b's,
        // the result is still "Linen" and Light.
        for (const AppPalette& p : {at0, at1}) {
            QCOMPARE(p.name, QStringLiteral("Linen"));
            QCOMPARE(p.brightness, AppPalette::Brightness::Light);
        }
    }

    void lerpMiddleCutsEachChannel() {
        // primary 0xFF556B2F towards 0x80102030 at 0.5: each channel a + (b - a) / 2, cut toward zero.
        AppPalette b = AppPalette::linen();
        b.primary = QColor::fromRgba(0x80102030);
        const QColor mid = AppPalette::linen().lerp(b, 0.5).primary;
        QCOMPARE(mid.alpha(), 191); // 255 - 127.5
        // The cut falls on the sum, not on the step: 85 - 34.5 = 50.5 gives 50, while cutting the
        // step to -34 first would give 51.
        QCOMPARE(mid.red(), 50);    // 85 - 34.5
        QCOMPARE(mid.green(), 69);  // 107 - 37.5
        QCOMPARE(mid.blue(), 47);   // 47 + 0.5
    }

    void lerpWithAnotherKindKeepsThisPalette() {
        AppPalette mine = AppPalette::linen();
        mine.name = QStringLiteral("Mine");
        // A variant holding another type and an empty one both return the palette unchanged. The
        // position 0.7 is away from 0, so a blend with some fallback palette could show up.
        QCOMPARE(mine.lerp(QVariant(QStringLiteral("not a palette")), 0.7), mine);
        QCOMPARE(mine.lerp(QVariant(), 0.7), mine);
    }

    void textStyles_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("display");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QRgb>("color");
        const QRgb ink = 0xFF2A2E22;
        // Values must match their column's type exactly, hence 56.0 rather than 56 for a double
        // column; Qt Test checks this at run time.
        QTest::newRow("displayLarge") << "displayLarge" << true << 56.0 << 500 << 1.05 << -0.5 << ink;
        QTest::newRow("displayMedium") << "displayMedium" << true << 44.0 << 500 << 1.08 << -0.5 << ink;
        QTest::newRow("displaySmall") << "displaySmall" << true << 34.0 << 500 << 1.1 << -0.5 << ink;
        QTest::newRow("headlineLarge") << "headlineLarge" << true << 28.0 << 500 << 1.15 << -0.5 << ink;
        QTest::newRow("headlineMedium") << "headlineMedium" << true << 22.0 << 500 << 1.2 << -0.5 << ink;
        QTest::newRow("headlineSmall") << "headlineSmall" << true << 18.0 << 500 << 1.25 << -0.5 << ink;
        QTest::newRow("titleLarge") << "titleLarge" << false << 17.0 << 600 << 0.0 << 0.0 << ink;
        QTest::newRow("titleMedium") << "titleMedium" << false << 15.0 << 600 << 0.0 << 0.0 << ink;
        QTest::newRow("titleSmall") << "titleSmall" << false << 13.0 << 600 << 0.0 << 0.0 << ink;
        QTest::newRow("bodyLarge") << "bodyLarge" << false << 16.0 << 400 << 1.45 << 0.0 << ink;
        QTest::newRow("bodyMedium") << "bodyMedium" << false << 14.0 << 400 << 1.45 << 0.0 << ink;
        // The one style drawn in inkSoft instead of ink.
        QTest::newRow("bodySmall") << "bodySmall" << false << 12.0 << 400 << 1.4 << 0.0 << QRgb(0xFF5A5F4F);
        QTest::newRow("labelLarge") << "labelLarge" << false << 14.0 << 600 << 0.0 << 0.0 << ink;
        QTest::newRow("labelMedium") << "labelMedium" << false << 12.0 << 600 << 0.0 << 0.0 << ink;
        QTest::newRow("labelSmall") << "labelSmall" << false << 11.0 << 600 << 0.0 << 0.8 << ink;
    }
    void textStyles() {
        QFETCH(QString, style);
        QFETCH(bool, display);
        QFETCH(double, size);
        QFETCH(int, weight);
        QFETCH(double, height);
        QFETCH(double, spacing);
        QFETCH(QRgb, color);
        // Two different face names reveal a style that takes the wrong family. No palette is set,
        // so the expected colours also pin the one the controller starts with.
        ThemeController theme(FontFamilies{QStringLiteral("Serif Face"), QStringLiteral("Sans Face"), {}});
        // An unknown property name gives an invalid variant, and value() then returns a
        // default-built style rather than an error, so a misspelt row shows up only in the
        // comparisons below.
        const AppTextStyle s = theme.property(style.toLatin1().constData()).value<AppTextStyle>();
        QCOMPARE(s.family, display ? QStringLiteral("Serif Face") : QStringLiteral("Sans Face"));
        QCOMPARE(s.pixelSize, size);
        QCOMPARE(s.weight, weight);
        QCOMPARE(s.height, height);
        QCOMPARE(s.letterSpacing, spacing);
        QCOMPARE(s.color.rgba(), color);
        QCOMPARE(s.font().weight(), QFont::Weight(weight));
        // QFont::family() returns the family asked for, not the one matched, so these invented
        // faces need not be installed.
        QCOMPARE(s.font().family(), s.family);
    }

    void themeFollowsPalette() {
        ThemeController theme(FontFamilies{QStringLiteral("S"), QStringLiteral("T"), {}});
        // The spy has to exist before the first setPalette(), or a needless signal there would go
        // uncounted.
        QSignalSpy changed(&theme, &ThemeController::changed);
        theme.setPalette(AppPalette::linen());
        QCOMPARE(changed.count(), 0); // same value: no notification

        AppPalette other = AppPalette::linen();
        other.ink = QColor::fromRgba(0xFF000000);
        other.line = QColor::fromRgba(0xFF111111);
        theme.setPalette(other);
        // Two roles differ but one signal is sent: the palette is replaced as a whole. The spy's
        // count is cumulative, starting from the 0 checked above.
        QCOMPARE(changed.count(), 1);
        // Styles and divider colour must follow the new palette, not keep what was built from the
        // first.
        QCOMPARE(theme.bodyLarge().color, other.ink);
        QCOMPARE(theme.dividerColor(), other.line);
        QCOMPARE(theme.iconSize(), 22.0);
    }
};

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
