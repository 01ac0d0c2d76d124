// A bundled face under a family name of its own: the renamed font reads back
// under the new name (for the toolkit and for the font database), keeps its
// glyphs, and input that is not a font, or a name that cannot be written, gives
// nothing instead of a broken font. The icon font is registered that way, so
// the system's copy of the same face is never what an icon is drawn with.

#include "theme/appfonts.h"
#include "theme/fontfamilyname.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

namespace {
QByteArray bundled(const char* name) {
    QFile file(QStringLiteral(":/assets/fonts/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestFontFamilyName : public QObject {
    Q_OBJECT

private slots:
    void renamedFontReadsBackUnderTheNewName_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<char32_t>("glyph"); // a character the face draws
        QTest::newRow("TrueType icons") << bundled("MaterialIcons-Regular.ttf") << "Material Icons Larderly"
                                        << char32_t(0xE88A); // "home"
        QTest::newRow("OpenType text") << bundled("Inter-Regular.otf") << "Inter Copy" << char32_t('g');
    }
    void renamedFontReadsBackUnderTheNewName() {
        QFETCH(QByteArray, font);
        QFETCH(QString, family);
        QFETCH(char32_t, glyph);
        QVERIFY(!font.isEmpty());
        const QByteArray own = FontFamilyName::renamed(font, family);
        QVERIFY(!own.isEmpty());

        const QRawFont raw(own, 16);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), family);
        QVERIFY(raw.supportsCharacter(glyph));
        const QRawFont original(font, 16);
        QCOMPARE(raw.glyphIndexesForString(QString::fromUcs4(&glyph, 1)),
                 original.glyphIndexesForString(QString::fromUcs4(&glyph, 1)));

        const int id = QFontDatabase::addApplicationFontFromData(own);
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
        QFontDatabase::removeApplicationFont(id);
    }

    void unusableInputGivesNothing_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("family");
        const QByteArray icons = bundled("MaterialIcons-Regular.ttf");
        QTest::newRow("empty data") << QByteArray() << "Any";
        QTest::newRow("not a font") << QByteArray("<html>not a font at all</html>") << "Any";
        QTest::newRow("cut inside the table directory") << icons.left(40) << "Any";
        // The icon font's name table takes bytes 556 to 933.
        QTest::newRow("cut inside the name table") << icons.left(700) << "Any";
        QTest::newRow("empty name") << icons << "";
        QTest::newRow("name beyond ASCII") << icons << QStringLiteral("Ic\u00F4nes");
    }
    void unusableInputGivesNothing() {
        QFETCH(QByteArray, font);
        QFETCH(QString, family);
        QVERIFY(FontFamilyName::renamed(font, family).isEmpty());
    }

    // Asked for by the family start-up answers, the icon face is the bundled
    // one: no other font answers to that name.
    void iconFamilyIsTheBundledFaceAlone() {
        const FontFamilies families = AppFonts::registerBundled();
        QVERIFY(families.icons.startsWith(QLatin1String("Material Icons")));
        QVERIFY(families.icons != QLatin1String("Material Icons"));
        QCOMPARE(QFontDatabase::families().count(families.icons), 1);
        const QRawFont drawn = QRawFont::fromFont(QFont(families.icons));
        QCOMPARE(drawn.familyName(), families.icons);
        QVERIFY(drawn.supportsCharacter(char32_t(0xE88A)));
    }

    // Text given no style is laid out in the text face, not in whatever the
    // system's sans-serif face is.
    void unstyledTextIsTheTextFace() {
        const FontFamilies families = AppFonts::registerBundled();
        AppFonts::makeTextTheDefault(families);
        QCOMPARE(QFontInfo(QFont()).family(), families.text);
        QCOMPARE(QRawFont::fromFont(QFont()).familyName(), families.text);
    }
};

QTEST_MAIN(TestFontFamilyName)
#include "tst_fontfamilyname.moc"
