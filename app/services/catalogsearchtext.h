#pragma once
// The text that catalog search walks: every entry's lower-cased name and its
// aliases (as stored), laid end to end as UTF-8 in catalog order, built once
// when the catalog is replaced. Walking one flat text with a fast substring
// search instead of 10,000 separate strings keeps a query that matches nothing
// (and so looks at every entry) well inside the time of one keystroke.
//
// It is not an index: the walk is still linear, in catalog order, and stops as
// soon as the three groups hold enough entries.

#include "data/catalogentry.h"

#include <QList>

#include <array>
#include <string>
#include <vector>

class CatalogSearchText {
public:
    CatalogSearchText() = default;
    explicit CatalogSearchText(const QList<CatalogEntry>& entries);

    struct Groups {
        QList<qsizetype> prefix;  // lower-cased name starts with the query
        QList<qsizetype> inName;  // lower-cased name contains it elsewhere
        QList<qsizetype> inAlias; // an alias contains it
    };

    // Entry indexes by group, in catalog order; the walk stops after the entry
    // that brings the three groups together to `enough` or more. `query` is
    // already lower-cased and trimmed, and not empty.
    [[nodiscard]] Groups find(const QString& query, qsizetype enough) const;

private:
    // Texts of all entries, each part preceded by a separator byte that no
    // query holds, so a match never spans two parts.
    std::string m_names;
    std::string m_aliases;
    std::vector<std::size_t> m_nameStart;  // where entry i's name begins in m_names
    std::vector<std::size_t> m_aliasStart; // where entry i's aliases begin in m_aliases (+1 past the end)
    // How often each byte occurs in the two texts: a query is looked for by its rarest byte.
    std::array<std::size_t, 256> m_nameCounts{};
    std::array<std::size_t, 256> m_aliasCounts{};
};
