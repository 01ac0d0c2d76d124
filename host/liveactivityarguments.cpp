/*
 * Turns the loosely typed arguments of a channel call into the activity's typed start and state
 * values. Both entry points first bring the arguments into one map type, then read each entry
 * through helpers that check its presence before its type. The first entry that does not fit ends
 * the decoding with an exception, so a caller gets a complete value or none.
 */
#include "liveactivityarguments.h"

#include "platform/methodchannel.h"

#include <QVariantMap>

#include <limits>

namespace {
// Throws in every case, which lets the helpers below go on without a return after calling it. The
// key is quoted in the message, as in: "title" is missing.
[[noreturn]] void refuse(const QString& key, const QString& problem) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("\"%1\" %2").arg(key, problem));
}

// Accepts a hash as well by copying it into a map, so the readers below deal with one container;
// anything else, an invalid variant included, is refused.
QVariantMap mapOf(const QVariant& arguments) {
    if (arguments.typeId() == QMetaType::QVariantMap)
        return arguments.toMap();
    if (arguments.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantHash hash = arguments.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("the arguments must be a map"));
}

// A key that is absent or holds null counts as missing.
QVariant present(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd() || !it->isValid() || it->typeId() == QMetaType::Nullptr)
        refuse(key, QStringLiteral("is missing"));
    return *it;
}

QString text(const QVariantMap& map, const QString& key) {
    const QVariant value = present(map, key);
    if (value.typeId() != QMetaType::QString)
        refuse(key, QStringLiteral("must be a text"));
    return value.toString();
}

// Goes by the variant's stored type, not by whether it could be converted: the text "5", the
// double 5.0 and a bool all reach the default case and are refused.
qint64 integer(const QVariantMap& map, const QString& key) {
    const QVariant value = present(map, key);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort: {
        // Without this check the cast would wrap: 9223372036854775808, one above the signed
        // maximum, would turn into the lowest negative value.
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            refuse(key, QStringLiteral("is out of range"));
        return qint64(u);
    }
    default:
        refuse(key, QStringLiteral("must be an integer"));
    }
}

// Entries are read in this order, so when several are bad the exception names the first of them.
ContentState stateOf(const QVariantMap& map) {
    ContentState s;
    s.totalMinutes = integer(map, QStringLiteral("totalMinutes"));
    s.completedSteps = integer(map, QStringLiteral("completedSteps"));
    s.totalSteps = integer(map, QStringLiteral("totalSteps"));
    s.runningTimers = integer(map, QStringLiteral("runningTimers"));
    s.finishedTimers = integer(map, QStringLiteral("finishedTimers"));
    s.nextTimerLabel = text(map, QStringLiteral("nextTimerLabel"));
    s.startedAt = ActivityDate::fromMSecsSinceEpoch(integer(map, QStringLiteral("startedAtMillis")));
    return s;
}
} // namespace

LiveActivityStart liveActivityStartFromChannel(const QVariant& arguments) {
    const QVariantMap map = mapOf(arguments);
    LiveActivityStart start;
    start.attributes.title = text(map, QStringLiteral("title"));
    start.state = stateOf(map);
    return start;
}

ContentState liveActivityStateFromChannel(const QVariant& arguments) { return stateOf(mapOf(arguments)); }
