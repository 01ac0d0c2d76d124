// Every icon code point the views use maps to a glyph of the same name in the
// bundled Material icon font, and that glyph exists in the font.

#include "widgets/materialicons.h"

#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Walks the whole MaterialIconMap and holds it against two outside sources, the bundled font file
// and an installed stylesheet, skipping a check whose source cannot be opened. The remaining tests
// need neither: they look at the map's own keys and at a few known lookups.
class TestMaterialIcons : public QObject {
    Q_OBJECT

private slots:
    void glyphsExistInTheBundledFont() {
        QRawFont font(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf"), 24);
        if (!font.isValid())
            QSKIP("the Material icon font is not bundled (run scripts/setup.sh)");
        for (const MaterialGlyph& g : MaterialIconMap::all())
            QVERIFY2(font.supportsCharacter(char32_t(g.fontCodePoint)), g.name);
    }

    // The font's own name table (its stylesheet variables) agrees with the map.
    void namesMatchTheFontsCodePoints() {
        QFile scss(QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
        if (!scss.open(QIODevice::ReadOnly))
            QSKIP("the font's name table is not installed");
        const QString text = QString::fromUtf8(scss.readAll());
        for (const MaterialGlyph& g : MaterialIconMap::all()) {
            // The quotes around the name keep "add" from matching inside a longer name. An entry
            // such as "add": e145 captures e145, which is read as hexadecimal 0xE145 below.
            const QRegularExpression re(QStringLiteral("\"%1\": ([0-9a-f]+)").arg(QLatin1String(g.name)));
            const auto m = re.match(text);
            QVERIFY2(m.hasMatch(), g.name);
            QCOMPARE(m.captured(1).toUInt(nullptr, 16), g.fontCodePoint);
        }
    }

    void eachViewCodePointOnce() {
        QSet<uint> seen;
        for (const MaterialGlyph& g : MaterialIconMap::all()) {
            // Lookups go by the view's code point, so a second entry with the same key would make
            // the answer ambiguous. Two keys may still share one glyph.
            QVERIFY2(!seen.contains(g.viewCodePoint), qPrintable(QString::number(g.viewCodePoint, 16)));
            seen.insert(g.viewCodePoint);
        }
    }

    void shellIcons() {
        QCOMPARE(QString::fromLatin1(MaterialIconMap::find(0xF86B)->name), QStringLiteral("local_fire_department"));
        QCOMPARE(QString::fromLatin1(MaterialIconMap::find(0xF537)->name), QStringLiteral("add"));
        // This key is above 0xFFFF, so it does not fit in a single QChar and has to be handled as
        // a full code point.
        QCOMPARE(QString::fromLatin1(MaterialIconMap::find(0xF0107)->name), QStringLiteral("restaurant"));
        QCOMPARE(MaterialIconMap::glyphText(0xF537), QString(QChar(0xE145)));
    }

    void unknownCodePointDrawsNothing() {
        // The expected warning is registered before the call that prints it, with the code point
        // in hexadecimal; the test also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "[icons] no glyph for code point 1234");
        QVERIFY(MaterialIconMap::glyphText(0x1234).isEmpty());
    }
};

QTEST_MAIN(TestMaterialIcons)
#include "tst_materialicons.moc"
