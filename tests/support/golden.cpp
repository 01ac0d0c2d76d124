/*
 * Compares values and models with JSON files kept in the source tree. Data is first turned into a
 * JSON array by rows(), which relies on toJson() for each value; toJson() and its helpers call
 * each other to reach nested gadgets, lists and maps. compare() then parses the golden file and
 * checks it against that array. On a mismatch it either rewrites the golden file, when the
 * environment asks for it, or leaves a .fail file and reports a line diff.
 */
#include "golden.h"

#include <QAssociativeIterable>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace Golden {

namespace {

QJsonValue enumToJson(const QVariant& value) {
    const QMetaType type = value.metaType();
    const QMetaObject* scope = type.metaObject();
    // The type name carries its scope but the enumerator is looked up without it, so "Theme::Mode"
    // is cut to "Mode".
    const QByteArray name = QByteArray(type.name()).split(':').last();
    const int index = scope ? scope->indexOfEnumerator(name.constData()) : -1;
    const qint64 number = value.toLongLong();
    // An enum unknown to the meta-object system is written as its number.
    if (index < 0)
        return number;
    const QMetaEnum meta = scope->enumerator(index);
    const QByteArray key = meta.isFlag() ? meta.valueToKeys(int(number)) : QByteArray(meta.valueToKey(int(number)));
    // A value that matches no enumerator has no key and falls back to its number too.
    return key.isEmpty() ? QJsonValue(number) : QJsonValue(QString::fromLatin1(key));
}

QJsonObject gadgetToJson(const QVariant& value) {
    const QMetaObject* meta = value.metaType().metaObject();
    QJsonObject object;
    // Starting at 0 rather than at propertyOffset() takes in the properties inherited from a base
    // gadget.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        object.insert(QString::fromLatin1(property.name()), toJson(property.readOnGadget(value.constData())));
    }
    return object;
}

QJsonArray sequenceToJson(const QVariant& value) {
    QJsonArray array;
    for (const QVariant& element : value.value<QSequentialIterable>())
        array.append(toJson(element));
    return array;
}

QJsonObject mapToJson(const QVariant& value) {
    QJsonObject object;
    const QAssociativeIterable map = value.value<QAssociativeIterable>();
    // Keys are written as strings, as JSON requires. QJsonObject keeps them sorted, so the
    // iteration order of a hash does not reach the output.
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key().toString(), toJson(it.value()));
    return object;
}

QString pretty(const QJsonArray& array) {
    // Indented output puts each value on its own line, which lineDiff() needs to point at a single
    // change.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// Only the exact value 1 turns rewriting on; "true" or "yes" does not.
bool updateSwitchOn() { return qEnvironmentVariable("LARDERLY_UPDATE_GOLDEN") == QLatin1String("1"); }

bool writeText(const QString& path, const QString& text) {
    // Creates the folders on the way, so a golden name may contain a subfolder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The count is in UTF-8 bytes, not characters: "é" is one character but two bytes. A short
    // write counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

QJsonValue toJson(const QVariant& value) {
    if (!value.isValid())
        return QJsonValue::Null;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QColor: {
        const QColor colour = value.value<QColor>();
        // Opaque red gives "#ff0000"; with alpha 128 it gives "#80ff0000", alpha first.
        return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    case QMetaType::QUrl:
        return value.toUrl().toString();
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    default:
        break;
    }
    // Enums and gadgets have type ids of their own that the switch cannot list, so they are
    // recognised by their flags.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return enumToJson(value);
    // An enum's type can have a meta-object as well, that of its scope, so the gadget flag is what
    // decides here.
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject())
        return gadgetToJson(value);
    if (value.canConvert<QAssociativeIterable>())
        return mapToJson(value);
    if (value.canConvert<QSequentialIterable>())
        return sequenceToJson(value);
    const QJsonValue plain = QJsonValue::fromVariant(value);
    // Something JSON has no word for still shows, by its type.
    return plain.isNull() ? QJsonValue(QStringLiteral("<%1>").arg(QString::fromLatin1(type.name()))) : plain;
}

QJsonArray rows(const QAbstractItemModel& model) {
    const QHash<int, QByteArray> names = model.roleNames();
    QList<int> roles = names.keys();
    std::sort(roles.begin(), roles.end());
    // A role named "record" is left out of the rows. The others appear under their role names, so
    // renaming a role changes the golden output.
    roles.removeIf([&names](int role) { return names.value(role) == "record"; });
    QJsonArray out;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Only column 0 of the top-level rows is read; child rows and further columns do not show.
        const QModelIndex index = model.index(row, 0);
        QJsonObject object;
        for (int role : roles)
            object.insert(QString::fromUtf8(names.value(role)), toJson(model.data(index, role)));
        out.append(object);
    }
    return out;
}

QJsonArray rows(const QVariantList& items) {
    QJsonArray out;
    for (const QVariant& item : items)
        out.append(toJson(item));
    return out;
}

Outcome compare(const QJsonArray& actual, const QString& name) {
    const QString source = qEnvironmentVariable("LARDERLY_SOURCE_DIR");
    // A missing variable is reported as a failure, so a badly set up run cannot pass without
    // comparing anything.
    if (source.isEmpty())
        return {false, QStringLiteral("LARDERLY_SOURCE_DIR is not set: the golden files cannot be found")};
    // With the variable set to /src and the name "tabs", the golden file is
    // /src/tests/data/golden/tabs.json, and the fail file is golden/tabs.json.fail beside the test
    // program.
    return compare(actual, name, source + QStringLiteral("/tests/data/golden"),
                   QCoreApplication::applicationDirPath() + QStringLiteral("/golden"));
}

Outcome compare(const QJsonArray& actual, const QString& name, const QString& goldenDir, const QString& failDir) {
    const QString goldenPath = goldenDir + u'/' + name + QStringLiteral(".json");
    const QString failPath = failDir + u'/' + name + QStringLiteral(".json.fail");
    const QString actualText = pretty(actual);

    QFile file(goldenPath);
    const bool exists = file.open(QIODevice::ReadOnly);
    QJsonParseError error{};
    const QJsonDocument golden = exists ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // A file that is absent, malformed or holds something other than an array is never a match;
    // the report below tells these cases apart.
    const bool readable = exists && error.error == QJsonParseError::NoError && golden.isArray();
    // Parsed values are compared, not text, so spacing and key order in the golden file do not
    // matter.
    if (readable && golden.array() == actual) {
        // Removes what an earlier failing run left, so a .fail file does not outlast its failure.
        QFile::remove(failPath);
        return {true, {}};
    }

    // Reached only after a mismatch, so a golden file that already matches keeps its own
    // formatting even with the switch on.
    if (updateSwitchOn()) {
        if (!writeText(goldenPath, actualText))
            return {false, QStringLiteral("cannot write %1").arg(goldenPath)};
        QFile::remove(failPath);
        return {true, QStringLiteral("rewrote %1").arg(goldenPath)};
    }

    writeText(failPath, actualText);
    QString report;
    if (!exists)
        report = QStringLiteral("no golden file %1\n").arg(goldenPath);
    else if (!readable)
        report = QStringLiteral("golden file %1 is no JSON array (%2)\n").arg(goldenPath, error.errorString());
    else
        report = QStringLiteral("%1 differs (- golden, + actual):\n%2")
                     .arg(goldenPath, lineDiff(pretty(golden.array()), actualText));
    report +=
        QStringLiteral("actual output written to %1; LARDERLY_UPDATE_GOLDEN=1 rewrites the golden file").arg(failPath);
    return {false, report};
}

QString lineDiff(const QString& expected, const QString& actual) {
    const QStringList a = expected.split(u'\n');
    const QStringList b = actual.split(u'\n');
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Longest common subsequence of lines, from the back.
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    // Each cell holds how many lines a from i and b from j have in common, in order. The extra row
    // and column of zeros stand for a used-up text. Time and memory grow with n times m.
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[size_t(i)][size_t(j)] =
                a.at(i) == b.at(j) ? common[size_t(i + 1)][size_t(j + 1)] + 1
                                   : std::max(common[size_t(i + 1)][size_t(j)], common[size_t(i)][size_t(j + 1)]);
    struct Line {
        QChar mark;
        QString text;
        qsizetype number; // in `actual` (or where it would be)
    };
    std::vector<Line> script;
    qsizetype i = 0;
    qsizetype j = 0;
    // Walks the table from the front and keeps the longest match. For x, y, z against x, z it
    // keeps x, removes y because skipping it still leaves one common line, and keeps z.
    while (i < n || j < m) {
        if (i < n && j < m && a.at(i) == b.at(j)) {
            script.push_back({u' ', a.at(i), j + 1});
            ++i;
            ++j;
        } else if (i < n && (j == m || common[size_t(i + 1)][size_t(j)] >= common[size_t(i)][size_t(j + 1)])) {
            // On a tie the removal comes first, so a changed line shows as the old text followed
            // by the new. Testing j == m first keeps the lookup of column j + 1 inside the table.
            script.push_back({u'-', a.at(i), j + 1});
            ++i;
        } else {
            // Here j is below m: either a is used up and the loop condition ensures it, or the
            // test above has ruled out j == m.
            script.push_back({u'+', b.at(j), j + 1});
            ++j;
        }
    }
    constexpr qsizetype context = 2;
    const auto changedNear = [&script](qsizetype k) {
        // A line is shown when a change lies at most two places away in the script, so a change at
        // position 10 shows 8 to 12.
        for (qsizetype d = -context; d <= context; ++d) {
            const qsizetype at = k + d;
            if (at >= 0 && at < qsizetype(script.size()) && script[size_t(at)].mark != u' ')
                return true;
        }
        return false;
    };
    QString out;
    bool inStretch = false;
    for (qsizetype k = 0; k < qsizetype(script.size()); ++k) {
        if (!changedNear(k)) {
            inStretch = false;
            continue;
        }
        const Line& line = script[size_t(k)];
        if (!inStretch)
            out += QStringLiteral("@@ line %1\n").arg(line.number);
        inStretch = true;
        out += line.mark + QStringLiteral(" ") + line.text + u'\n';
    }
    // Equal texts have no marked lines, so the result is empty.
    return out;
}

} // namespace Golden
