#include "catalogsearchtext.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

constexpr char separator = '\x01';
constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// Offset of the leftmost `needle` in text[from, to), or none. memchr (which
// is vectorised) looks for the needle's rarest byte, at position `key` in the
// needle; each hit is then compared whole.
std::size_t findIn(const std::string& text, std::size_t from, std::size_t to, const std::string& needle,
                   std::size_t key) {
    if (from >= to || to - from < needle.size())
        return none;
    const char* data = text.data();
    std::size_t pos = from + key;
    const std::size_t lastKey = to - needle.size() + key; // the key byte of the last possible start
    while (pos <= lastKey) {
        const void* hit = std::memchr(data + pos, needle[key], lastKey - pos + 1);
        if (!hit)
            return none;
        const std::size_t at = std::size_t(static_cast<const char*>(hit) - data);
        if (std::memcmp(data + at - key, needle.data(), needle.size()) == 0)
            return at - key;
        pos = at + 1;
    }
    return none;
}

// The position in `needle` of its byte that is rarest in a text with these byte counts.
std::size_t rarestByte(const std::string& needle, const std::array<std::size_t, 256>& counts) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < needle.size(); ++i)
        if (counts[uchar(needle[i])] < counts[uchar(needle[best])])
            best = i;
    return best;
}

// Index of the part that holds byte `offset`, given the parts' start offsets.
std::size_t partAt(const std::vector<std::size_t>& starts, std::size_t offset) {
    return std::size_t(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

} // namespace

CatalogSearchText::CatalogSearchText(const QList<CatalogEntry>& entries) {
    m_nameStart.reserve(std::size_t(entries.size()));
    m_aliasStart.reserve(std::size_t(entries.size()) + 1);
    for (const CatalogEntry& entry : entries) {
        m_names += separator;
        m_nameStart.push_back(m_names.size());
        m_names += entry.name.toLower().toStdString();
        m_aliasStart.push_back(m_aliases.size());
        for (const QString& alias : entry.aliases) {
            m_aliases += separator;
            m_aliases += alias.toStdString();
        }
    }
    m_names += separator;
    m_aliasStart.push_back(m_aliases.size());
    m_aliases += separator;
    m_nameCounts.fill(0);
    m_aliasCounts.fill(0);
    for (char c : m_names)
        ++m_nameCounts[uchar(c)];
    for (char c : m_aliases)
        ++m_aliasCounts[uchar(c)];
}

CatalogSearchText::Groups CatalogSearchText::find(const QString& query, qsizetype enough) const {
    Groups groups;
    const std::string q = query.toStdString();
    if (q.empty() || q.find(separator) != std::string::npos || m_nameStart.empty())
        return groups; // (a query holding the separator byte matches no name or alias)
    const std::size_t count = m_nameStart.size();
    const std::size_t nameKey = rarestByte(q, m_nameCounts);
    const std::size_t aliasKey = rarestByte(q, m_aliasCounts);

    // The next entry at or after `from` whose name holds q, or none.
    const auto nextName = [&](std::size_t from, bool& isPrefix) -> std::size_t {
        if (from >= count)
            return none;
        const std::size_t offset = findIn(m_names, m_nameStart[from], m_names.size(), q, nameKey);
        if (offset == none)
            return none;
        const std::size_t entry = partAt(m_nameStart, offset);
        // The leftmost hit in a name comes first, so a prefix hit is seen as such.
        isPrefix = offset == m_nameStart[entry];
        return entry;
    };
    // The next entry in [from, before) with an alias holding q, or none. Bounded
    // by the next name match, so aliases are only read where they can matter.
    const auto nextAlias = [&](std::size_t from, std::size_t before) -> std::size_t {
        if (from >= std::min(before, count))
            return none;
        const std::size_t end = before >= count ? m_aliases.size() : m_aliasStart[before];
        const std::size_t offset = findIn(m_aliases, m_aliasStart[from], end, q, aliasKey);
        return offset == none ? none : partAt(m_aliasStart, offset);
    };

    bool prefix = false;
    std::size_t from = 0;
    std::size_t name = nextName(0, prefix);
    while (true) {
        const std::size_t alias = nextAlias(from, name);
        if (alias != none) {
            groups.inAlias.append(qsizetype(alias));
            from = alias + 1;
        } else if (name != none) {
            (prefix ? groups.prefix : groups.inName).append(qsizetype(name));
            from = name + 1;
            name = nextName(from, prefix);
        } else {
            break;
        }
        if (groups.prefix.size() + groups.inName.size() + groups.inAlias.size() >= enough)
            break;
    }
    return groups;
}
