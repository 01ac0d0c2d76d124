// The recipe import's answers: any body reads as a review and as an extraction,
// or is refused with a JsonError. The extracted recipe's getters read or refuse
// alike, and once stored as the catalog stores it, the recipe reads back as it
// reads from the answer.

#include "fuzzsupport.h"

#include "data/recipeasset.h"
#include "services/backendanswer.h"
#include "services/importedrecipe.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray body = bytesOf(data, size);
    try {
        const ReviewResult review = ReviewResult::fromJson(answerObject(body));
        for (const ReviewQuestion& question : review.questions)
            FUZZ_CHECK(!question.defaultAnswer || !question.defaultAnswer->isNull());
    } catch (const JsonError&) {
    }

    std::optional<ImportedRecipe> extracted;
    try {
        extracted = ImportedRecipe::fromJson(answerObject(body));
    } catch (const JsonError&) {
    }
    if (!extracted)
        return 0;
    try {
        (void)extracted->name();
        (void)extracted->tagline();
        (void)extracted->calories();
        (void)extracted->proteinG();
    } catch (const JsonError&) {
    }
    try {
        FUZZ_CHECK(extracted->ingredients().size() == extracted->ingredientCount());
    } catch (const JsonError&) {
    }
    try {
        FUZZ_CHECK(extracted->steps().size() == extracted->stepCount());
    } catch (const JsonError&) {
    }

    std::optional<Recipe> recipe;
    try {
        recipe = Recipe::fromImported(extracted->recipe);
    } catch (const JsonError&) {
    }
    const std::vector<StoredRecipe> stored = readStoredRecipes(
        {DbRecipe{QStringLiteral("r"), toQString(dump(extracted->recipe)), QStringLiteral("imported")}});
    FUZZ_CHECK(stored.size() == 1 && stored[0].recipe.has_value() == recipe.has_value());
    if (recipe)
        FUZZ_CHECK(*stored[0].recipe == *recipe);
    return 0;
}
