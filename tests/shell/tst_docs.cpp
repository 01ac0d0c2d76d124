// The docs name the tree: every backticked name in docs/*.md must be in it,
// and the map (docs/architecture.md) stays short enough to read at once.
//
// What counts as a name, inside backticks (fenced blocks are left out):
// - A path: a word with a "/" or ending in a file extension of the tree. It is
//   looked up from the top of the tree, then under app/ (the layers are named
//   `widgets/...`), and a bare file name anywhere; "*" matches within its last
//   segment, and `a.h/.cpp` is both files. The places only the build or the
//   install makes are listed below (madeElsewhere).
// - A scoped name, `Class::member` or `Type.member`: the type as any other
//   name, and the member written so somewhere in the code or found in a file
//   that declares the type (a class, struct, namespace or enum, a QML file, a
//   named QML element or singleton), or in the header of a Qt class. With a
//   lower-case head (`route.close`) only the written form counts.
// - Any other identifier (class, function, QML property, macro, program): it
//   occurs in the code outside comments, or is a file's name without its
//   extension (a test or benchmark program). Qt's own names need not be in our
//   code: a Q… class with its header, or a type that Qt's QML modules export.
// Not names: text in double quotes, numbers, the command word of a span whose
// next word starts with "-" (`cmake --install`), template arguments
// (`QList<Row>`), and placeholders: `Foo`/`foo` starting a word part (not
// "food"), a part with "…", or "<name>" standing for a word; a placeholder path
// still needs the folders before it.

#include "sourcefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

namespace {

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool isIdentifierChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    return c.isLetterOrNumber();
}

// Code without its comments, strings kept. `hash` for CMake, shell and Python
// (a "#" starts the comment), else C++, QML and JavaScript.
QString withoutComments(const QString& text, bool hash) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* in = text.constData();
    const qsizetype n = text.size();
    const auto lineEnd = [&](qsizetype from) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        return end < 0 ? n : end;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = in[i];
        const QChar next = i + 1 < n ? in[i + 1] : QChar();
        if (hash ? c == QLatin1Char('#') : c == QLatin1Char('/') && next == QLatin1Char('/')) {
            i = lineEnd(i) - 1; // the line break stays
        } else if (!hash && c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            *o++ = QLatin1Char(' ');
        } else if (!hash && c == QLatin1Char('"') && i > 0 && in[i - 1] == QLatin1Char('R')) {
            // A raw string: R"delim( ... )delim"
            const qsizetype open = text.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
            const qsizetype last = end < 0 ? n - 1 : end + close.size() - 1;
            for (; i <= last; ++i)
                *o++ = in[i];
            --i;
        } else if (c == QLatin1Char('"') ||
                   (c == QLatin1Char('\'') && !(i > 0 && in[i - 1].isLetterOrNumber() && next.isDigit()))) {
            // A string or character literal (a quote between digits separates them: 10'000).
            *o++ = c;
            for (++i; i < n && in[i] != c && in[i] != QLatin1Char('\n'); ++i) {
                if (in[i] == QLatin1Char('\\') && i + 1 < n)
                    *o++ = in[i++];
                *o++ = in[i];
            }
            if (i < n)
                *o++ = in[i];
        } else {
            *o++ = c;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

// The identifiers of `code`, as views into it.
void addIdentifiers(const QString& code, QSet<QStringView>& into) {
    const QChar* text = code.constData();
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n;) {
        if (isIdentifierChar(text[i]) && !text[i].isDigit()) {
            qsizetype end = i;
            while (end < n && isIdentifierChar(text[end]))
                ++end;
            into.insert(QStringView(text + i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
}

bool containsWord(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isIdentifierChar(text[at - 1])) && (end == text.size() || !isIdentifierChar(text[end])))
            return true;
    }
    return false;
}

// A place the docs may name although the tree does not hold it.
const QSet<QString>& madeElsewhere() {
    static const QSet<QString> places = {
        QStringLiteral("bin/"),
        QStringLiteral("share/"),
        QStringLiteral("lib/larderly/"),            // the install's
        QStringLiteral("build-fuzz/"),              // a build folder
        QStringLiteral(":/assets/images/recipes/"), // resources drawn by the build
    };
    return places;
}

constexpr const char* ownSource = "tests/shell/tst_docs.cpp";

// The source tree as the docs see it: its files, and the identifiers its code holds.
class SourceTree {
public:
    explicit SourceTree(const QString& root) : m_root(root) { walk(QString()); }

    // The names in one backticked span that the tree does not hold.
    [[nodiscard]] QStringList missingIn(QString span) const {
        span.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
        static const QRegularExpression separators(QStringLiteral("[\\s,;|(){}\\[\\]=&'\"]+"));
        QStringList words = span.split(separators, Qt::SkipEmptyParts);
        const bool command = words.size() > 1 && words[1].startsWith(QLatin1Char('-'));
        QStringList missing;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString& word = words[i];
            if (word.startsWith(QLatin1Char('-')) || (command && i == 0) || madeElsewhere().contains(word))
                continue;
            if (!holds(word))
                missing << word;
        }
        return missing;
    }

private:
    static bool isPath(const QString& word) {
        static const QRegularExpression extension(
            QStringLiteral("\\.(h|cpp|qml|js|md|py|sh|cmake|txt|json|map|in|xml|svg|png|\\*)$"));
        return word.contains(QLatin1Char('/')) || extension.match(word).hasMatch();
    }
    static bool isPlaceholder(const QString& part) {
        static const QRegularExpression placeholder(
            QStringLiteral("Foo(?!d)|(?<![a-z])foo(?!d)|…|(?<![A-Za-z0-9])<\\w+>"));
        return placeholder.match(part).hasMatch();
    }

    bool holds(QString word) const {
        while (word.endsWith(QLatin1Char(':')) ||
               (word.endsWith(QLatin1Char('.')) && !word.endsWith(QLatin1String(".."))))
            word.chop(1);
        if (isPath(word))
            return holdsPath(word);
        while (word.endsWith(QLatin1Char('*')))
            word.chop(1); // a pointer type
        if (isPlaceholder(word))
            return true;
        word.remove(QRegularExpression(QStringLiteral("<[^>]*>"))); // template arguments
        static const QRegularExpression scoped(QStringLiteral("^(\\w+)(::|\\.)(\\w+)$"));
        if (const QRegularExpressionMatch m = scoped.match(word); m.hasMatch())
            return holdsMember(m.captured(1), m.captured(2), m.captured(3));
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_]\\w*$"));
        if (!identifier.match(word).hasMatch())
            return true; // a number or punctuation
        return holdsName(word);
    }

    bool holdsPath(const QString& path) const {
        static const QRegularExpression twoFiles(QStringLiteral("^(.+)\\.(\\w+)/\\.(\\w+)$"));
        if (const QRegularExpressionMatch m = twoFiles.match(path); m.hasMatch())
            return holdsPath(m.captured(1) + '.' + m.captured(2)) && holdsPath(m.captured(1) + '.' + m.captured(3));
        const QStringList segments = path.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (isPlaceholder(segments[i]))
                return i == 0 || holdsPath(QStringList(segments.mid(0, i)).join(QLatin1Char('/')) + '/');
        }
        if (!path.contains(QLatin1Char('/')))
            return path.contains(QLatin1Char('*')) ? holdsPath(QStringLiteral("./") + path)
                                                   : m_fileNames.contains(path);
        for (const QString& base : {m_root, m_root + QStringLiteral("/app")}) {
            if (path.contains(QLatin1Char('*'))) {
                const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
                if (!QDir(base + '/' + path.left(slash)).entryList({path.mid(slash + 1)}, QDir::Files).isEmpty())
                    return true;
                continue;
            }
            const QFileInfo info(base + '/' + path);
            if (info.exists() && (!path.endsWith(QLatin1Char('/')) || info.isDir()))
                return true;
        }
        return false;
    }

    bool holdsName(const QString& name) const {
        if (m_identifiers.contains(QStringView(name)))
            return true;
        if (name.size() > 1 && name[0] == QLatin1Char('Q') && name[1].isUpper() && qtHeader(name))
            return true;
        return isQtQmlType(name);
    }

    bool holdsMember(const QString& head, const QString& separator, const QString& member) const {
        const QString written = head + separator + member;
        for (const QString& code : m_code) {
            if (containsWord(code, written))
                return true;
        }
        if (head[0].isLower() || !holdsName(head))
            return false;
        for (const QString& file : declaring(head)) {
            if (containsWord(m_code.value(file), member))
                return true;
        }
        const std::optional<QString> header = qtHeader(head);
        return header && containsWord(readText(*header), member);
    }

    // The files (paths relative to the top) that declare `name`.
    QStringList declaring(const QString& name) const {
        const QString n = QRegularExpression::escape(name);
        const QRegularExpression declaration(
            QStringLiteral(
                "\\b(class|struct|namespace|enum(\\s+class|\\s+struct)?)\\s+([A-Z_][A-Z0-9_]*\\s+)?%1\\b(?!\\s*;)"
                "|QML_NAMED_ELEMENT\\(%1\\)")
                .arg(n));
        const QRegularExpression singleton(QStringLiteral("REGISTER_SINGLETON_INSTANCE\\((\\w+),\\s*%1\\)").arg(n));
        QStringList files;
        for (auto it = m_code.cbegin(); it != m_code.cend(); ++it) {
            const bool qmlFile = it.key().endsWith('/' + name + QStringLiteral(".qml"));
            if (!qmlFile && !it.value().contains(name))
                continue;
            if (qmlFile || it.value().contains(declaration))
                files << it.key();
            if (const QRegularExpressionMatch m = singleton.match(it.value()); m.hasMatch() && m.captured(1) != name)
                files << declaring(m.captured(1));
        }
        return files;
    }

    // The header of a Qt class, when Qt has one.
    static std::optional<QString> qtHeader(const QString& className) {
        static const QStringList modules =
            QDir(QLibraryInfo::path(QLibraryInfo::HeadersPath)).entryList({QStringLiteral("Qt*")}, QDir::Dirs);
        const QString file = className.toLower() + QStringLiteral(".h");
        for (const QString& module : modules) {
            const QString path = QLibraryInfo::path(QLibraryInfo::HeadersPath) + '/' + module + '/' + file;
            if (QFileInfo::exists(path))
                return path;
        }
        return std::nullopt;
    }

    // Whether one of Qt's QML modules exports a type of this name ("QtQuick/ListView 2.0").
    static bool isQtQmlType(const QString& name) {
        static const QString descriptions = [] {
            QString all;
            QDirIterator it(QLibraryInfo::path(QLibraryInfo::QmlImportsPath), {QStringLiteral("*.qmltypes")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                all += readText(it.next());
            return all;
        }();
        return descriptions.contains('/' + name + ' ');
    }

    void walk(const QString& folder) {
        const QDir dir(m_root + '/' + folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString name = info.fileName();
            const QString path = folder.isEmpty() ? name : folder + '/' + name;
            if (info.isDir()) {
                // Build folders, hidden ones and the fetched emoji hold nothing the docs name.
                if (!name.startsWith(QLatin1Char('.')) &&
                    !(folder.isEmpty() && name.startsWith(QLatin1String("build"))) &&
                    path != QLatin1String("assets/emoji"))
                    walk(path);
                continue;
            }
            m_fileNames.insert(name);
            m_baseNames << info.completeBaseName();
            m_identifiers.insert(m_baseNames.constLast());
            if (path == QLatin1String(ownSource))
                continue; // its table holds made-up names
            const QString suffix = info.suffix();
            const bool hash = suffix == QLatin1String("cmake") || suffix == QLatin1String("sh") ||
                              suffix == QLatin1String("py") || name == QLatin1String("CMakeLists.txt");
            const bool cLike = suffix == QLatin1String("h") || suffix == QLatin1String("cpp") ||
                               suffix == QLatin1String("qml") || suffix == QLatin1String("js");
            if (!hash && !cLike)
                continue;
            // The identifiers are views into the stored code, which stays as it is.
            const QString& code = *m_code.insert(path, withoutComments(readText(info.filePath()), hash));
            addIdentifiers(code, m_identifiers);
        }
    }

    QString m_root;
    QSet<QString> m_fileNames;
    QStringList m_baseNames;         // file names without their extension
    QSet<QStringView> m_identifiers; // in m_code and m_baseNames
    QHash<QString, QString> m_code;  // by path from the top, comments removed
};

struct Span {
    int line;
    QString text;
};

// The backticked spans of a Markdown text, outside fenced blocks.
QList<Span> spans(const QString& markdown) {
    QList<Span> out;
    bool fenced = false;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            continue;
        }
        if (fenced)
            continue;
        const QStringList parts = lines[i].split(QLatin1Char('`'));
        for (qsizetype p = 1; p < parts.size(); p += 2)
            out.append({int(i + 1), parts[p]});
    }
    return out;
}

} // namespace

class TestDocs : public QObject {
    Q_OBJECT

    QString m_root;
    std::optional<SourceTree> m_tree;

private slots:
    void initTestCase() {
        m_root = SourceFiles::root();
        QVERIFY2(!m_root.isEmpty(), "LARDERLY_SOURCE_DIR not set");
        m_tree.emplace(m_root);
    }

    void namesInDocsExist() {
        const QStringList docs = QDir(m_root + QStringLiteral("/docs")).entryList({QStringLiteral("*.md")});
        QVERIFY(docs.contains(QStringLiteral("architecture.md")));
        QStringList missing;
        int checked = 0;
        for (const QString& doc : docs) {
            for (const Span& span : spans(SourceFiles::read(QStringLiteral("docs/") + doc))) {
                ++checked;
                for (const QString& name : m_tree->missingIn(span.text))
                    missing << QStringLiteral("docs/%1:%2: %3").arg(doc).arg(span.line).arg(name);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("names the tree does not hold:\n") + missing.join('\n')));
        QVERIFY(checked > 100);
    }

    void mapStaysShort() {
        const QString map = SourceFiles::read(QStringLiteral("docs/architecture.md"));
        const qsizetype words = map.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
        QVERIFY2(words > 0 && words <= 1300,
                 qPrintable(QStringLiteral("docs/architecture.md has %1 words; keep the map under 1,300 (details "
                                           "belong in the docs beside it)")
                                .arg(words)));
    }

    // What counts as a name, on spans a doc could hold.
    void spanRules_data() {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("a class") << "AppDatabase" << QStringList();
        QTest::newRow("a made-up class") << "PantryFrobnicator" << QStringList{"PantryFrobnicator"};
        QTest::newRow("a layer's file") << "widgets/touchblocker.h" << QStringList();
        QTest::newRow("a made-up file") << "widgets/frobnicator.h" << QStringList{"widgets/frobnicator.h"};
        QTest::newRow("a file by name") << "SheetFrame.qml" << QStringList();
        QTest::newRow("a made-up file name") << "Frobnicator.qml" << QStringList{"Frobnicator.qml"};
        QTest::newRow("a member") << "AppDatabase::holdOpening" << QStringList();
        QTest::newRow("a made-up member") << "AppDatabase::frobnicate" << QStringList{"AppDatabase::frobnicate"};
        QTest::newRow("a QML member") << "Navigator.showTimePicker(hour, minute)" << QStringList();
        QTest::newRow("a made-up QML member") << "Navigator.frobnicate()" << QStringList{"Navigator.frobnicate"};
        QTest::newRow("Qt's class and member") << "QImageReader::setScaledSize" << QStringList();
        QTest::newRow("a made-up Qt class") << "QFrobnicator" << QStringList{"QFrobnicator"};
        QTest::newRow("Qt Quick's type") << "ListView" << QStringList();
        QTest::newRow("placeholders") << "app/screens/foo/FooScreen.qml" << QStringList();
        QTest::newRow("a placeholder below a made-up folder")
            << "app/frobnicate/<feature>/" << QStringList{"app/frobnicate/<feature>/"};
        QTest::newRow("arguments, strings, templates")
            << "QVERIFY_GOLDEN(Golden::rows(model), \"Frobnicate\") QList<Row>" << QStringList();
        QTest::newRow("one made-up word among others")
            << "Q_PROPERTY(HapticFeedback* haptics MEMBER m_frobnicate NOTIFY inputsChanged)"
            << QStringList{"m_frobnicate"};
        QTest::newRow("a shell command") << "cmake --install" << QStringList();
        QTest::newRow("the install's place") << "lib/larderly/" << QStringList();
    }
    void spanRules() {
        QFETCH(QString, span);
        QFETCH(QStringList, missing);
        QCOMPARE(m_tree->missingIn(span), missing);
    }
};

QTEST_GUILESS_MAIN(TestDocs)
#include "tst_docs.moc"
