// The ingredient catalog's answer: any body reads or is refused with a
// JsonError. The one-pass reader the app uses reads what the tree's readers
// read, with their errors. The entries of an answer that reads come back the
// same from the cache file the sync writes, and a search over them finds what
// a plain walk over names and aliases finds.

#include "fuzzsupport.h"

#include "services/catalogreader.h"
#include "services/catalogsearchtext.h"

#include <algorithm>
#include <optional>

using namespace strictjson;

namespace {

// What search finds, entry by entry: a name first (prefix before elsewhere), then aliases.
CatalogSearchText::Groups plainSearch(const QList<CatalogEntry>& entries, const QString& query, qsizetype enough) {
    CatalogSearchText::Groups groups;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString name = entries[i].name.toLower();
        if (name.startsWith(query))
            groups.prefix.append(i);
        else if (name.contains(query))
            groups.inName.append(i);
        else if (std::any_of(entries[i].aliases.begin(), entries[i].aliases.end(),
                             [&](const QString& alias) { return alias.contains(query); }))
            groups.inAlias.append(i);
        else
            continue;
        if (groups.prefix.size() + groups.inName.size() + groups.inAlias.size() >= enough)
            break;
    }
    return groups;
}

// The message of what `read` throws, or empty.
template <typename Read>
QString errorOf(Read read) {
    try {
        read();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // As the tree's readers read an answer: the object, its tag, then its entries.
    std::optional<Json> catalog;
    const QString error = errorOf([&] { catalog = readCatalogText(bytesOf(data, size)); });
    QString version;
    const QString versionError = catalog ? errorOf([&] { version = optString(*catalog, "version"); }) : QString();
    std::optional<QList<CatalogEntry>> entries;
    const QString entriesError =
        catalog ? errorOf([&] { entries = catalogEntries(requireArray(*catalog, "items")); }) : QString();

    // The one-pass reader, within bounds no input of the fuzzer's reaches.
    std::optional<CatalogRead> read;
    FUZZ_CHECK(errorOf([&] { read = readCatalog(textOf(data, size), AnswerLimits{}); }) == error);
    if (read) {
        FUZZ_CHECK(read->tooLarge.isEmpty());
        FUZZ_CHECK(read->versionError == versionError);
        FUZZ_CHECK(versionError.isEmpty() ? read->version == version : read->version.isEmpty());
        FUZZ_CHECK(read->entriesError == entriesError);
        FUZZ_CHECK(read->entries == entries.value_or(QList<CatalogEntry>()));
    }
    if (!entries || entries->isEmpty())
        return 0;
    FUZZ_CHECK(catalogEntries(requireArray(readCatalogText(dumpBytes(*catalog)), "items")) == *entries);

    // A query taken from one entry's name or alias, lower-cased and trimmed as search takes it.
    const CatalogEntry& entry = entries->at(qsizetype(size % size_t(entries->size())));
    const QString source = entry.aliases.isEmpty() || size % 2 ? entry.name : entry.aliases.first();
    const qsizetype from = source.isEmpty() ? 0 : qsizetype(size % size_t(source.size()));
    const QString query = source.mid(from, 1 + qsizetype(size % 4)).toLower().trimmed();
    // A typed query is whole characters and never holds the byte search keeps between texts.
    if (query.isEmpty() || query.contains(QChar(1)) || QString::fromUtf8(query.toUtf8()) != query)
        return 0;
    const qsizetype enough = 1 + qsizetype(size % 5);
    const CatalogSearchText::Groups found = CatalogSearchText(*entries).find(query, enough);
    const CatalogSearchText::Groups expected = plainSearch(*entries, query, enough);
    FUZZ_CHECK(found.prefix == expected.prefix);
    FUZZ_CHECK(found.inName == expected.inName);
    FUZZ_CHECK(found.inAlias == expected.inAlias);
    return 0;
}
