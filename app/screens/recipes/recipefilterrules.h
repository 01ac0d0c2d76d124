#pragma once
// Which catalog recipes the Recipes tab shows: first narrowed by the profile
// (known diets, allergies through the app's allergen table, excluded
// ingredients), then by the screen's own filter (saved only, tag pills
// combined with AND) and the search text, all compared case-folded. Every
// step keeps catalog order. The folded texts the steps compare are made once
// per catalog list (PreparedCatalog), so a keystroke only walks them.
//
// Blank allergy ids and blank excluded ingredients narrow nothing: every text
// contains the empty text, so taken literally they would hide the whole catalog.

#include "data/preparedcatalog.h"
#include "data/recipe.h"
#include "screens/recipes/filterpill.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct UserProfile;

// The screen's own filter: tags in the order they were selected, and saved only.
struct RecipeFilter {
    QStringList tags;
    bool savedOnly = false;

    [[nodiscard]] bool isDefault() const { return tags.isEmpty() && !savedOnly; }
    // The tag removed when selected, else added at the end.
    [[nodiscard]] RecipeFilter withTag(const QString& tag) const;
    [[nodiscard]] RecipeFilter withSaved(bool savedOnly) const;
    friend bool operator==(const RecipeFilter&, const RecipeFilter&) = default;
};

// A tag pill of the filter row: its label and the tag it selects.
struct TagPill {
    QString label;
    QString tag;
};
namespace RecipeFilterRules {
[[nodiscard]] const QList<TagPill>& tagPills();

// The filter row for a filter: "All" (selected exactly for the default
// filter), "Saved" (for saved only), then a pill per tag (while selected).
[[nodiscard]] QList<FilterPill> pills(const RecipeFilter& filter);
// The filter after a tap on pill `index` of that row: "All" gives the default
// filter, "Saved" turns saved only over, a tag pill adds or removes its tag.
// An index outside the row changes nothing.
[[nodiscard]] RecipeFilter afterPillTap(const RecipeFilter& filter, int index);
} // namespace RecipeFilterRules

namespace RecipeFilterRules {

// The indices (in catalog order) that the profile lets through.
[[nodiscard]] QList<int> profileMatches(const PreparedCatalog& catalog, const UserProfile& profile);
// The indices of `base` that the screen's filter and the search text let through.
[[nodiscard]] QList<int> filterMatches(const PreparedCatalog& catalog, const QList<int>& base,
                                       const RecipeFilter& filter, const QSet<QString>& saved, const QString& search);
// Both steps over the whole catalog.
[[nodiscard]] QList<int> applyFilter(const PreparedCatalog& catalog, const RecipeFilter& filter,
                                     const QSet<QString>& saved, const QString& search, const UserProfile& profile);

} // namespace RecipeFilterRules
