#include "data/recipeasset.h"

#include "arrayelements.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>
#include <optional>

using namespace strictjson;

namespace {

// Calls `work(i)` for every index below `count`: on the calling thread for a
// small asset, where handing work to other threads costs more than it saves,
// else in ranges spread over every core. When calls throw, the error of the
// lowest index is rethrown, as a front-to-back loop would have thrown it.
template <typename Work>
void forEachIndex(size_t count, Work work) {
    constexpr size_t parallelFrom = 256;
    constexpr size_t rangeSize = 64;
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
    asset.elements = splitArrayElements(std::string_view(asset.text.constData(), size_t(asset.text.size())));

    const size_t count = asset.elements.size();
    std::vector<std::optional<Recipe>> recipes(count);
    forEachIndex(count, [&](size_t i) { recipes[i] = Recipe::fromJson(parse(asset.elements[i]), int(i)); });

    asset.recipes.reserve(qsizetype(count));
    for (std::optional<Recipe>& recipe : recipes)
        asset.recipes.append(std::move(*recipe));
    return asset;
}

QList<CompactElement> compactElements(const RecipeAsset& asset) {
    QList<CompactElement> compact(qsizetype(asset.elements.size()));
    CompactElement* out = compact.data(); // detached once, before the threads write
    forEachIndex(asset.elements.size(), [&](size_t i) {
        const Json element = parse(asset.elements[i]);
        out[i] = {requireString(element, "id"), toQString(dump(element))};
    });
    return compact;
}
