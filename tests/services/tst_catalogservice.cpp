// The ingredient catalog: search order and its early stop, the cached copy,
// and the sync with entity tags (200, 304, failures) against the fake backend.

#include "logcapture.h"
#include "servicefixture.h"

#include "data/userprofile.h"
#include "platform/filepreferencesstore.h"
#include "platform/storedfiles.h"
#include "services/catalogreader.h"
#include "services/catalogservice.h"
#include "state/profilecontroller.h"

#include "boundedtext.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one catalog item as JSON text: entry("rice", "Rice", {"basmati"}) gives slug rice, name
// Rice, unit g, daysFresh 5 and aliases ["basmati"]. The texts go in without JSON escaping, so a
// quote or a backslash in an argument would break the item.
QByteArray entry(const QString& slug, const QString& name, const QStringList& aliases = {}) {
    QStringList quoted;
    for (const QString& a : aliases)
        quoted.append('"' + a + '"');
    return QStringLiteral(R"({"slug":"%1","name":"%2","unit":"g","daysFresh":5,"aliases":[%3]})")
        .arg(slug, name, quoted.join(','))
        .toUtf8();
}

// Joins ready-made items into a catalog object. The extra text lands between the end of the items
// list and the closing brace, so it must bring its own leading comma, as in ,"version":"v7". No
// entries at all gives {"items":[]}, which is still valid JSON.
QByteArray catalog(const QList<QByteArray>& entries, const QByteArray& extra = {}) {
    QByteArray out = R"({"items":[)";
    out += entries.isEmpty() ? QByteArray() : entries.first();
    for (qsizetype i = 1; i < entries.size(); ++i)
        out += "," + entries[i];
    return out + "]" + extra + "}";
}

// Keeps the order of the entries, so comparing the result with an expected list checks the ranking
// as well as the content.
QStringList names(const QList<CatalogEntry>& entries) {
    QStringList out;
    for (const CatalogEntry& e : entries)
        out.append(e.name);
    return out;
}

// A service together with what it runs on. The service is declared last, so it is destroyed before
// the connection, the preferences and the directories it was built with; keep that order when
// adding members.
struct Catalog {
    ServiceFixture f;
    TempAppDirectories dirs;
    std::unique_ptr<CatalogService> service;

    // With the default environment the service talks to the fake backend. Tests that must stay off
    // the network pass "BACKEND_URL=\n", with which a sync sends no request.
    explicit Catalog(const QByteArray& env = {}, BackendTimeouts t = {}, AnswerLimits limits = {}) : f(env, t, limits) {
        restart();
    }
    // Stands for the next launch: the new service starts with nothing in memory, while the
    // preferences and the cache file carry over. It loads nothing by itself, so the test still has
    // to call init() or loadFromCache().
    void restart() { service = std::make_unique<CatalogService>(*f.connection, f.preferences, dirs); }
    QString cacheFile() const { return dirs.documentsPath() + "/catalog_v1.json"; }
    // Opening for writing only truncates an existing file, so the bytes given are the whole
    // content afterwards. The QFile closes, and so flushes, when it goes out of scope, before the
    // service gets to read it.
    void writeCache(const QByteArray& bytes) const {
        QFile file(cacheFile());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray readCache() const {
        QFile file(cacheFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // The index counts requests to the catalog path only, from 0. Through value(), a request that
    // was never sent gives a default-constructed one, so the comparison in the test fails instead
    // of reading out of range.
    QList<QByteArray> sentHeaders(qsizetype index) const {
        return f.backend.requests("/v1/catalog").value(index).headerNames();
    }
};

// Catalog-relevant header names as sent, without the ones Qt adds itself.
QList<QByteArray> ours(const QList<QByteArray>& names) {
    // The order and the exact spelling of the names are kept, so tests comparing this list also
    // fix the order in which the headers are sent.
    QList<QByteArray> out;
    for (const QByteArray& n : names)
        if (n == "Authorization" || n.startsWith("X-") || n == "If-None-Match")
            out.append(n);
    return out;
}

} // namespace

// Lets a FakeReply be a column in a test table, whose values travel through Qt's meta-type system.
Q_DECLARE_METATYPE(FakeReply)

class TstCatalogService : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and then calls search() once for each row. The rows hold the entries
    // in catalog order, which decides the order inside each group of matches.
    void search_data() {
        QTest::addColumn<QList<QByteArray>>("entries");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("found");
        // The name that only contains "rice" further in stands between the two that start with it,
        // so a result in plain catalog order would fail the prefix row.
        const QList<QByteArray> rice{entry("rice", "Rice"), entry("brown-rice", "Brown rice"),
                                     entry("rice-noodles", "Rice noodles")};
        QTest::newRow("prefix before name match")
            << rice << "RIC" << 5 << QStringList{"Rice", "Rice noodles", "Brown rice"};
        QTest::newRow("blank query") << rice << "   " << 5 << QStringList{};
        QTest::newRow("limit 0") << rice << "rice" << 0 << QStringList{};
        QTest::newRow("surrounding spaces") << rice << "  brown " << 5 << QStringList{"Brown rice"};
        // The entry that matches only through an alias comes first in the catalog, yet has to be
        // listed after the name match.
        QTest::newRow("aliases come last")
            << QList<QByteArray>{entry("basmati", "Fragrant grain", {"jasmine rice"}), entry("rice", "Rice")} << "rice"
            << 5 << QStringList{"Rice", "Fragrant grain"};
        // The query is lower-cased but the aliases are not: "GARBANZO" becomes "garbanzo", which
        // is not in the alias "Garbanzo" but is in "garbanzo mix". So only Beans is found.
        QTest::newRow("aliases match as stored")
            << QList<QByteArray>{entry("a", "Chickpeas", {"Garbanzo"}), entry("b", "Beans", {"garbanzo mix"})}
            << "GARBANZO" << 5 << QStringList{"Beans"};
        // The walk ends once it has twice the limit in matches. With limit 1 that is after Wild
        // rice and Brown rice, so Rice is never reached, although as a prefix match it would have
        // come first.
        QTest::newRow("limit 1 stops after two matches")
            << QList<QByteArray>{entry("a", "Wild rice"), entry("b", "Brown rice"), entry("c", "Rice")} << "rice" << 1
            << QStringList{"Wild rice"};
        // Twice the limit is 4 and there are only 3 matches, so the whole catalog is walked. The
        // prefix group then fills both places and Brown rice is cut off.
        QTest::newRow("cut to the limit") << rice << "rice" << 2 << QStringList{"Rice", "Rice noodles"};
        QTest::newRow("unicode lower-casing")
            << QList<QByteArray>{entry("a", "Äpfel"), entry("b", "Birnen")} << "äp" << 3 << QStringList{"Äpfel"};
    }
    void search() {
        QFETCH(QList<QByteArray>, entries);
        QFETCH(QString, query);
        QFETCH(int, limit);
        QFETCH(QStringList, found);
        Catalog c("BACKEND_URL=\n");
        // Hands the parsed items straight to the service, so the search is tested without a cache
        // file or a sync.
        c.service->parseAndCache(strictjson::parse(catalog(entries))["items"]);
        QCOMPARE(names(c.service->search(query, limit)), found);
    }

    // The fast walk answers exactly what a plain entry-by-entry scan answers.
    void matchesTheStraightforwardScan() {
        // Mixed case, accented letters and very short words make names and aliases overlap, so a
        // query can match one entry by prefix, another inside the name and a third by alias.
        const QStringList words{"Rice",  "brown", "Äpfel", "crème", "oat", "milk", "Oat milk", "rice noodles", "ÉCLAIR",
                                "chick", "peas",  "a",     "aa",    "ab",  "b",    "garbanzo", "ñame"};
        // The fixed seed gives the same sequence of numbers on each run, so a mismatch can be
        // repeated. The queries further down draw from the same generator, so a change to the
        // draws here changes them too.
        QRandomGenerator random(7);
        QList<QByteArray> generated;
        QList<CatalogEntry> entries;
        for (int i = 0; i < 400; ++i) {
            const QString name = words[random.bounded(words.size())] +
                                 (random.bounded(2) ? " " + words[random.bounded(words.size())] : "");
            QStringList aliases;
            // The bound is exclusive, so an entry gets 0, 1 or 2 aliases.
            for (int a = random.bounded(3); a > 0; --a)
                aliases.append(words[random.bounded(words.size())]);
            generated.append(entry(QStringLiteral("s%1").arg(i), name, aliases));
            // Has to mirror what entry() writes, including the unit g and the 5 days: the service
            // reads the generated text while the reference scans these objects.
            entries.append(CatalogEntry{QStringLiteral("s%1").arg(i), name, "g", 5, aliases});
        }
        // The ranking rules written out plainly, as the yardstick for the service. An entry goes
        // into the first group it fits (prefix, inside the name, alias), so it is listed once even
        // if it matches in several ways.
        const auto reference = [&](const QString& query, int limit) {
            QStringList prefix, inName, inAlias;
            if (query.trimmed().isEmpty())
                return QStringList{};
            // Only the query and the names are lower-cased. The aliases below are compared as
            // stored, the same rule the search rows fix.
            const QString q = query.toLower().trimmed();
            for (const CatalogEntry& e : entries) {
                const QString lower = e.name.toLower();
                if (lower.startsWith(q))
                    prefix.append(e.name);
                else if (lower.contains(q))
                    inName.append(e.name);
                else if (std::any_of(e.aliases.begin(), e.aliases.end(),
                                     [&](const QString& a) { return a.contains(q); }))
                    inAlias.append(e.name);
                // Tested after each entry, with the matches of the three groups added up. For
                // limit 3 the scan ends at the sixth match, and a better match later in the
                // catalog is lost; the service has to lose the same one.
                if (prefix.size() + inName.size() + inAlias.size() >= 2 * limit)
                    break;
            }
            // The cut comes after the groups are joined, so alias matches are the first to go when
            // there are too many.
            return (prefix + inName + inAlias).mid(0, limit);
        };
        Catalog c("BACKEND_URL=\n");
        c.service->parseAndCache(strictjson::parse(catalog(generated))["items"]);
        // Picked by hand for the special cases: spaces to trim, upper-case and accented letters, a
        // query across a word boundary ("rice n") and one that matches nothing ("zz").
        QStringList queries{"a", "A",      " ab ", "ä", "Ä",       "é",    "ème", "zz",
                            "e", "rice n", "k",    "o", "noodles", "garb", "b"};
        // Adds pieces of 1 to 4 characters cut from each word at a random place. For "oat" and
        // length 2 the start is 0 or 1, so the piece never runs past the end; qMin does the same
        // for words shorter than 4.
        for (const QString& w : words)
            for (int len = 1; len <= qMin(4, int(w.size())); ++len)
                queries.append(w.mid(random.bounded(int(w.size()) - len + 1), len));
        // The limits cover both ways the walk can end. Limit 1 stops at 2 matches, while limit 500
        // would need 1000, more than the 400 entries there are, so that walk reaches the end.
        for (const QString& query : std::as_const(queries))
            for (int limit : {1, 3, 6, 30, 500})
                QCOMPARE(names(c.service->search(query, limit)), reference(query, limit));
    }

    // The query is not blank, so the empty answer comes from the missing catalog and not from the
    // rule for blank queries.
    void emptyCatalogFindsNothing() {
        Catalog c("BACKEND_URL=\n");
        QVERIFY(c.service->search("rice", 5).isEmpty());
    }

    void cacheLoading_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // An empty line column means that nothing may be logged: a missing cache file is the
        // normal state of a first launch, not a failure.
        QTest::newRow("no cache") << QByteArray() << 0 << "";
        QTest::newRow("good cache") << catalog({entry("a", "A"), entry("b", "B")}, R"(,"version":"v7")") << 2
                                    << "[catalog] loaded 2 entries from cache";
        QTest::newRow("a list instead of an object")
            << QByteArray("[]") << 0
            << "[catalog] cache load failed: JSON error at \"catalog\": expected an object, got an array";
        QTest::newRow("not json") << QByteArray("{\"items\":[") << 0
                                  << "[catalog] cache load failed: JSON error at \"$\"";
        // One bad entry discards the whole file. The first entry is valid, yet the count has to be
        // 0, so a catalog is taken entirely or not at all.
        QTest::newRow("bad entry") << catalog({entry("a", "A"), R"({"slug":"b"})"}) << 0
                                   << "[catalog] cache load failed: JSON error at \"name\": required key is missing";
    }
    void cacheLoading() {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(QString, line);
        Catalog c("BACKEND_URL=\n");
        if (!file.isEmpty())
            c.writeCache(file);
        LogCapture log;
        QCoro::waitFor(c.service->loadFromCache());
        QCOMPARE(c.service->entries().size(), count);
        const QStringList lines = log.startingWith("[catalog]");
        QCOMPARE(lines.size(), line.isEmpty() ? 0 : 1);
        // Only the start of the line is compared, so a row can leave out the detail of a parser
        // message, as the "not json" row does.
        if (!line.isEmpty())
            QVERIFY2(lines[0].startsWith(line), qPrintable(lines[0]));
    }

    // A cache file larger than any answer the sync takes (an earlier version
    // cached whatever came) is removed at start with a log line; the sync then
    // asks for the whole catalog, and caches it.
    void anOversizeCacheFileIsDropped() {
        // The 60 entries below come to about 4250 bytes, just over this lowered bound, so the
        // oversize case needs no large file. The check on the size guards that if entry() ever
        // writes less.
        AnswerLimits limits;
        limits.catalog = 4096;
        Catalog c({}, {}, limits);
        QList<QByteArray> many;
        for (int i = 0; i < 60; ++i)
            many.append(entry(QStringLiteral("e%1").arg(i), QStringLiteral("Entry %1").arg(i)));
        const QByteArray oversize = catalog(many);
        QVERIFY(oversize.size() > limits.catalog);
        c.writeCache(oversize);
        // A stored tag has to exist here, or its absence from the request would prove nothing.
        // Sent along, it could bring a 304 and leave the app without any catalog, the cache being
        // gone.
        c.f.preferences.put("catalog_etag_v1", QStringLiteral("v0"));
        LogCapture log;
        // Attached before init(), so the signal cannot come before the spy listens. The sync goes
        // on after init() has returned, which is why the test waits for the signal separately.
        QSignalSpy finished(c.service.get(), &CatalogService::syncFinished);
        QCoro::waitFor(c.service->init());
        QVERIFY(finished.wait());
        QCOMPARE(log.startingWith("[catalog]").value(0),
                 QStringLiteral("[catalog] cache load failed: the file holds %1 bytes, more than the 4096 a catalog "
                                "may; removed")
                     .arg(oversize.size()));
        QCOMPARE(ours(c.sentHeaders(0)), (QList<QByteArray>{"Authorization", "X-Device-ID"})); // no tag: all of it
        QCOMPARE(names(c.service->entries()), QStringList{"Rice"});
        // Both sides are parsed first, so the comparison is about the values and not about spacing
        // in the text.
        QVERIFY(strictjson::parse(c.readCache()) == strictjson::parse(FakeBackend::catalogBody));
    }

    // The app reads a catalog in one pass, keeping no tree of it: it reads what
    // the tree's readers read, with their errors, whatever the shape.
    void onePassReadsAsTheTree_data() {
        // No row states its expected result: the test takes that from the tree's readers. A new
        // row therefore needs only the text.
        QTest::addColumn<QByteArray>("text");
        const QByteArray rice = entry("rice", "Rice", {"basmati"});
        QTest::newRow("plain") << catalog({rice, entry("oats", "Oats")}, R"(,"version":"v3")");
        // The first items list holds a number, which would be an error if it counted. The one-pass
        // reader must drop what it has gathered, errors included, when the key comes again.
        QTest::newRow("keys twice: the last counts")
            << QByteArray(R"({"items":[1],"version":"a","items":[)" + rice + R"(],"version":"b"})");
        QTest::newRow("an entry's key twice") << QByteArray(
            R"({"items":[{"slug":"a","name":"A","daysFresh":1,"aliases":[3],"aliases":["x"],"name":"B"}]})");
        // The items key inside meta belongs to another object and must not be taken for the
        // catalog's own list. The other keys hold nested values that the reader has to step
        // through without losing its place.
        QTest::newRow("nested lists and objects")
            << QByteArray(R"({"meta":{"items":[{"x":1}]},"items":[{"slug":"a","name":"A","daysFresh":1.5,)"
                          R"("allergens":[[1,[2]],{"a":[]}],"storage":[],"category":["c"],"aliases":[]}]})");
        QTest::newRow("an alias a list") << QByteArray(
            R"({"items":[{"slug":"a","name":"A","daysFresh":1,"aliases":[[]]}]})");
        QTest::newRow("allergens an object")
            << QByteArray(R"({"items":[{"slug":"a","name":"A","daysFresh":1,"allergens":{}}]})");
        QTest::newRow("an element a list") << catalog({rice, "[]", "{}"});
        QTest::newRow("an element a number") << catalog({"7"});
        QTest::newRow("items null") << QByteArray(R"({"items":null})");
        QTest::newRow("items missing") << QByteArray(R"({"version":"v"})");
        QTest::newRow("items an object") << QByteArray(R"({"items":{"a":[1]}})");
        QTest::newRow("items a text") << QByteArray(R"({"items":"all"})");
        QTest::newRow("version a list") << catalog({rice}, R"(,"version":[1])");
        QTest::newRow("version a number") << catalog({rice}, R"(,"version":2.5)");
        QTest::newRow("version null") << catalog({rice}, R"(,"version":null)");
        QTest::newRow("a list") << QByteArray("[{}]");
        QTest::newRow("a number") << QByteArray("12");
        // Cutting three characters removes the closing brace of the entry, the end of the list and
        // the end of the object, so the text ends inside an entry.
        QTest::newRow("cut short") << catalog({rice}).chopped(3);
        QTest::newRow("text after it") << catalog({rice}) + "{}";
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + catalog({rice});
        QTest::newRow("a control character in a name")
            << QByteArray(R"({"items":[{"slug":"a","name":"A\u202E\tB","daysFresh":1}]})");
        QTest::newRow("a days count too large")
            << QByteArray(R"({"items":[{"slug":"a","name":"A","daysFresh":1e300}]})");
    }
    void onePassReadsAsTheTree() {
        QFETCH(QByteArray, text);
        // Runs a reader and turns its outcome into text: the message of the exception, or an empty
        // string when none came. Two readers can then be compared by their errors in one line.
        const auto errorOf = [](const auto& read) {
            try {
                read();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        };
        std::optional<strictjson::Json> tree;
        const QString error = errorOf([&] { tree = readCatalogText(text); });
        std::optional<CatalogRead> read;
        QCOMPARE(errorOf([&] { read = readCatalog(std::string_view(text.constData(), size_t(text.size())), {}); }),
                 error);
        // Without a tree the text as a whole could not be read. Both readers have then failed with
        // the same message, and there is no result left to compare.
        if (!tree)
            return;
        QString version;
        // Errors in the version and in the items are not thrown by the one-pass reader but kept in
        // separate fields, so a bad version does not hide what happened with the entries. Each
        // field is matched with the exception of the tree's reader for that part.
        QCOMPARE(read->versionError, errorOf([&] { version = strictjson::optString(*tree, "version"); }));
        QCOMPARE(read->version, version);
        QList<CatalogEntry> entries;
        QCOMPARE(read->entriesError,
                 errorOf([&] { entries = catalogEntries(strictjson::requireArray(*tree, "items")); }));
        // When the tree's reader throws, the assignment above never happens and the list stays
        // empty. The one-pass reader must therefore also give no entries beside an error, not the
        // ones read before it.
        QCOMPARE(read->entries, entries);
        QVERIFY(read->tooLarge.isEmpty());
    }

    // A catalog past its count of entries, or of aliases, is refused as too
    // large, as one past its bytes is: from the backend (the entries, the cache
    // file and the tag stay as they were) and from the cache file (removed, so
    // the sync asks for the whole catalog). One at its bounds is taken.
    void countsPastTheirBoundsAreRefused_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("aliases");     // all on the first entry
        QTest::addColumn<QString>("refused"); // what the text holds past a bound; empty when taken
        QTest::newRow("entries at the bound") << 40 << 0 << "";
        QTest::newRow("an entry past it") << 41 << 0 << "more than 40 entries";
        // The message is the same as for 41 entries: it names the bound that was passed, not how
        // many entries the text really holds.
        QTest::newRow("many entries past it") << 5000 << 0 << "more than 40 entries";
        QTest::newRow("aliases at the bound") << 40 << 30 << "";
        QTest::newRow("an alias past it") << 1 << 31 << "more than 30 aliases";
    }
    void countsPastTheirBoundsAreRefused() {
        QFETCH(int, entries);
        QFETCH(int, aliases);
        QFETCH(QString, refused);
        AnswerLimits limits;
        limits.catalogEntries = 40;
        limits.catalogAliases = 30;
        QStringList aliasNames;
        for (int i = 0; i < aliases; ++i)
            aliasNames.append(QStringLiteral("alias %1").arg(i));
        QList<QByteArray> items;
        for (int i = 0; i < entries; ++i)
            items.append(entry(QStringLiteral("e%1").arg(i), QStringLiteral("Entry %1").arg(i),
                               i == 0 ? aliasNames : QStringList()));
        const QByteArray body = catalog(items, R"(,"version":"v2")");
        // Makes sure the bound on bytes is not what refuses the text, so that the outcome depends
        // on the counts alone.
        QVERIFY(body.size() < limits.catalog);
        {
            // From the backend, over a cache that loaded.
            Catalog c({}, {}, limits);
            // The old catalog, its file and its tag are set up to differ from the answer, so each
            // of the three shows whether a refused answer touched it.
            const QByteArray cached = catalog({entry("old", "Old")}, R"(,"version":"v0")");
            c.writeCache(cached);
            c.f.preferences.put("catalog_etag_v1", QStringLiteral("v0"));
            c.f.backend.setCatalog(body, "\"v2\"");
            QCoro::waitFor(c.service->loadFromCache());
            LogCapture log;
            QCoro::waitFor(c.service->syncFromServer());
            if (refused.isEmpty()) {
                QCOMPARE(log.startingWith("[catalog]"),
                         QStringList{QStringLiteral("[catalog] updated to \"v2\" (%1 entries)").arg(entries)});
                QCOMPARE(c.service->entries().size(), entries);
                QCOMPARE(c.service->entries().first().aliases, aliasNames);
                // The cache file holds the answer byte for byte, not a rewritten form of it.
                QCOMPARE(c.readCache(), body);
            } else {
                QCOMPARE(log.startingWith("[catalog]"), QStringList{"[catalog] sync error: the answer holds " +
                                                                    refused + ", more than a catalog may"});
                QCOMPARE(names(c.service->entries()), QStringList{"Old"});
                QCOMPARE(c.readCache(), cached);
                QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), QStringLiteral("v0"));
            }
        }
        {
            // From the cache file an earlier version wrote.
            Catalog c({}, {}, limits);
            // The same text as in the first half now lies in the cache file, so both ways in are
            // held to the same bounds.
            c.writeCache(body);
            c.f.preferences.put("catalog_etag_v1", QStringLiteral("v2"));
            LogCapture log;
            QSignalSpy finished(c.service.get(), &CatalogService::syncFinished);
            QCoro::waitFor(c.service->init());
            QVERIFY(finished.wait());
            const QStringList lines = log.startingWith("[catalog]");
            if (refused.isEmpty()) {
                QCOMPARE(lines.value(0), QStringLiteral("[catalog] loaded %1 entries from cache").arg(entries));
                // A cache that loaded allows the tag to be sent, taken from the preferences as it
                // stands there: v2, without quotes.
                QCOMPARE(c.f.backend.requests("/v1/catalog").value(0).header("If-None-Match"),
                         std::optional<QByteArray>("v2"));
            } else {
                QCOMPARE(lines.value(0), "[catalog] cache load failed: the file holds " + refused +
                                             ", more than a catalog may; removed");
                // Without a cache, the whole catalog is asked for, and kept.
                QCOMPARE(ours(c.sentHeaders(0)), (QList<QByteArray>{"Authorization", "X-Device-ID"}));
                QCOMPARE(names(c.service->entries()), QStringList{"Rice"});
                QVERIFY(strictjson::parse(c.readCache()) == strictjson::parse(FakeBackend::catalogBody));
            }
        }
    }

    void firstSyncAsksForEverything() {
        Catalog c;
        LogCapture log;
        QSignalSpy finished(c.service.get(), &CatalogService::syncFinished);
        QCoro::waitFor(c.service->init());
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(ours(c.sentHeaders(0)), (QList<QByteArray>{"Authorization", "X-Device-ID"})); // no cache: no tag
        QCOMPARE(c.f.backend.requests("/v1/catalog")[0].header("Authorization").value(),
                 QByteArray("Bearer tok-secret-123"));
        QCOMPARE(names(c.service->search("ri", 5)), QStringList{"Rice"});
        QVERIFY(strictjson::parse(c.readCache()) == strictjson::parse(FakeBackend::catalogBody));
        // The quotes are part of the entity tag and are stored with it. The second launch has to
        // send back exactly this text for the backend to recognise it.
        QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), QStringLiteral("\"v1\""));
        QVERIFY(log.contains("[catalog] updated to \"v1\" (1 entries)"));

        // The next launch: cache first, then a 304 that changes nothing.
        c.restart();
        log.clear();
        QCoro::waitFor(c.service->init());
        // The new service needs a spy of its own, as the first one was attached to the service
        // that restart() destroyed.
        QSignalSpy again(c.service.get(), &CatalogService::syncFinished);
        QVERIFY(waitUntil([&] { return again.count() == 1; }));
        QCOMPARE(ours(c.sentHeaders(1)), (QList<QByteArray>{"Authorization", "X-Device-ID", "If-None-Match"}));
        QCOMPARE(c.f.backend.requests("/v1/catalog")[1].header("If-None-Match").value(), QByteArray("\"v1\""));
        QCOMPARE(log.startingWith("[catalog]"),
                 (QStringList{"[catalog] loaded 1 entries from cache", "[catalog] already up to date (etag \"v1\")"}));
        QCOMPARE(c.service->entries().size(), 1);
    }

    // A tag is an opaque token: past its bound, or holding a control character,
    // it is not kept (the catalog is, with the empty tag), and the log gives
    // its length, never its text.
    void tagSources_data() {
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("refusal"); // the log's line before the update, when the tag is not kept
        // Both sources are given here and the header wins; the version in the body counts only
        // when the answer has no header, as in the next row.
        QTest::newRow("header") << QByteArray("W/\"abc\"") << QByteArray(R"(,"version":"v9")") << "W/\"abc\""
                                << "";
        QTest::newRow("version") << QByteArray() << QByteArray(R"(,"version":"v9")") << "v9"
                                 << "";
        QTest::newRow("neither") << QByteArray() << QByteArray(R"(,"version":null)") << ""
                                 << "";
        // The bound is 256 characters. One row stands exactly at it and is kept, the next adds a
        // single character and is refused with a length of 257.
        const QByteArray atBound(TextBounds::tag, 'v');
        QTest::newRow("a version at the bound")
            << QByteArray() << ",\"version\":\"" + atBound + '"' << QString::fromLatin1(atBound) << "";
        QTest::newRow("a version one past it")
            << QByteArray() << ",\"version\":\"" + atBound + "v\""
            << ""
            << "[catalog] the answer's tag is not kept: 257 characters, more than 256";
        QTest::newRow("a version of megabytes")
            << QByteArray() << ",\"version\":\"" + QByteArray(3'000'000, 'v') + '"' << ""
            << "[catalog] the answer's tag is not kept: 3000000 characters, more than 256";
        // The doubled backslashes leave \r\n as JSON escapes in the text, so the control
        // characters appear only once the version is decoded. The check has to look at the decoded
        // text.
        QTest::newRow("a version with a line break")
            << QByteArray() << QByteArray(",\"version\":\"v1\\r\\nX-Forged: 1\"") << ""
            << "[catalog] the answer's tag is not kept: a control character";
        // The 400 characters and the two quotes make 402. A refused header does not fall back to
        // the version v9: the tag is then empty.
        QTest::newRow("a header past the bound")
            << '"' + QByteArray(400, 'e') + '"' << QByteArray(R"(,"version":"v9")") << ""
            << "[catalog] the answer's tag is not kept: 402 characters, more than 256";
    }
    void tagSources() {
        QFETCH(QByteArray, etag);
        QFETCH(QByteArray, extra);
        QFETCH(QString, tag);
        QFETCH(QString, refusal);
        Catalog c;
        c.writeCache(catalog({entry("old", "Old")}));
        // An old tag is in place, so the rows with an empty result show that it is overwritten.
        // Left there, it would describe a catalog that is no longer the cached one.
        c.f.preferences.put("catalog_etag_v1", QStringLiteral("stale"));
        c.f.backend.setCatalog(catalog({entry("a", "A"), entry("b", "B")}, extra), etag);
        QCoro::waitFor(c.service->loadFromCache());
        LogCapture log;
        QCoro::waitFor(c.service->syncFromServer());
        QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), tag);
        // With an empty tag the log line holds two spaces in a row, which the comparison expects.
        QStringList lines{"[catalog] updated to " + tag + " (2 entries)"};
        if (!refusal.isEmpty())
            lines.prepend(refusal);
        QCOMPARE(log.startingWith("[catalog]"), lines);
        if (tag.isEmpty()) {
            // The next launch sends the empty tag, the cache having loaded.
            c.restart();
            QCoro::waitFor(c.service->loadFromCache());
            QCoro::waitFor(c.service->syncFromServer());
            // The header is present but empty, unlike on a launch without a cache, where it is not
            // sent at all.
            QCOMPARE(c.f.backend.requests("/v1/catalog").last().header("If-None-Match"), std::optional<QByteArray>(""));
        }
    }

    // A tag an earlier version stored whatever its length is not sent back: the
    // whole catalog comes, and its tag replaces the stored one.
    void aStoredTagPastItsBoundIsNotSent() {
        Catalog c;
        // The cache must load first: without it no tag would be sent whatever its length, and the
        // test would pass without reaching the bound.
        c.writeCache(catalog({entry("old", "Old")}));
        c.f.preferences.put("catalog_etag_v1", QString(5000, u'x'));
        QCoro::waitFor(c.service->loadFromCache());
        LogCapture log;
        QCoro::waitFor(c.service->syncFromServer());
        QCOMPARE(c.f.backend.requests("/v1/catalog").value(0).header("If-None-Match"), std::optional<QByteArray>(""));
        QCOMPARE(log.startingWith("[catalog]"),
                 (QStringList{"[catalog] the stored tag is not sent: 5000 characters, more than 256",
                              "[catalog] updated to \"v1\" (1 entries)"}));
        QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), QStringLiteral("\"v1\""));
    }

    // An answer of megabytes whose version, kept, would leave the preferences
    // file a few bytes under its bound: the next start still reads the profile,
    // and a later change to it (one that makes the file larger) is kept.
    void aHugeVersionLeavesThePreferencesRoom() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(FilePreferencesStore::fileName));
        const QString profileKey = QString::fromLatin1(ProfileController::storageKey);
        // Gives the profile as the text stored under its key, so the test can choose the size of
        // the file through the name alone.
        const auto profileText = [](const QString& name) {
            UserProfile profile;
            profile.name = name;
            return strictjson::toQString(strictjson::dump(profile.toJson()));
        };
        qint64 room = 0;
        {
            FilePreferencesStore preferences(path);
            QVERIFY(QCoro::waitFor(preferences.setString(profileKey, profileText("Ada"))));
            // What is left of the file's bound once the small profile is saved. It is measured on
            // the real file, so the sum stays right if the store changes its layout.
            room = FileLimits::preferences - QFileInfo(path).size();
        }
        // Kept whole, the version would leave the file 16 bytes under its bound.
        const qint64 versionLength = room - qint64(qstrlen(",\"catalog_etag_v1\":\"\"")) - 16;
        Catalog c;
        c.f.backend.setCatalog(catalog({entry("a", "A")}, ",\"version\":\"" + QByteArray(versionLength, 'v') + '"'),
                               {});
        {
            // This service runs on the real file store instead of the fixture's preferences; only
            // the connection and the directories come from the fixture. The block ends the store's
            // life, so the next one has to read the file from disk.
            FilePreferencesStore preferences(path);
            CatalogService service(*c.f.connection, preferences, c.dirs);
            LogCapture log;
            QCoro::waitFor(service.syncFromServer());
            QVERIFY2(log.contains("[catalog] updated to  (1 entries)"), qPrintable(log.lines().join('\n').left(2000)));
        }
        // The version alone would fill nearly the whole bound, so a small file shows that it was
        // not stored.
        QVERIFY(QFileInfo(path).size() < 4096);
        {
            // The next start.
            FilePreferencesStore preferences(path);
            const std::optional<QString> stored = QCoro::waitFor(preferences.getString(profileKey));
            QVERIFY(stored);
            QCOMPARE(UserProfile::fromJson(strictjson::parse(stored->toUtf8())).name, QStringLiteral("Ada"));
            // The name grows from 3 to 200 characters, far more than the 16 bytes a kept version
            // would have left free, so this write would then have gone past the bound.
            QVERIFY(QCoro::waitFor(preferences.setString(profileKey, profileText(QString(200, u'A')))));
        }
        FilePreferencesStore preferences(path);
        const std::optional<QString> changed = QCoro::waitFor(preferences.getString(profileKey));
        QVERIFY(changed);
        QCOMPARE(UserProfile::fromJson(strictjson::parse(changed->toUtf8())).name, QString(200, u'A'));
    }

    void failedSyncKeepsTheCache_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("replaced");
        // Only the time-out row shortens the limits. There the limit comes to 300 ms and the reply
        // takes 900, while the other rows keep the longer limits so that a slow machine does not
        // fail them.
        QTest::addColumn<double>("scale"); // of the time limits
        FakeReply slow = FakeReply::json(200, FakeBackend::catalogBody);
        slow.delayMs = 900;
        // Two different values for one header leave no way to tell which belongs to the body, so
        // the answer is refused as a whole instead of one being picked.
        FakeReply twoTags = FakeReply::json(200, FakeBackend::catalogBody);
        twoTags.headers += {{"ETag", "\"a\""}, {"ETag", "\"b\""}};
        QTest::newRow("server error") << FakeReply::json(500, "oops")
                                      << "[catalog] sync skipped: Request failed with status 500" << false << 1.0;
        QTest::newRow("time-out") << slow << "[catalog] sync skipped: Receive timed out after 300 ms" << false << 0.01;
        QTest::newRow("not an object")
            << FakeReply::json(200, "[]")
            << "[catalog] sync error: JSON error at \"catalog\": expected an object, got an array" << false << 1.0;
        QTest::newRow("html") << FakeReply::text(200, "text/html", "<html>")
                              << "[catalog] sync error: JSON error at \"$\"" << false << 1.0;
        QTest::newRow("items not a list")
            << FakeReply::json(200, R"({"items":{}})")
            << "[catalog] sync error: JSON error at \"items\": expected an array" << false << 1.0;
        QTest::newRow("bad entry") << FakeReply::json(200, catalog({R"({"slug":1})"}))
                                   << "[catalog] sync error: JSON error at \"slug\"" << false << 1.0;
        // The items are valid here, if empty. A version of the wrong type alone is enough to
        // refuse the answer, so the cached entries are not replaced by none.
        QTest::newRow("version a number") << FakeReply::json(200, catalog({}, R"(,"version":3)"))
                                          << "[catalog] sync error: JSON error at \"version\"" << false << 1.0;
        QTest::newRow("several etag values")
            << twoTags << "[catalog] sync error: the answer holds several etag values" << false << 1.0;
        // The brackets are balanced, so only the depth is wrong. The parser has to stop at its
        // bound of 512 levels and report an error; recursing through all 100000 could exhaust the
        // stack.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("nested 100000 levels deep")
            << FakeReply::json(200, catalog({R"({"slug":"a","name":"A","daysFresh":1,"allergens":)" + deep + "}"}))
            << "[catalog] sync error: JSON error at \"$\": arrays and objects nested deeper than 512 levels" << false
            << 1.0;
    }
    void failedSyncKeepsTheCache() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, line);
        QFETCH(bool, replaced);
        QFETCH(double, scale);
        Catalog c({}, shortTimeouts(scale));
        const QByteArray cached = catalog({entry("old", "Old")}, R"(,"version":"v0")");
        c.writeCache(cached);
        c.f.preferences.put("catalog_etag_v1", QStringLiteral("v0"));
        c.f.backend.setReply("/v1/catalog", reply);
        QCoro::waitFor(c.service->loadFromCache());
        LogCapture log;
        QCoro::waitFor(c.service->syncFromServer());
        const QStringList lines = log.startingWith("[catalog]");
        // Exactly one line: a failure is reported once, and no line about an update may follow it.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(line), qPrintable(lines[0]));
        QCOMPARE(names(c.service->entries()), replaced ? QStringList{"Rice"} : QStringList{"Old"});
        // Memory, file and tag must all stay as they were. A new tag beside the old file would be
        // answered with a 304 from then on, and the old catalog would stay.
        QCOMPARE(c.readCache(), cached);
        QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), QStringLiteral("v0"));
    }

    // The order matters because the two writes can fail separately. A new file with an old tag
    // costs one more full download, while a new tag with an old file would make the backend answer
    // 304 and keep the stale catalog in use.
    void cacheFileIsWrittenBeforeTheTag() {
        // The file cannot be written: the tag stays, so the next launch asks again.
        Catalog c;
        QDir().mkpath(c.cacheFile()); // a folder in the file's place
        c.f.preferences.put("catalog_etag_v1", QStringLiteral("v0"));
        LogCapture log;
        QCoro::waitFor(c.service->syncFromServer());
        QCOMPARE(c.f.preferences.value("catalog_etag_v1").toString(), QStringLiteral("v0"));
        QCOMPARE(names(c.service->entries()), QStringList{"Rice"}); // in memory for this launch
        QVERIFY(log.startingWith("[catalog] sync error: cannot write the catalog cache").size() == 1);

        // The tag cannot be stored: the file already holds the new catalog.
        Catalog d;
        d.f.preferences.setFailWrites(true);
        // The capture from the first half is still running, so it is emptied before the second
        // service logs anything.
        log.clear();
        QCoro::waitFor(d.service->syncFromServer());
        QVERIFY(strictjson::parse(d.readCache()) == strictjson::parse(FakeBackend::catalogBody));
        QVERIFY(log.contains("[catalog] sync error: the entity tag could not be stored"));
    }

    // Destroyed while the sync reads its entity tag: nothing is asked of the
    // backend afterwards.
    void destroyedWhileSyncing() {
        Catalog c;
        // Holds the sync at its first step, the reading of the tag, so the service can be
        // destroyed at a known point in the middle of the coroutine.
        c.f.preferences.holdReads();
        QCoro::Task<> sync = c.service->syncFromServer();
        c.service.reset();
        LogCapture log;
        // The coroutine resumes here with its service already gone. It has to notice that before
        // it touches any member, and still finish, or the wait below would not return.
        c.f.preferences.releaseReads();
        QCoro::waitFor(std::move(sync));
        QVERIFY(c.f.backend.requests().isEmpty());
        QVERIFY(log.lines().isEmpty());
    }

    // An empty address means the app runs without a backend. The sync then ends quietly: no
    // request, and no log line either, since this is a chosen setup and not an error.
    void withoutBackendThereIsNoSync() {
        Catalog c("BACKEND_URL=\n");
        LogCapture log;
        QCoro::waitFor(c.service->syncFromServer());
        QVERIFY(c.f.backend.requests().isEmpty());
        QVERIFY(log.lines().isEmpty());
    }
};

// The tests need an event loop for the network and the coroutines but no windows, so a core
// application is enough. The moc file is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCatalogService)
#include "tst_catalogservice.moc"
