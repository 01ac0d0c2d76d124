/*
 * Turns the extracted recipe into display rows once, when the page starts, and later hands the
 * same recipe to the importer. Each part is read under its own try, so one malformed key costs
 * only that part of the page. Adding runs as a coroutine that reports by snack bar and emits
 * finished only on success.
 */
#include "screens/import/importpreviewviewmodel.h"

#include "data/recipe.h"
#include "screens/import/importrules.h"

using strictjson::Json;

ImportPreviewViewModel::ImportPreviewViewModel(QObject* parent) : ViewModel(parent) {}

void ImportPreviewViewModel::started() {
    if (!m_flow)
        return;
    // Copied, so showing and adding the recipe no longer depend on the flow staying alive.
    m_recipe = m_flow->recipe;
    m_imagePath = m_flow->imagePath();
    // The backend's object is read leniently here: a key of the wrong type shows
    // as absent; the add reads it strictly and says when it cannot.
    try {
        m_name = m_recipe.name();
    } catch (const strictjson::JsonError&) {
        m_name = QStringLiteral("Untitled");
    }
    try {
        m_tagline = m_recipe.tagline();
    } catch (const strictjson::JsonError&) {
    }
    // Declared outside the try blocks: a list that can't be read stays empty, and the code below
    // still runs.
    QList<Json> ingredients;
    QList<Json> steps;
    try {
        ingredients = m_recipe.ingredients();
    } catch (const strictjson::JsonError&) {
    }
    try {
        steps = m_recipe.steps();
    } catch (const strictjson::JsonError&) {
    }
    try {
        m_cells = ImportRules::previewCells(m_recipe);
    } catch (const strictjson::JsonError&) {
        // Counts come from the lists read above, so an unreadable list shows 0; calories and
        // protein are left out.
        m_cells = {{QStringLiteral("Ingredients"), QString::number(ingredients.size())},
                   {QStringLiteral("Steps"), QString::number(steps.size())}};
    }
    for (const Json& ingredient : std::as_const(ingredients))
        m_ingredients.append(
            {ImportRules::textField(ingredient, "name"), ImportRules::textField(ingredient, "qtyDisplay")});
    for (int i = 0; i < steps.size(); ++i) {
        RecipeStepRow row;
        row.key = QString::number(i);
        row.number = recipeStepNumber(i);
        // Ids inside the step text become ingredient names; with an empty ingredient list the text
        // stays as it is.
        row.instruction =
            ImportRules::resolveInstruction(ImportRules::textField(steps.at(i), "instruction"), ingredients);
        // Even indexes come from the left: steps 0 and 2 do, step 1 does not.
        row.fromLeft = i % 2 == 0;
        m_steps.append(row);
    }
    m_warnings = m_recipe.warnings.join(QStringLiteral(" · "));
    emit recipeChanged();
}

void ImportPreviewViewModel::setSaving(bool saving) {
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void ImportPreviewViewModel::say(const QString& text) {
    if (!m_snackBars)
        return;
    SnackBar bar;
    bar.text = text;
    bar.floating = true;
    m_snackBars->show(bar);
}

void ImportPreviewViewModel::addToLibrary() {
    if (m_saving || !m_importer || !isStarted())
        return;
    run();
}

QCoro::Task<> ImportPreviewViewModel::run() {
    QPointer<ImportPreviewViewModel> self(this);
    // Set before the first wait, so a second tap is turned away by addToLibrary.
    setSaving(true);
    if (m_haptics)
        m_haptics->mediumImpact();
    std::optional<QString> imagePath;
    if (!m_imagePath.isEmpty())
        imagePath = m_imagePath;
    std::optional<Recipe> added;
    try {
        added = co_await m_importer->addToLibrary(m_recipe.recipe, imagePath);
    } catch (...) {
    }
    if (!self)
        co_return;
    // Any exception above leaves this empty, which is the sole sign of failure; saving is then
    // cleared to allow another try.
    if (!added) {
        say(QString::fromUtf8(ImportRules::importFailedText));
        setSaving(false);
        co_return;
    }
    // Saving stays true after success, so the recipe can't be added again while the page closes.
    say(added->name + QLatin1String(addedSuffix));
    emit finished();
}
