// The golden-file helper of the tests: values as JSON (gadgets, enums, colours,
// maps, lists), a model's rows without "record", a match, a mismatch with its
// diff and .fail file, a missing file, and the update switch.

#include "golden.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

// Sample value for the gadget rows of toJson. Its three members are exposed as properties, which
// lets the meta-object list them by name, and `extra` can hold nothing at all or a nested map, so
// one type covers both cases.
struct Tile {
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant extra MEMBER extra)

public:
    enum class Kind { Card, Step };
    // Registers the key names with the meta-object; without it there would be no "Step" to look
    // up, just a number.
    Q_ENUM(Kind)
    Kind kind = Kind::Card;
    QString title;
    QVariant extra;
};
Q_DECLARE_METATYPE(Tile)

namespace {

// A JSON document takes an array or an object at its top level, so a lone value is wrapped in a
// one-element array and the brackets are cut off again: 4 becomes "[4]", then "4".
QString compact(const QJsonValue& value) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// A file that can't be opened reads as empty bytes. These parse to an empty array, so a comparison
// with expected rows fails instead of crashing.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `body` with the update switch set as given, and clears it after.
template <typename F>
void withUpdateSwitch(bool on, F body) {
    if (on)
        qputenv("LARDERLY_UPDATE_GOLDEN", "1");
    else
        qunsetenv("LARDERLY_UPDATE_GOLDEN");
    // A failed QVERIFY in `body` returns from the lambda alone: the switch is still cleared below,
    // and the calling test goes on to its next block.
    body();
    qunsetenv("LARDERLY_UPDATE_GOLDEN");
}

const QJsonArray goldenRows{QJsonObject{{"name", "Rice"}, {"count", 2}}, QJsonObject{{"name", "Milk"}, {"count", 0}}};

} // namespace

class TestGolden : public QObject {
    Q_OBJECT

private slots:
    void toJson_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("json");
        // The invalid `extra` here must come out as null, while the map in `card` must come out as
        // a nested object.
        Tile step{Tile::Kind::Step, "Chop", QVariant()};
        Tile card{Tile::Kind::Card, "Soup", QVariantMap{{"portions", 2}}};
        QTest::newRow("text") << QVariant("a \"b\"") << "\"a \\\"b\\\"\"";
        QTest::newRow("integer") << QVariant(4) << "4";
        QTest::newRow("fraction") << QVariant(0.25) << "0.25";
        QTest::newRow("bool") << QVariant(true) << "true";
        QTest::newRow("nothing") << QVariant() << "null";
        QTest::newRow("opaque colour") << QVariant(QColor(0x10, 0x20, 0x30)) << "\"#102030\"";
        // The alpha is written first, and only when the colour isn't opaque: 0x80 leads, then 10,
        // 20, 30.
        QTest::newRow("translucent colour") << QVariant(QColor(0x10, 0x20, 0x30, 0x80)) << "\"#80102030\"";
        QTest::newRow("texts") << QVariant(QStringList{"a", "b"}) << "[\"a\",\"b\"]";
        QTest::newRow("map in a list") << QVariant(QVariantList{QVariantMap{{"k", QVariantList{1, "x"}}}})
                                       << "[{\"k\":[1,\"x\"]}]";
        // Keys are expected in alphabetical order, not in the order of declaration, because
        // QJsonObject keeps them sorted.
        QTest::newRow("gadget, enum by key")
            << QVariant::fromValue(step) << "{\"extra\":null,\"kind\":\"Step\",\"title\":\"Chop\"}";
        QTest::newRow("list of gadgets") << QVariant::fromValue(QList<Tile>{card})
                                         << "[{\"extra\":{\"portions\":2},\"kind\":\"Card\",\"title\":\"Soup\"}]";
        QTest::newRow("address") << QVariant(QUrl("qrc:/a b.png")) << "\"qrc:/a b.png\"";
    }
    void toJson() {
        QFETCH(QVariant, value);
        QFETCH(QString, json);
        QCOMPARE(compact(Golden::toJson(value)), json);
    }

    void modelRowsLeaveOutRecord() {
        QStandardItemModel model(2, 1);
        // These names replace the model's default ones, so roles such as "display" add no keys to
        // the rows.
        model.setItemRoleNames({{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "record"}, {Qt::UserRole + 3, "count"}});
        const QList<std::pair<QString, int>> items{{"Rice", 2}, {"Milk", 0}};
        for (int row = 0; row < 2; ++row) {
            model.setData(model.index(row, 0), items.at(row).first, Qt::UserRole + 1);
            // Filled in each row, so that its absence from the result shows it was left out and
            // not merely empty.
            model.setData(model.index(row, 0), QVariantMap{{"whole", true}}, Qt::UserRole + 2);
            model.setData(model.index(row, 0), items.at(row).second, Qt::UserRole + 3);
        }
        QCOMPARE(Golden::rows(model), goldenRows);
        // A plain list of maps must give the same rows as the model.
        QCOMPARE(Golden::rows(QVariantList{QVariantMap{{"name", "Rice"}, {"count", 2}},
                                           QVariantMap{{"name", "Milk"}, {"count", 0}}}),
                 goldenRows);
    }

    void matchMismatchMissingAndUpdate() {
        QTemporaryDir golden;
        QTemporaryDir build;
        const QString goldenFile = golden.filePath("pantry.json");
        const QString failFile = build.filePath("pantry.json.fail");
        QFile file(goldenFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(goldenRows).toJson());
        // Closing flushes the text to disk before compare reads it.
        file.close();

        withUpdateSwitch(false, [&] {
            const Golden::Outcome same = Golden::compare(goldenRows, "pantry", golden.path(), build.path());
            QVERIFY(same.matched);
            QVERIFY(!QFile::exists(failFile));

            // The copy detaches when written to, so `goldenRows` keeps "Milk" for the checks
            // below.
            QJsonArray changed = goldenRows;
            changed[1] = QJsonObject{{"name", "Oat milk"}, {"count", 0}};
            const Golden::Outcome differs = Golden::compare(changed, "pantry", golden.path(), build.path());
            QVERIFY(!differs.matched);
            // Nine blanks follow each sign: one from the diff's own prefix and eight from the
            // indentation of an object inside an array.
            QVERIFY2(differs.report.contains(u"-         \"name\": \"Milk\"\n+         \"name\": \"Oat milk\"\n"),
                     qPrintable(differs.report));
            QVERIFY(differs.report.contains(failFile));
            QCOMPARE(QJsonDocument::fromJson(readAll(failFile)).array(), changed);
            QCOMPARE(QJsonDocument::fromJson(readAll(goldenFile)).array(), goldenRows); // left alone

            // With the switch off, a missing golden file is a failure and isn't created.
            const Golden::Outcome missing = Golden::compare(changed, "other", golden.path(), build.path());
            QVERIFY(!missing.matched);
            QVERIFY(missing.report.startsWith(u"no golden file"));
            QVERIFY(!QFile::exists(golden.filePath("other.json")));
        });

        // Relies on the block above having left a .fail file for "pantry", which the update must
        // remove.
        withUpdateSwitch(true, [&] {
            QJsonArray changed = goldenRows;
            changed.append(QJsonObject{{"name", "Eggs"}, {"count", 6}});
            const Golden::Outcome updated = Golden::compare(changed, "pantry", golden.path(), build.path());
            QVERIFY(updated.matched);
            QCOMPARE(QJsonDocument::fromJson(readAll(goldenFile)).array(), changed);
            QVERIFY(!QFile::exists(failFile)); // the stale one is gone
            QVERIFY(Golden::compare(goldenRows, "new", golden.path(), build.path()).matched);
            QCOMPARE(QJsonDocument::fromJson(readAll(golden.filePath("new.json"))).array(), goldenRows);
        });
    }

    void lineDiffShowsChangesInContext() {
        const QString before = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj";
        const QString after = "a\nB\nc\nd\ne\nf\ng\nh\ni\nj\nk";
        QCOMPARE(Golden::lineDiff(before, after), QString("@@ line 1\n"
                                                          "  a\n"
                                                          "- b\n"
                                                          "+ B\n"
                                                          "  c\n"
                                                          "  d\n"
                                                          "@@ line 9\n"
                                                          "  i\n"
                                                          "  j\n"
                                                          "+ k\n"));
        // Equal texts give an empty diff, without a hunk header.
        QCOMPARE(Golden::lineDiff(before, before), QString());
    }
};

QTEST_GUILESS_MAIN(TestGolden)
#include "tst_golden.moc"
