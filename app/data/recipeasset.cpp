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
// else in ranges spread over every core.
template <typename Work>
void forEachIndex(size_t count, Work work) {
    constexpr size_t parallelFrom = 256;
    constexpr size_t rangeSize = 64;
    if (count < parallelFrom) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::vector<size_t> rangeStarts;
    for (size_t from = 0; from < count; from += rangeSize)
        rangeStarts.push_back(from);
    QtConcurrent::blockingMap(rangeStarts, [&](size_t from) {
        for (size_t i = from; i < std::min(from + rangeSize, count); ++i)
            work(i);
    });
}

} // namespace

RecipeAsset readRecipeAsset(QByteArray utf8) {
    RecipeAsset asset;
    asset.text = std::move(utf8);
    asset.elements = splitArrayElements(std::string_view(asset.text.constData(), size_t(asset.text.size())));

    const size_t count = asset.elements.size();
    std::vector<std::optional<Recipe>> recipes(count);
    std::vector<std::exception_ptr> errors(count);
    forEachIndex(count, [&](size_t i) {
        try {
            recipes[i] = Recipe::fromJson(parse(asset.elements[i]), int(i));
        } catch (...) {
            errors[i] = std::current_exception();
        }
    });

    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    asset.recipes.reserve(qsizetype(count));
    for (std::optional<Recipe>& recipe : recipes)
        asset.recipes.append(std::move(*recipe));
    return asset;
}

QList<CompactElement> compactElements(const RecipeAsset& asset) {
    std::vector<CompactElement> compact(asset.elements.size());
    std::vector<std::exception_ptr> errors(asset.elements.size());
    forEachIndex(asset.elements.size(), [&](size_t i) {
        try {
            const Json element = parse(asset.elements[i]);
            compact[i] = {requireString(element, "id"), toQString(dump(element))};
        } catch (...) {
            errors[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    return QList<CompactElement>(std::make_move_iterator(compact.begin()), std::make_move_iterator(compact.end()));
}
