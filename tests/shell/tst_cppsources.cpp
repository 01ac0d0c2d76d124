// Checks over the programs' and the library's C++ sources: every source is
// found by its header's name, the database's SQLite pieces stay below
// AppDatabase, and no file is written past the app's checked writer.

#include "sourcefiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

class TestCppSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!SourceFiles::root().isEmpty(), "LARDERLY_SOURCE_DIR not set"); }

    // What a source defines is declared in the header of its name, so that a
    // reader finds a function from its file and a file from its function. Only
    // entry points nobody includes stand alone: a program's main() and the entry
    // a loaded library is opened by.
    void everySourceHasItsHeader() {
        const QRegularExpression entryPoint(QStringLiteral("^(int main\\(|extern \"C\")"),
                                            QRegularExpression::MultilineOption);
        QStringList sources;
        for (const char* folder : {"app", "json", "host", "activity", "tools"})
            sources += SourceFiles::below(QLatin1String(folder), {QStringLiteral("*.cpp")});
        QVERIFY(sources.size() > 100);
        for (const QString& source : sources) {
            const QString header = source.chopped(4) + QStringLiteral(".h");
            QVERIFY2(QFileInfo::exists(SourceFiles::root() + '/' + header) ||
                         SourceFiles::read(source).contains(entryPoint),
                     qPrintable(source + ": no " + header + " declares what it defines"));
        }
    }

    // AppDatabase is built from statements, sessions and the connection, which
    // throw the database's errors from a header of their own: a file includes
    // appdatabase.h for AppDatabase itself.
    void databasePiecesStayBelowAppDatabase() {
        const QRegularExpression include(QStringLiteral("#include \"db/appdatabase.h\""));
        const QRegularExpression uses(QStringLiteral("\\b(AppDatabase|openConnection)\\b"));
        int includers = 0;
        for (const QString& path :
             SourceFiles::below(QStringLiteral("app"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            QString text = SourceFiles::read(path);
            if (!text.contains(include) || path.endsWith(QLatin1String("/appdatabase.cpp")))
                continue;
            ++includers;
            text.remove(include);
            text.remove(QRegularExpression(QStringLiteral("//[^\n]*"))); // a comment naming it uses nothing
            QVERIFY2(text.contains(uses), qPrintable(path + " includes db/appdatabase.h without using AppDatabase "
                                                            "(the database's errors: db/databaseexception.h)"));
        }
        QVERIFY(includers > 0);
    }

    // Qt's save file reports a commit as done after its last write failed for
    // want of room (Qt 6.4): the app writes every file through its own checked
    // writer (platform/atomicfile.h).
    void noOtherWriterInTheApp() {
        QStringList sources;
        for (const char* folder : {"app", "host", "activity", "json"})
            sources += SourceFiles::below(QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
        QVERIFY(sources.size() > 100);
        QStringList found;
        for (const QString& source : sources)
            if (SourceFiles::read(source).contains(QLatin1String("QSaveFile")))
                found.append(source);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestCppSources)
#include "tst_cppsources.moc"
