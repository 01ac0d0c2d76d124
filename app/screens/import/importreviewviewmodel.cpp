/*
 * Holds the answers to the review questions in two maps keyed by question id, one for pills and
 * one for typed text, and rebuilds the visible rows from them. Extraction sends the non-empty
 * answers, stores the recipe in the shared flow and then asks for the preview. The maps are filled
 * at start, and their keys decide which ids later edits may change.
 */
#include "screens/import/importreviewviewmodel.h"

ImportReviewViewModel::ImportReviewViewModel(QObject* parent) : ViewModel(parent) {}

void ImportReviewViewModel::started() {
    if (!m_flow)
        return;
    m_list = m_flow->review.questions;
    for (const ReviewQuestion& question : std::as_const(m_list)) {
        const QString initial = ImportRules::initialAnswer(question);
        m_selected.insert(question.id, initial);
        // Only questions without presets get an entry here, so setTyped ignores the ids of pill
        // questions.
        if (ImportRules::presets(question.id).isEmpty())
            m_typed.insert(question.id, question.defaultAnswer.value_or(QString()));
    }
    // With 3 questions the start is 0.15 + 0.39 = 0.54, so the button is revealed over 0.54 to
    // 0.99.
    m_button = ImportRules::interval(ImportRules::buttonStart(int(m_list.size())));
    refreshRows();
    emit questionsChanged();
}

void ImportReviewViewModel::refreshRows() {
    // Built afresh from the question list and the selections; the model matches rows by question
    // id.
    QList<ImportQuestionRow> rows;
    rows.reserve(m_list.size());
    for (int i = 0; i < m_list.size(); ++i) {
        const ReviewQuestion& question = m_list.at(i);
        const ImportRules::Interval reveal = ImportRules::interval(ImportRules::questionStart(i));
        rows.append({question.id, question.question.toUpper(), question.question,
                     question.defaultAnswer.value_or(QString()), ImportRules::presets(question.id),
                     m_selected.value(question.id), question.defaultAnswer.value_or(QString()), reveal.begin,
                     reveal.end});
    }
    m_questions.sync(rows);
}

std::optional<ReviewAnswers> ImportReviewViewModel::answers() const {
    return ImportRules::answers(m_list, m_selected, m_typed);
}

void ImportReviewViewModel::select(const QString& questionId, const QString& option) {
    // An unknown id would otherwise add an entry that belongs to no question; an unchanged choice
    // needs no new rows.
    if (!m_selected.contains(questionId) || m_selected.value(questionId) == option)
        return;
    m_selected.insert(questionId, option);
    refreshRows();
}

void ImportReviewViewModel::setTyped(const QString& questionId, const QString& text) {
    // No refresh follows, because the rows carry the default answer and not the text typed so far.
    if (m_typed.contains(questionId))
        m_typed.insert(questionId, text);
}

void ImportReviewViewModel::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void ImportReviewViewModel::extract() {
    if (m_loading || !m_importer || !m_flow)
        return;
    run();
}

QCoro::Task<> ImportReviewViewModel::run() {
    QPointer<ImportReviewViewModel> self(this);
    setLoading(true);
    // Copies: the flow may go with its input page while the call runs.
    const ImportInput input = m_flow->input;
    const QString userContext = m_flow->userContext;
    std::optional<ImportedRecipe> recipe;
    // Kept for later, since the page must be known to be alive before the failure is shown.
    std::exception_ptr failure;
    try {
        // The answers are gathered as the call is made, so edits during the wait don't reach this
        // request.
        recipe = co_await m_importer->service().extract(input.text, userContext, answers(), input.imageBase64,
                                                        input.imageMediaType);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        if (m_snackBars) {
            SnackBar bar;
            bar.text = ImportRules::failureText(ImportRules::Page::Review, ImportRules::failureStatus(failure));
            bar.floating = true;
            m_snackBars->show(bar);
        }
    } else if (m_flow) {
        // Stored before the signal, because the preview reads the recipe from the flow when it
        // starts.
        m_flow->recipe = std::move(*recipe);
        emit openPreview(m_flow);
    }
    // Checked again, as a handler of openPreview or the snack bar may have destroyed this page.
    if (self)
        setLoading(false);
}
