#pragma once
// The recipe import's two backend calls: a review of a photo or pasted text
// (questions for the user, whether a recipe can be extracted) and the
// extraction into a recipe object. Nothing is caught: the import flow gets
// every failure, an HttpError carrying the answer's status (429 is the daily
// limit) or a strictjson::JsonError for an answer of the wrong form. Without a
// backend address the request has no host and fails as unreachable.

#include "services/importedrecipe.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class BackendConnection;

// Answers to review questions by question id, in the order given.
using ReviewAnswers = QList<std::pair<QString, QString>>;

class RecipeImportService {
public:
    explicit RecipeImportService(BackendConnection& connection);

    // POST /v1/recipe/review.
    [[nodiscard]] QCoro::Task<ReviewResult> review(std::optional<QString> text, QString userContext,
                                                   std::optional<QString> imageBase64 = std::nullopt,
                                                   std::optional<QString> imageMediaType = std::nullopt);
    // POST /v1/recipe/extract. A successful extraction uses up an import, so the
    // usage figures are fetched again.
    [[nodiscard]] QCoro::Task<ImportedRecipe> extract(std::optional<QString> text, QString userContext,
                                                      std::optional<ReviewAnswers> answers = std::nullopt,
                                                      std::optional<QString> imageBase64 = std::nullopt,
                                                      std::optional<QString> imageMediaType = std::nullopt);

    // The request bodies, key order fixed.
    [[nodiscard]] static strictjson::Json reviewBody(const std::optional<QString>& text, const QString& userContext,
                                                     const std::optional<QString>& imageBase64,
                                                     const std::optional<QString>& imageMediaType);
    [[nodiscard]] static strictjson::Json extractBody(const std::optional<QString>& text, const QString& userContext,
                                                      const std::optional<ReviewAnswers>& answers,
                                                      const std::optional<QString>& imageBase64,
                                                      const std::optional<QString>& imageMediaType);

private:
    QCoro::Task<strictjson::Json> post(QString path, strictjson::Json body);

    BackendConnection& m_connection;
};
