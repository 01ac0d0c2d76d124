#pragma once
// The ingredient catalog: the backend's list of known groceries, used to find
// an ingredient by name as the user types. It starts from the copy cached in
// "catalog_v1.json" in the documents folder and is brought up to date once per
// launch from the backend, asking with the stored entity tag
// (`catalog_etag_v1`) so an unchanged catalog is not sent again.
//
// The entity tag is sent only when the cached catalog loaded: without a usable
// cache the whole catalog is asked for. A new catalog is written to the cache
// file atomically before its tag is stored, so a tag never names a catalog the
// file does not hold. Files are read and written, and answers decoded and
// indexed for search, off the UI thread; the in-memory list is only ever
// replaced as a whole, on the UI thread. An answer larger than its bound
// (AnswerLimits::catalog) is refused unread, so only one within it is cached; a
// cache file over the bound (left by an earlier version) is removed at start,
// and anything but a regular file in its place is left unread (the next sync's
// write replaces it). So is a catalog of more entries, or more aliases, than
// it may hold (AnswerLimits::catalogEntries, catalogAliases): the answer is
// refused, the cache file removed, as soon as the count passes the bound.
//
// A tag is an opaque token that goes back in a header: one longer than
// TextBounds::tag or holding a control character is neither kept nor sent
// (the catalog is kept with the empty tag; a stored one goes as the empty
// tag), and the log gives its length, not its text.

#include "data/catalogentry.h"
#include "platform/atomicfile.h"
#include "services/catalogsearchtext.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

class AppDirectories;
class BackendConnection;
class PreferencesStore;

class CatalogService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* cacheFileName = "catalog_v1.json";
    static constexpr const char* etagKey = "catalog_etag_v1";

    CatalogService(BackendConnection& connection, PreferencesStore& preferences, const AppDirectories& directories,
                   QObject* parent = nullptr);
    ~CatalogService() override;

    // Loads the cache, then starts one sync without waiting for it (syncFinished
    // tells when it is over). Never fails.
    QCoro::Task<> init();

    // At most `limit` entries: names starting with the lower-cased, trimmed query,
    // then names containing it, then entries with an alias containing it (aliases
    // as stored), each group in catalog order. The scan stops once the groups
    // hold twice the limit, so later entries are not looked at.
    [[nodiscard]] QList<CatalogEntry> search(const QString& query, int limit) const;

    [[nodiscard]] const QList<CatalogEntry>& entries() const { return m_entries; }
    [[nodiscard]] QString cachePath() const;

    QCoro::Task<> loadFromCache();
    QCoro::Task<> syncFromServer();
    // Replaces the entries with the converted `items`; throws (and keeps the old
    // entries) when one element is not a valid entry.
    void parseAndCache(const strictjson::Json& items);

signals:
    void syncFinished();

private:
    void replaceEntries(QList<CatalogEntry> entries, CatalogSearchText searchText);

    BackendConnection& m_connection;
    PreferencesStore& m_preferences;
    const AppDirectories& m_directories;
    QList<CatalogEntry> m_entries;
    CatalogSearchText m_searchText; // what search walks, rebuilt with the entries
    bool m_cacheLoaded = false;
    SerialFileWorker m_worker;
};
