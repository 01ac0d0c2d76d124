#pragma once
// The review page of the recipe import: the backend's questions, answered by a
// pill (presets) or typed text, and "Build Recipe", which extracts the recipe
// with the non-empty answers and goes on to the preview. Its entrance is one
// 700 ms progress that each element reads through its own interval.

#include "screens/import/importflow.h"
#include "screens/import/importrows.h"
#include "screens/import/importrules.h"
#include "state/recipeimporter.h"
#include "utils/recordlistmodel.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QtQmlIntegration>

class ImportReviewViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeImporter* importer MEMBER m_importer NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    Q_PROPERTY(ImportFlow* flow MEMBER m_flow NOTIFY inputsChanged)

    // ImportQuestionRow rows.
    Q_PROPERTY(GadgetListModel* questions READ questions CONSTANT)
    Q_PROPERTY(double buttonRevealBegin READ buttonRevealBegin NOTIFY questionsChanged)
    Q_PROPERTY(double buttonRevealEnd READ buttonRevealEnd NOTIFY questionsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit ImportReviewViewModel(QObject* parent = nullptr);

    [[nodiscard]] RecordListModel<ImportQuestionRow>* questions() { return &m_questions; }
    [[nodiscard]] double buttonRevealBegin() const { return m_button.begin; }
    [[nodiscard]] double buttonRevealEnd() const { return m_button.end; }
    [[nodiscard]] bool loading() const { return m_loading; }
    // What the extraction will be sent, as the page stands.
    [[nodiscard]] std::optional<ReviewAnswers> answers() const;

    // The eased value (0 hidden, 1 in place) of an element over [begin, end] at
    // the entrance's progress.
    Q_INVOKABLE [[nodiscard]] static double reveal(double begin, double end, double progress) {
        return ImportRules::entranceValue({begin, end}, progress);
    }
    Q_INVOKABLE void select(const QString& questionId, const QString& option);
    Q_INVOKABLE void setTyped(const QString& questionId, const QString& text);
    // "Build Recipe".
    Q_INVOKABLE void extract();

signals:
    void inputsChanged();
    void questionsChanged();
    void loadingChanged();
    void openPreview(ImportFlow* flow);

private:
    void started() override;
    QCoro::Task<> run();
    void refreshRows();
    void setLoading(bool loading);

    QPointer<RecipeImporter> m_importer;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<ImportFlow> m_flow;
    QList<ReviewQuestion> m_list;
    QHash<QString, QString> m_selected;
    QHash<QString, QString> m_typed;
    ImportRules::Interval m_button;
    bool m_loading = false;
    RecordListModel<ImportQuestionRow> m_questions{[](const ImportQuestionRow& row) { return row.id; }};
};
