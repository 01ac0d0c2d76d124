#pragma once
// What the ingredient-catalog benchmarks share: a catalog's text generated up
// to the catalog's bounds (AnswerLimits), as the backend answers it and
// "catalog_v1.json" holds it, and preferences that hold nothing.

#include "platform/preferencesstore.h"
#include "services/answerlimits.h"

#include <QByteArray>

// The bytes an answer may hold, less a little.
inline qint64 generatedCatalogBytes() { return AnswerLimits().catalog - 4096; }

// An entry's text besides its texts, and the commas between its aliases.
inline qint64 generatedEntryFrame(int aliasesEach) {
    return qint64(sizeof(R"({"slug":"","name":"","unit":"","daysFresh":7,"aliases":[]},)")) + 3 * aliasesEach;
}

// The length of text that fills the bytes with `entries` entries.
inline int fillingTextLength(qint64 entries, int aliasesEach) {
    return int((generatedCatalogBytes() / entries - generatedEntryFrame(aliasesEach)) / (3 + aliasesEach));
}

// Entries until a bound is reached: `entries` at most, and the bytes of an
// answer less a little. An entry's name, slug and unit, and each of its
// `aliasesEach` aliases, are `length` characters long.
inline QByteArray generatedIngredientCatalog(qint64 entries, int aliasesEach, int length) {
    const qint64 bytes = generatedCatalogBytes();
    const auto text = [length](const char* what, int i) {
        QByteArray out = what + QByteArray::number(i) + ' ';
        while (out.size() < length)
            out += "tomato ";
        out.truncate(length);
        return '"' + out + '"';
    };
    QByteArray out = R"({"version":"v1","items":[)";
    out.reserve(qsizetype(bytes + 4096));
    for (int i = 0; i < entries; ++i) {
        QByteArray entry = R"({"slug":)" + text("item-", i) + R"(,"name":)" + text("Smoked ", i) + R"(,"unit":)" +
                           text("g", i) + R"(,"daysFresh":7,"aliases":[)";
        for (int a = 0; a < aliasesEach; ++a)
            entry += (a > 0 ? "," : "") + text("variety ", i * aliasesEach + a);
        entry += "]}";
        if (out.size() + entry.size() + 3 > bytes)
            break;
        if (i > 0)
            out += ',';
        out += entry;
    }
    return out + "]}";
}

class NoPreferences final : public PreferencesStore {
public:
    QCoro::Task<std::optional<QString>> getString(QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<bool>> getBool(QString) override { co_return std::nullopt; }
    QCoro::Task<WriteOutcome> setString(QString, QString) override { co_return {}; }
    QCoro::Task<WriteOutcome> setBool(QString, bool) override { co_return {}; }
    QCoro::Task<WriteOutcome> remove(QString) override { co_return {}; }
};
