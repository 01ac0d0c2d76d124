/*
 * Turns JSON text into recipes, spreading the parsing over threads once there are enough elements.
 * The asset text is split into one view per element, then each element is parsed alone and its
 * recipe put in the slot of its index, so results keep the source order whichever thread finishes
 * first. Both readers share forEachIndex but treat errors differently: the asset read fails as a
 * whole, while a stored row keeps its own error beside the others' recipes.
 */
#include "data/recipeasset.h"

#include "arrayelements.h"
#include "jsonview.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>

using namespace strictjson;

namespace {

// Calls `work(i)` for every index below `count`: on the calling thread for a
// few, where handing work to other threads costs more than it saves, else in
// ranges spread over every core. When calls throw, the error of the lowest index
// is rethrown, as a front-to-back loop would have thrown it.
template <typename Work>
void forEachIndex(size_t count, Work work) {
    constexpr size_t parallelFrom = 256;
    constexpr size_t rangeSize = 64;
    // One slot per index lets threads record errors without a lock, and the scan at the end finds
    // the lowest one.
    std::vector<std::exception_ptr> errors(count);
    const auto guarded = [&](size_t i) {
        try {
            work(i);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    if (count < parallelFrom) {
        for (size_t i = 0; i < count; ++i)
            guarded(i);
    } else {
        // With 300 elements the ranges start at 0, 64, 128, 192 and 256, and the last one stops at
        // 299.
        std::vector<size_t> rangeStarts;
        for (size_t from = 0; from < count; from += rangeSize)
            rangeStarts.push_back(from);
        QtConcurrent::blockingMap(rangeStarts, [&](size_t from) {
            for (size_t i = from; i < std::min(from + rangeSize, count); ++i)
                guarded(i);
        });
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace

RecipeAsset readRecipeAsset(QByteArray utf8) {
    RecipeAsset asset;
    asset.text = std::move(utf8);
    // The views point into asset.text, so the bytes must be moved there before the split.
    asset.elements = splitArrayElements(std::string_view(asset.text.constData(), size_t(asset.text.size())));

    const size_t count = asset.elements.size();
    std::vector<std::optional<Recipe>> recipes(count);
    forEachIndex(count, [&](size_t i) {
        const ParsedText element(asset.elements[i], ParsedText::Part::Value);
        recipes[i] = Recipe::fromView(element.root(), int(i));
    });

    asset.recipes.reserve(qsizetype(count));
    asset.ids.reserve(qsizetype(count));
    for (std::optional<Recipe>& recipe : recipes) {
        // The id is copied out before the recipe is moved from.
        asset.ids.append(recipe->id);
        asset.recipes.append(std::move(*recipe));
    }
    return asset;
}

QList<RecipesCompanion> bundledRows(const RecipeAsset& asset) {
    QList<RecipesCompanion> rows;
    rows.reserve(asset.ids.size());
    for (size_t i = 0; i < asset.elements.size(); ++i) {
        const std::string compact = compactText(asset.elements[i]);
        rows.append(RecipesCompanion::insert(asset.ids.at(qsizetype(i)),
                                             QString::fromUtf8(compact.data(), qsizetype(compact.size())),
                                             QStringLiteral("bundled")));
    }
    return rows;
}

std::vector<StoredRecipe> readStoredRecipes(const QList<DbRecipe>& rows) {
    std::vector<StoredRecipe> stored(size_t(rows.size()));
    forEachIndex(stored.size(), [&](size_t i) {
        // Catching here keeps a bad row from reaching forEachIndex, which would rethrow and lose
        // the other rows' results.
        try {
            const ParsedText parsed(rows.at(qsizetype(i)).jsonBlob.toUtf8());
            stored[i].recipe = Recipe::fromImportedView(parsed.root());
        } catch (const std::exception& e) {
            stored[i].error = QString::fromUtf8(e.what());
        }
    });
    return stored;
}
