// Texts from backend answers as the readers keep them: one row per text. A text
// shown to the user is cut to its bound, a surrogate pair kept whole, and
// loses its control and direction characters; an opaque token (an id, a code)
// is kept whole within its bound and refused past it or with a control
// character, and the error names its length, not its text.

#include "data/catalogentry.h"
#include "services/importedrecipe.h"
#include "services/mixeventreader.h"
#include "services/mixevents.h"
#include "services/usagestats.h"

#include "boundedtext.h"

#include <QTest>

#include <functional>
#include <string_view>

using strictjson::Json;

namespace {

// What a reader keeps of `text` given in the one place of an answer.
using Keep = std::function<QString(const QString& text)>;
// The token a reader keeps, or none when it refuses it (an error, or the
// fallback an absent one reads as).
using KeepToken = std::function<std::optional<QString>(const QString& token)>;

Json parsed(const QByteArray& text) { return strictjson::parse(text); }

QByteArray quoted(const QString& text) { return strictjson::dumpBytes(Json(strictjson::toStd(text))); }

Json catalogEntry(const QByteArray& name, const QByteArray& unit, const QByteArray& slug, const QByteArray& alias) {
    return parsed(R"({"slug":)" + slug + R"(,"name":)" + name + R"(,"unit":)" + unit +
                  R"(,"daysFresh":5,"aliases":["rice",)" + alias + "]}");
}

Json extraction(const QByteArray& recipeFields, const QByteArray& warning = "\"check\"") {
    return parsed(R"({"recipe":{"id":"soup")" + recipeFields + R"(},"warnings":[)" + warning + "]}");
}

Json question(const QByteArray& id, const QByteArray& text, const QByteArray& defaultAnswer) {
    return parsed(R"({"id":)" + id + R"(,"question":)" + text + R"(,"default":)" + defaultAnswer + "}");
}

QString textAt(const Json& object, const char* key) { return strictjson::requireString(object, key); }

MixEventReader::Result readEvent(const QString& event, const QByteArray& data) {
    MixEventReader reader;
    (void)reader.read("event: " + event);
    return reader.read("data: " + QString::fromUtf8(data));
}

QString text(std::u16string_view utf16) { return QString::fromUtf16(utf16.data(), qsizetype(utf16.size())); }

// The message of the error `read` throws, or empty when it throws none.
QString errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Keep)
Q_DECLARE_METATYPE(KeepToken)

class TstOutsideTexts : public QObject {
    Q_OBJECT

    // One row per text shown to the user: how it is read, its bound, and
    // whether it may run over lines.
    static void addShownTexts() {
        QTest::addColumn<Keep>("keep");
        QTest::addColumn<qsizetype>("bound");
        QTest::addColumn<bool>("overLines");
        const qsizetype name = TextBounds::name;
        const qsizetype message = TextBounds::message;
        const qsizetype passage = TextBounds::passage;
        QTest::newRow("catalog entry: name") << Keep([](const QString& t) {
            return CatalogEntry::fromJson(catalogEntry(quoted(t), "\"g\"", "\"s\"", "\"a\"")).name;
        }) << name << false;
        QTest::newRow("catalog entry: unit") << Keep([](const QString& t) {
            return CatalogEntry::fromJson(catalogEntry("\"n\"", quoted(t), "\"s\"", "\"a\"")).unit;
        }) << name << false;
        QTest::newRow("catalog entry: slug") << Keep([](const QString& t) {
            return CatalogEntry::fromJson(catalogEntry("\"n\"", "\"g\"", quoted(t), "\"a\"")).slug;
        }) << name << false;
        QTest::newRow("catalog entry: alias") << Keep([](const QString& t) {
            return CatalogEntry::fromJson(catalogEntry("\"n\"", "\"g\"", "\"s\"", quoted(t))).aliases.value(1);
        }) << name << false;
        QTest::newRow("review: question") << Keep([](const QString& t) {
            return ReviewQuestion::fromJson(question("\"q1\"", quoted(t), "null")).question;
        }) << message << false;
        QTest::newRow("review: default answer") << Keep([](const QString& t) {
            return ReviewQuestion::fromJson(question("\"q1\"", "\"How many?\"", quoted(t))).defaultAnswer.value();
        }) << message << false;
        QTest::newRow("import: warning") << Keep([](const QString& t) {
            return ImportedRecipe::fromJson(extraction({}, quoted(t))).warnings.value(0);
        }) << message << false;
        QTest::newRow("import: recipe name") << Keep([](const QString& t) {
            return ImportedRecipe::fromJson(extraction(R"(,"name":)" + quoted(t))).name();
        }) << name << false;
        QTest::newRow("import: tagline") << Keep([](const QString& t) {
            return ImportedRecipe::fromJson(extraction(R"(,"tagline":)" + quoted(t))).tagline();
        }) << name << false;
        QTest::newRow("import: description") << Keep([](const QString& t) {
            return textAt(ImportedRecipe::fromJson(extraction(R"(,"description":)" + quoted(t))).recipe, "description");
        }) << passage << true;
        QTest::newRow("import: step") << Keep([](const QString& t) {
            const ImportedRecipe recipe =
                ImportedRecipe::fromJson(extraction(R"(,"steps":[{"id":"step_0","instruction":)" + quoted(t) + "}]"));
            return textAt(recipe.steps().value(0), "instruction");
        }) << passage << true;
        QTest::newRow("import: ingredient") << Keep([](const QString& t) {
            const ImportedRecipe recipe =
                ImportedRecipe::fromJson(extraction(R"(,"ingredients":[{"id":"a","name":)" + quoted(t) + "}]"));
            return textAt(recipe.ingredients().value(0), "name");
        }) << passage << false;
        QTest::newRow("import: tag") << Keep([](const QString& t) {
            const Json recipe = ImportedRecipe::fromJson(extraction(R"(,"tags":[)" + quoted(t) + "]")).recipe;
            return strictjson::toQString(recipe["tags"][0].get<std::string>());
        }) << passage << false;
        QTest::newRow("mix: progress stage") << Keep([](const QString& t) {
            return std::get<MixProgressEvent>(readEvent("progress", R"({"step":)" + quoted(t) + "}")).step;
        }) << name << false;
        QTest::newRow("mix: progress message") << Keep([](const QString& t) {
            return std::get<MixProgressEvent>(readEvent("progress", R"({"message":)" + quoted(t) + "}")).message;
        }) << message << false;
        QTest::newRow("mix: error event's message") << Keep([](const QString& t) {
            return std::get<MixServiceException>(readEvent("error", R"({"message":)" + quoted(t) + "}")).message();
        }) << message << false;
        QTest::newRow("mix: refusal's message") << Keep([](const QString& t) {
            return MixServiceException::fromAnswer(429, R"({"error":{"message":)" + quoted(t) + "}}").message();
        }) << message << false;
    }

private slots:
    void shownTextsAreCut_data() {
        addShownTexts();
        const qsizetype message = TextBounds::message;
        // Logged, as "[backend] stats error: " and the error's text.
        QTest::newRow("usage figures: a text for a figure") << Keep([](const QString& t) {
            return errorOf([&] {
                (void)UsageStats::fromJson(
                    parsed(R"({"today":{"imports":)" + quoted(t) +
                           R"(,"mixes":0,"reviews":0},"limits":{"imports":1,"mixes":1,"reviews":1},)"
                           R"("allTime":{"imports":0,"mixes":0,"costUsd":0}})"));
            });
        }) << message << false;
    }
    void shownTextsAreCut() {
        QFETCH(Keep, keep);
        QFETCH(qsizetype, bound);
        // Within the bound, a text is kept whole.
        const QString fits = QString(bound - 2, u'a') + QStringLiteral("\U0001F345");
        const QString kept = keep(fits);
        QVERIFY(kept == fits || !kept.contains(QStringLiteral("aaaa"))); // a figure's error quotes nothing
        // Past it, cut where it leaves a pair of surrogates whole (or out).
        const QString longer = QString(bound - 1, u'a') + QStringLiteral("\U0001F345") + QString(100'000, u'b');
        const QString cut = keep(longer);
        QVERIFY2(cut.size() <= bound, qPrintable(QString::number(cut.size())));
        QVERIFY(!cut.contains(QStringLiteral("bbb")));
        QVERIFY(cut.isEmpty() || !cut.back().isHighSurrogate());
    }

    // What would garble a shown text, or the lines around it, is dropped from
    // each: control characters (C0, DEL, C1) and the direction controls. A tab
    // parts words as a space does; a line break stays only in a text that may
    // run over lines, and is a space elsewhere. Other scripts, joiners,
    // variation selectors and marks stay as they came.
    void controlAndDirectionCharactersAreDropped_data() { addShownTexts(); }
    void controlAndDirectionCharactersAreDropped() {
        QFETCH(Keep, keep);
        QFETCH(bool, overLines);
        using namespace std::literals;
        const QString sent = text(u"Oat\u202E klim\u202C\tmilk\r\nfresh\rcold\nA\x00"
                                  u"B\x1b[31mC\aD\x7f"
                                  u"E\x85"
                                  u"F\x9b"
                                  u"G\u202AH\u202BI\u202DJ\u2066K\u2067L\u2068M\u2069N"sv);
        const QString lines = overLines ? QStringLiteral("\n") : QStringLiteral(" ");
        QCOMPARE(keep(sent), "Oat klim milk" + lines + "fresh" + lines + "cold" + lines + "AB[31mCDEFGHIJKLMN");
        // One character to drop in a text that needs nothing else.
        QCOMPARE(keep(text(u"to\u2067fu"sv)), QStringLiteral("tofu"));
        QCOMPARE(keep(text(u"to\x9c"
                           u"fu"sv)),
                 QStringLiteral("tofu"));
        QCOMPARE(keep(text(u"\u202E"sv)), QString());
        const QString untouched = text(u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \U0001F469\u200D"
                                       u"\U0001F469\u200D\U0001F467 \u2764\uFE0F 1\uFE0F\u20E3 \u200E\u200F\u061C "
                                       u"\U0001F1FA\U0001F1E6 e\u0301 \u00A0\u00AD\u00E9"sv);
        QCOMPARE(keep(untouched), untouched);
    }

    void tokensPastTheirBoundAreRefused_data() {
        QTest::addColumn<KeepToken>("keep");
        QTest::addColumn<qsizetype>("bound");
        const auto kept = [](const std::function<QString()>& read) -> std::optional<QString> {
            try {
                return read();
            } catch (const strictjson::JsonError& e) {
                // The error names what was refused by its length alone.
                if (QString::fromUtf8(e.what()).size() > 200)
                    throw;
                return std::nullopt;
            }
        };
        QTest::newRow("review: question id") << KeepToken([kept](const QString& t) {
            return kept([&] { return ReviewQuestion::fromJson(question(quoted(t), "\"Serves?\"", "null")).id; });
        }) << TextBounds::id;
        QTest::newRow("import: recipe id") << KeepToken([kept](const QString& t) {
            return kept([&] {
                Json answer = extraction({});
                answer["recipe"]["id"] = strictjson::toStd(t);
                return textAt(ImportedRecipe::fromJson(answer).recipe, "id");
            });
        }) << TextBounds::id;
        QTest::newRow("mix: error event's code") << KeepToken([](const QString& t) -> std::optional<QString> {
            const QString code =
                std::get<MixServiceException>(readEvent("error", R"({"code":)" + quoted(t) + "}")).code();
            return code == u"SERVER_ERROR" ? std::nullopt : std::optional(code);
        }) << TextBounds::id;
        QTest::newRow("mix: refusal's code") << KeepToken([](const QString& t) -> std::optional<QString> {
            const QString code = MixServiceException::fromAnswer(503, R"({"error":{"code":)" + quoted(t) + "}}").code();
            return code == u"HTTP_503" ? std::nullopt : std::optional(code);
        }) << TextBounds::id;
    }
    void tokensPastTheirBoundAreRefused() {
        QFETCH(KeepToken, keep);
        QFETCH(qsizetype, bound);
        const QString atBound(bound, u't');
        const std::optional<QString> refused;
        QCOMPARE(keep(atBound), std::optional(atBound));
        QCOMPARE(keep(atBound + u't'), refused);
        QCOMPARE(keep(QString(1'000'000, u't')), refused);
        QCOMPARE(keep(QStringLiteral("t1\r\nX-Forged: 1")), refused);
        QCOMPARE(keep(QStringLiteral("t1\u202Eevil")), refused);
        QCOMPARE(keep(QStringLiteral("t1\u0085")), refused);
    }
};

QTEST_GUILESS_MAIN(TstOutsideTexts)
#include "tst_outsidetexts.moc"
