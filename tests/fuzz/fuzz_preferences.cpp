// The preferences file: any content is read, or set aside as unreadable when it
// is not one JSON object. The texts and flags of a file that reads are found by
// their keys, and after a write a new store finds them all again.

#include "fuzzsupport.h"

#include "platform/filepreferencesstore.h"
#include "strictjson.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace strictjson;

namespace {

const QString& filePath() {
    // In memory where there is a tmpfs: every write is flushed to its disk.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/larderly-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/larderly-fuzz-XXXXXX"));
    static const QString path = folder.filePath(QString::fromLatin1(FilePreferencesStore::fileName));
    return path;
}

// The store finds every text and flag of `values` by its key (a few of them: each is a round trip to the worker).
void findsValues(FilePreferencesStore& store, const Json& values) {
    int checked = 0;
    for (const auto& [key, value] : values.items()) {
        if (key == "fuzz" || ++checked > 6)
            continue;
        const QString name = toQString(key);
        if (value.is_string())
            FUZZ_CHECK(QCoro::waitFor(store.getString(name)) == toQString(value.get<std::string>()));
        else if (value.is_boolean())
            FUZZ_CHECK(QCoro::waitFor(store.getBool(name)) == value.get<bool>());
        else
            FUZZ_CHECK(!QCoro::waitFor(store.getString(name)) && !QCoro::waitFor(store.getBool(name)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QString& path = filePath();
    const QString aside = path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    std::optional<Json> values;
    try {
        if (Json parsed = parse(textOf(data, size)); parsed.is_object())
            values = std::move(parsed);
    } catch (const JsonError&) {
    }

    {
        FilePreferencesStore store(path);
        (void)QCoro::waitFor(store.getString(QStringLiteral("profile")));
        FUZZ_CHECK(QFile::exists(aside) == !values.has_value());
        FUZZ_CHECK(QFile::exists(path) == values.has_value());
        if (!values)
            return 0;
        findsValues(store, *values);
        FUZZ_CHECK(QCoro::waitFor(store.setBool(QStringLiteral("fuzz"), true)));
    }
    FilePreferencesStore again(path);
    findsValues(again, *values);
    FUZZ_CHECK(QCoro::waitFor(again.getBool(QStringLiteral("fuzz"))) == true);
    return 0;
}
