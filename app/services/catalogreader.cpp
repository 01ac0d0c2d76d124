#include "catalogreader.h"

#include <vector>

using strictjson::Json;

namespace {

// Takes a catalog's values as they come and keeps only what the readers look
// at: the object's "version" and "items" (a container of another type as an
// empty one of its kind, which the readers' errors name alike), and each
// element of "items" as a small tree of its keys, of whose lists only the
// aliases keep their elements. The tree becomes an entry as its element ends.
class CatalogValues final : public strictjson::ValueReader {
public:
    explicit CatalogValues(const AnswerLimits& limits) : m_limits(limits) {}

    bool null() override {
        return take([] { return Json(nullptr); });
    }
    bool boolean(bool value) override {
        return take([value] { return Json(value); });
    }
    bool number_integer(number_integer_t value) override {
        return take([value] { return Json(value); });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return take([value] { return Json(value); });
    }
    bool number_float(number_float_t value, const string_t&) override {
        return take([value] { return Json(value); });
    }
    bool string(string_t& value) override {
        return take([&value] { return Json(std::move(value)); });
    }
    bool start_object(std::size_t) override {
        return take([] { return Json::object(); }, true);
    }
    bool start_array(std::size_t) override {
        return take([] { return Json::array(); }, true);
    }
    bool key(string_t& key) override {
        if (!m_frames.empty() && m_frames.back().role != Role::Skip)
            m_key = std::move(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // What the text held, once it is read (or stopped past a bound).
    CatalogRead result() {
        CatalogRead read;
        if (!m_tooLarge.isEmpty()) {
            read.tooLarge = m_tooLarge;
            return read;
        }
        (void)strictjson::requireObject(m_root, "catalog");
        Json object = Json::object();
        if (m_version)
            object["version"] = std::move(*m_version);
        if (m_items)
            object["items"] = std::move(*m_items);
        try {
            read.version = strictjson::optString(object, "version");
        } catch (const std::exception& e) {
            read.versionError = QString::fromUtf8(e.what());
        }
        try {
            (void)strictjson::requireArray(object, "items");
            read.entriesError = m_entriesError;
        } catch (const std::exception& e) {
            read.entriesError = QString::fromUtf8(e.what());
        }
        if (read.entriesError.isEmpty())
            read.entries = std::move(m_entries);
        return read;
    }

private:
    // What the values inside an open array or object are.
    enum class Role { Skip, Catalog, Items, Entry, Aliases };
    struct Frame {
        Role role;
        Json* tree; // where an entry's or its aliases' values go
    };

    // Puts the value `make` makes where it belongs, making it only there; a
    // container (made empty) opens a frame for its own values.
    template <typename Make>
    bool take(Make&& make, bool container = false) {
        if (m_frames.empty()) {
            m_root = make();
            return open(m_root.is_object() ? Role::Catalog : Role::Skip, container);
        }
        switch (m_frames.back().role) {
        case Role::Skip:
            return open(Role::Skip, container);
        case Role::Catalog:
            if (m_key == "version") {
                m_version = make();
                return open(Role::Skip, container);
            }
            if (m_key == "items") {
                m_items = make();
                m_entries.clear();
                m_entriesError.clear();
                m_count = 0;
                m_aliasCount = 0;
                return open(m_items->is_array() ? Role::Items : Role::Skip, container);
            }
            return open(Role::Skip, container);
        case Role::Items:
            return element(make(), container);
        case Role::Entry: {
            Json& slot = (*m_frames.back().tree)[m_key];
            slot = make();
            return open(m_key == "aliases" && slot.is_array() ? Role::Aliases : Role::Skip, container, &slot);
        }
        case Role::Aliases:
            if (++m_aliasCount > m_limits.catalogAliases)
                return stop(QStringLiteral("more than %1 aliases").arg(m_limits.catalogAliases));
            m_frames.back().tree->push_back(make());
            return open(Role::Skip, container);
        }
        return true;
    }

    bool element(Json value, bool container) {
        if (++m_count > m_limits.catalogEntries)
            return stop(QStringLiteral("more than %1 entries").arg(m_limits.catalogEntries));
        if (!m_entriesError.isEmpty())
            return open(Role::Skip, container);
        if (!value.is_object()) {
            try {
                (void)strictjson::requireObject(value, "items");
            } catch (const std::exception& e) {
                m_entriesError = QString::fromUtf8(e.what());
            }
            return open(Role::Skip, container);
        }
        m_entry = Json::object();
        return open(Role::Entry, container, &m_entry);
    }

    // A frame for the values of a container just begun.
    bool open(Role role, bool container, Json* tree = nullptr) {
        if (container)
            m_frames.push_back({role, tree});
        return true;
    }

    bool close() {
        const Role role = m_frames.back().role;
        m_frames.pop_back();
        if (role == Role::Entry) {
            try {
                m_entries.append(CatalogEntry::fromJson(m_entry));
            } catch (const std::exception& e) {
                m_entriesError = QString::fromUtf8(e.what());
            }
            m_entry = Json();
        }
        return true;
    }

    bool stop(const QString& why) {
        m_tooLarge = why;
        return false;
    }

    const AnswerLimits& m_limits;
    std::vector<Frame> m_frames;
    std::string m_key; // the last key of the catalog object or of an entry
    Json m_root;
    std::optional<Json> m_version;
    std::optional<Json> m_items;
    Json m_entry;
    QList<CatalogEntry> m_entries;
    QString m_entriesError;
    qint64 m_count = 0;
    qint64 m_aliasCount = 0;
    QString m_tooLarge;
};

} // namespace

CatalogRead readCatalog(std::string_view text, const AnswerLimits& limits) {
    CatalogValues values(limits);
    (void)strictjson::parseInto(text, values);
    return values.result();
}

Json readCatalogText(const QByteArray& text) {
    Json catalog = strictjson::parse(text);
    strictjson::requireObject(catalog, "catalog");
    return catalog;
}

QList<CatalogEntry> catalogEntries(const Json& items) {
    if (!items.is_array())
        throw strictjson::JsonError("items", "expected an array");
    QList<CatalogEntry> entries;
    entries.reserve(qsizetype(items.size()));
    for (const Json& item : items)
        entries.append(CatalogEntry::fromJson(strictjson::requireObject(item, "items")));
    return entries;
}
