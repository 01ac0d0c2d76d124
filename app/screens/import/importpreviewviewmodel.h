#pragma once
// The preview of the extracted recipe ("Ready to add") and "Add to Library":
// the recipe goes into the catalog, the database and the saved recipes in one
// step (RecipeImporter::addToLibrary); only then does the flow close and
// confirm. A failure leaves nothing behind and says so; the button works again.

#include "screens/import/importflow.h"
#include "screens/import/importrows.h"
#include "state/recipeimporter.h"
#include "widgets/figurecell.h"
#include "widgets/hapticfeedback.h"
#include "widgets/recipesteprow.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQmlIntegration>

class ImportPreviewViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeImporter* importer MEMBER m_importer NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(ImportFlow* flow MEMBER m_flow NOTIFY inputsChanged)

    Q_PROPERTY(QString imagePath READ imagePath NOTIFY recipeChanged)
    Q_PROPERTY(QString name READ name NOTIFY recipeChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY recipeChanged)
    Q_PROPERTY(QList<FigureCell> cells READ cells NOTIFY recipeChanged)
    Q_PROPERTY(QList<ImportIngredientRow> ingredients READ ingredients NOTIFY recipeChanged)
    Q_PROPERTY(QList<RecipeStepRow> steps READ steps NOTIFY recipeChanged)
    Q_PROPERTY(QString warnings READ warnings NOTIFY recipeChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    static constexpr const char* addedSuffix = " added to your library.";

    explicit ImportPreviewViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString imagePath() const { return m_imagePath; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString tagline() const { return m_tagline; }
    [[nodiscard]] QList<FigureCell> cells() const { return m_cells; }
    [[nodiscard]] QList<ImportIngredientRow> ingredients() const { return m_ingredients; }
    [[nodiscard]] QList<RecipeStepRow> steps() const { return m_steps; }
    [[nodiscard]] QString warnings() const { return m_warnings; }
    [[nodiscard]] bool saving() const { return m_saving; }

    // "Add to Library".
    Q_INVOKABLE void addToLibrary();

signals:
    void inputsChanged();
    void recipeChanged();
    void savingChanged();
    // Added: the page pops to the first route.
    void finished();

private:
    void started() override;
    QCoro::Task<> run();
    void setSaving(bool saving);
    void say(const QString& text);

    QPointer<RecipeImporter> m_importer;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<HapticFeedback> m_haptics;
    QPointer<ImportFlow> m_flow;
    ImportedRecipe m_recipe;
    QString m_imagePath;
    QString m_name;
    QString m_tagline;
    QList<FigureCell> m_cells;
    QList<ImportIngredientRow> m_ingredients;
    QList<RecipeStepRow> m_steps;
    QString m_warnings;
    bool m_saving = false;
};
