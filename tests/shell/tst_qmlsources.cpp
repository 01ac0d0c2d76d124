// Checks over the app's QML sources: text from data is never read as markup,
// every bundled file that the code names exists, and sheets keep one shape.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestQmlSources : public QObject {
    Q_OBJECT

    QString m_root;

    QStringList files(const QStringList& patterns) const {
        QStringList out;
        QDirIterator it(m_root + "/app", patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }
    static QString read(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void initTestCase() {
        m_root = qEnvironmentVariable("LARDERLY_SOURCE_DIR");
        QVERIFY2(!m_root.isEmpty(), "LARDERLY_SOURCE_DIR not set");
    }

    // Text items are AppText (plain text always); a bare Text or Label must set plain text itself. The one
    // exception is styled runs, which C++ builds from HTML-escaped data (a `runs` value, bound as rich text).
    void textIsPlain() {
        const QRegularExpression markup(QStringLiteral("Text\\.(RichText|StyledText|MarkdownText|AutoText)"));
        const QRegularExpression runs(
            QStringLiteral("textFormat:\\s*Text\\.RichText\\s*\\n\\s*text:\\s*[\\w.]*\\bruns\\s*\\n"));
        const QRegularExpression bare(QStringLiteral("(^|[^\\w.])(Text|Label|TextEdit)\\s*\\{"));
        const QRegularExpression plain(QStringLiteral("textFormat:\\s*Text\\.PlainText"));
        for (const QString& path : files({QStringLiteral("*.qml")})) {
            const QString text = read(path);
            const auto count = [&text](const QRegularExpression& re) {
                int n = 0;
                for (auto it = re.globalMatch(text); it.hasNext(); it.next())
                    ++n;
                return n;
            };
            QVERIFY2(count(markup) <= count(runs), qPrintable(path + ": markup text format"));
            QVERIFY2(count(bare) <= count(plain) + count(runs),
                     qPrintable(path + ": a Text or Label without textFormat: Text.PlainText (use AppText)"));
        }
    }

    // A sheet starts with SheetHeader, leaves its background (colour, rounded
    // corners) to the frame, and is opened by a named Navigator function only.
    void sheetsShareOneShape() {
        const QRegularExpression ownBackground(QStringLiteral("anchors\\.bottomMargin:\\s*-"));
        const QRegularExpression opensSheet(
            QStringLiteral("\\bshowModalBottomSheet\\s*\\(|\\bsheetHost\\.open\\s*\\("));
        int sheets = 0;
        for (const QString& path : files({QStringLiteral("*.qml")})) {
            const QString text = read(path);
            if (path.endsWith(QLatin1String("Sheet.qml")) && path.contains(QLatin1String("/screens/"))) {
                ++sheets;
                QVERIFY2(text.contains(QLatin1String("SheetHeader {")),
                         qPrintable(path + ": a sheet without SheetHeader"));
                QVERIFY2(
                    !text.contains(ownBackground),
                    qPrintable(path +
                               ": a sheet paints its own background (use the frame's topRadius and backgroundColor)"));
            }
            if (!path.endsWith(QLatin1String("/widgets/Navigator.qml")))
                QVERIFY2(!text.contains(opensSheet),
                         qPrintable(path + ": a sheet opened outside Navigator (add a named show...Sheet function)"));
        }
        QVERIFY2(sheets > 0, "no sheet found under app/screens");
    }

    void namedAssetsExist() {
        const QRegularExpression asset(QStringLiteral("\"(assets/(?:icons|fonts|data)/[\\w./-]+)\""));
        int checked = 0;
        for (const QString& path : files({QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            const QString text = read(path);
            for (auto it = asset.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(QFile::exists(m_root + '/' + name), qPrintable(path + " names a missing asset: " + name));
                ++checked;
            }
        }
        QVERIFY(checked >= 5); // the tab icons at least
    }
};

QTEST_GUILESS_MAIN(TestQmlSources)
#include "tst_qmlsources.moc"
