#pragma once
// Golden files: what a view shows, as JSON, compared with a file checked in
// under tests/data/golden/<name>.json. A view model's list becomes an array
// with one object per row (keys: the role names but "record"; values as JSON:
// gadgets and maps as objects, lists as arrays, enums by key, colours and
// addresses as text). Output that is no model comes as a list of gadgets or
// maps, or as JSON built by the test.
//
// On a mismatch the report holds a line diff of the pretty-printed JSON (golden
// "-", actual "+") and the actual JSON is written to <name>.json.fail in the
// build tree, ready to inspect or copy. Run the tests with
// LARDERLY_UPDATE_GOLDEN=1 to rewrite the golden files from the actual output
// (then review the change like any other).
//
//     QVERIFY_GOLDEN(Golden::rows(*vm.shopping()), "recipedetail-shopping-1x");

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QVariantList>

namespace Golden {

// Every row of the model (column 0), in order.
[[nodiscard]] QJsonArray rows(const QAbstractItemModel& model);
// Each element as JSON (a gadget or a map becomes an object).
[[nodiscard]] QJsonArray rows(const QVariantList& items);
// A list of gadgets.
template <typename T>
[[nodiscard]] QJsonArray rows(const QList<T>& items) {
    QVariantList list;
    for (const T& item : items)
        list.append(QVariant::fromValue(item));
    return rows(list);
}
[[nodiscard]] QJsonValue toJson(const QVariant& value);

struct Outcome {
    bool matched = false;
    QString report; // the diff and the .fail file on a mismatch; what was rewritten on an update
};

// Compares with <LARDERLY_SOURCE_DIR>/tests/data/golden/<name>.json; the
// .fail file goes to golden/ beside the test program.
[[nodiscard]] Outcome compare(const QJsonArray& actual, const QString& name);
// The same with the two folders given.
[[nodiscard]] Outcome compare(const QJsonArray& actual, const QString& name, const QString& goldenDir,
                              const QString& failDir);

// The lines that differ, with two lines of context: "  " same, "- " only in
// `expected`, "+ " only in `actual`; "@@ line n" starts each stretch.
[[nodiscard]] QString lineDiff(const QString& expected, const QString& actual);

} // namespace Golden

#define QVERIFY_GOLDEN(actual, name)                                                                                   \
    do {                                                                                                               \
        const Golden::Outcome goldenOutcome = Golden::compare((actual), (name));                                       \
        QVERIFY2(goldenOutcome.matched, qPrintable(goldenOutcome.report));                                             \
    } while (false)
