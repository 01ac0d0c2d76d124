// Checks over the app's QML sources: text from data is never read as markup,
// every bundled file that the code names exists, sheets keep one shape, and a
// MouseArea is never a mere shield.

#include "sourcefiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestQmlSources : public QObject {
    Q_OBJECT

    static QStringList files(const QStringList& patterns) {
        return SourceFiles::below(QStringLiteral("app"), patterns);
    }
    static QString read(const QString& path) { return SourceFiles::read(path); }

private slots:
    void initTestCase() { QVERIFY2(!SourceFiles::root().isEmpty(), "LARDERLY_SOURCE_DIR not set"); }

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

    // A sheet that acts on the page below it holds that page's view model by one
    // name, `opener`, in its own properties and in its view model's inputs
    // alike, so a reader of any sheet knows what the name means.
    void sheetsNameTheirOpener() {
        const QRegularExpression viewModelProperty(QStringLiteral("\\bproperty\\s+\\w+ViewModel\\s+(\\w+)"));
        const QRegularExpression ownViewModel(QStringLiteral("^\\s*(\\w+ViewModel)\\s*\\{"),
                                              QRegularExpression::MultilineOption);
        const QRegularExpression viewModelInput(QStringLiteral("Q_PROPERTY\\(\\w+ViewModel\\s*\\*\\s*(\\w+)"));
        int openers = 0;
        for (const QString& path : files({QStringLiteral("*Sheet.qml")})) {
            const QString text = read(path);
            QStringList names;
            for (auto it = viewModelProperty.globalMatch(text); it.hasNext();)
                names << it.next().captured(1);
            for (auto it = ownViewModel.globalMatch(text); it.hasNext();) {
                const QString header = it.next().captured(1).toLower() + QStringLiteral(".h");
                for (const QString& found : files({header}))
                    for (auto input = viewModelInput.globalMatch(read(found)); input.hasNext();)
                        names << input.next().captured(1);
            }
            for (const QString& name : names) {
                QVERIFY2(name == QLatin1String("opener"),
                         qPrintable(path + ": the opening page's view model is called `" + name +
                                    "`; sheets call it `opener`"));
                ++openers;
            }
        }
        QVERIFY(openers >= 5);
    }

    // A MouseArea that handles nothing only keeps input off what lies below: that
    // is TouchBlocker's job, which puts no control on the accessibility bus and
    // takes touches and wheel turns as well.
    void mouseAreasHandleSomething() {
        const QRegularExpression start(QStringLiteral("\\bMouseArea\\s*\\{"));
        const QRegularExpression handler(QStringLiteral("\\bon[A-Z]\\w*\\s*:|acceptedButtons:\\s*Qt\\.NoButton"));
        int areas = 0;
        for (const QString& path : files({QStringLiteral("*.qml")})) {
            const QString text = read(path);
            for (auto it = start.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                qsizetype end = m.capturedEnd();
                for (int depth = 1; depth > 0 && end < text.size(); ++end)
                    depth += text[end] == QLatin1Char('{') ? 1 : text[end] == QLatin1Char('}') ? -1 : 0;
                const QString block = text.mid(m.capturedStart(), end - m.capturedStart());
                QVERIFY2(block.contains(handler),
                         qPrintable(path + ": a MouseArea that handles nothing (use TouchBlocker to keep input off "
                                           "what lies below)"));
                ++areas;
            }
        }
        QVERIFY(areas > 0);
    }

    void namedAssetsExist() {
        const QRegularExpression asset(QStringLiteral("\"(assets/(?:icons|fonts|data)/[\\w./-]+)\""));
        int checked = 0;
        for (const QString& path : files({QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            const QString text = read(path);
            for (auto it = asset.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(QFile::exists(SourceFiles::root() + '/' + name),
                         qPrintable(path + " names a missing asset: " + name));
                ++checked;
            }
        }
        QVERIFY(checked >= 5); // the tab icons at least
    }
};

QTEST_GUILESS_MAIN(TestQmlSources)
#include "tst_qmlsources.moc"
