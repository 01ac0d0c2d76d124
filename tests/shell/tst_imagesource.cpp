// Which picture sources may load: bundled assets, files inside the documents
// or the temporary folder (after resolving links and ".."), https addresses;
// nothing else.

#include "testsupport.h"
#include "widgets/imagesourcepolicy.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Lays out real files and links once, in initTestCase, then feeds a table of source strings to
// resolveImageSource and compares the text of the URL that comes back, with empty text standing
// for a refusal. The path rows depend on that tree, so a row for a new file needs the file made
// there first. The last test puts some of the same paths to ImageSourcePolicy, which is given the
// TempAppDirectories object instead of two paths.
class TestImageSource : public QObject {
    Q_OBJECT

    TempAppDirectories m_dirs;
    QTemporaryDir m_outside;

    QString docs() const { return m_dirs.documentsPath(); }
    QString temp() const { return m_dirs.temporaryPath(); }

private slots:
    void initTestCase() {
        QDir().mkpath(docs() + "/scans");
        QFile inside(docs() + "/scans/photo.jpg");
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("x");
        inside.close();
        // The target really exists, so the rows that name it or link to it are refused for where
        // it lies and not for being missing.
        QFile outside(m_outside.path() + "/secret.jpg");
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("x");
        outside.close();
        // A link inside the documents folder that points outside it.
        QVERIFY(QFile::link(m_outside.path() + "/secret.jpg", docs() + "/scans/link.jpg"));
        // A photo just picked, and a link beside it to outside.
        QDir().mkpath(temp());
        QFile picked(temp() + "/picked_1.jpg");
        QVERIFY(picked.open(QIODevice::WriteOnly));
        picked.write("x");
        picked.close();
        QVERIFY(QFile::link(m_outside.path() + "/secret.jpg", temp() + "/link.jpg"));
    }

    void rules_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected"); // empty: refused
        // Expected URLs start from the canonical folder because the answer has its links resolved,
        // and the folder itself may be reached through one. canonicalFilePath() gives empty text
        // for a folder that does not exist, so this relies on initTestCase having made it.
        const QString d = QFileInfo(docs()).canonicalFilePath();
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("asset") << "assets/images/recipes/chicken_curry.png"
                               << "qrc:/assets/images/recipes/chicken_curry.png";
        QTest::newRow("asset escaping") << "assets/../Larderly/qml/Main.qml"
                                        << "";
        QTest::newRow("documents file") << docs() + "/scans/photo.jpg"
                                        << QUrl::fromLocalFile(d + "/scans/photo.jpg").toString();
        QTest::newRow("documents via dot-dot")
            << docs() + "/scans/../scans/photo.jpg" << QUrl::fromLocalFile(d + "/scans/photo.jpg").toString();
        // The text begins with the documents folder's own path, so a plain prefix comparison would
        // accept it; the dots have to be resolved first.
        QTest::newRow("dot-dot out of documents") << docs() + "/../../" + QFileInfo(m_outside.path()).fileName() << "";
        QTest::newRow("outside file") << m_outside.path() + "/secret.jpg"
                                      << "";
        QTest::newRow("link to outside") << docs() + "/scans/link.jpg"
                                         << "";
        QTest::newRow("missing file") << docs() + "/scans/none.jpg"
                                      << "";
        QTest::newRow("documents folder itself") << docs() << "";
        QTest::newRow("system file") << "/etc/passwd"
                                     << "";
        QTest::newRow("https") << "https://images.example.com/a.jpg"
                               << "https://images.example.com/a.jpg";
        // QUrl keeps schemes in lower case, so the answer differs from the source in its first
        // letters.
        QTest::newRow("https upper-case scheme") << "HTTPS://images.example.com/a.jpg"
                                                 << "https://images.example.com/a.jpg";
        QTest::newRow("http") << "http://images.example.com/a.jpg"
                              << "";
        QTest::newRow("file url") << "file:///etc/passwd"
                                  << "";
        // An asset is answered with a qrc address, yet a source already written as one is refused:
        // assets are asked for by their "assets/" path.
        QTest::newRow("qrc url") << "qrc:/assets/icons/today.svg"
                                 << "";
        QTest::newRow("data url") << "data:image/png;base64,AAAA"
                                  << "";
        QTest::newRow("https without host") << "https:///a.jpg"
                                            << "";
        QTest::newRow("relative") << "images/a.jpg"
                                  << "";
        const QString t = QFileInfo(temp()).canonicalFilePath();
        QTest::newRow("temporary file") << temp() + "/picked_1.jpg"
                                        << QUrl::fromLocalFile(t + "/picked_1.jpg").toString();
        QTest::newRow("temporary link to outside") << temp() + "/link.jpg"
                                                   << "";
        QTest::newRow("temporary folder itself") << temp() << "";
    }
    void rules() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const std::optional<QUrl> url = resolveImageSource(source, docs(), temp());
        // A refusal is an empty optional and becomes a null QString here, which QString's
        // comparison treats as equal to the empty text of the refused rows.
        QCOMPARE(url ? url->toString() : QString(), expected);
    }

    void policyUsesTheInstallsDocuments() {
        const ImageSourcePolicy policy(m_dirs);
        QVERIFY(policy.resolve(docs() + "/scans/photo.jpg").has_value());
        // resolve() answers with an optional, while resolved() answers with a value that is empty
        // on refusal; both must follow the same rule.
        QVERIFY(policy.resolved(m_outside.path() + "/secret.jpg").isEmpty());
        QVERIFY(policy.resolve(temp() + "/picked_1.jpg").has_value());
    }
};

QTEST_GUILESS_MAIN(TestImageSource)
#include "tst_imagesource.moc"
