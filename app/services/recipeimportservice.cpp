/*
 * Turns text or a photo into a JSON request, sends it and reads the answer into a typed result.
 * review and extract each build their body with a static function that needs no connection, then
 * share post for headers, limits and the status check. The two bodies differ in how they express
 * missing values, so they are not interchangeable. Only extract reports a change of usage, after
 * its answer has been read.
 */
#include "recipeimportservice.h"

#include "services/backendanswer.h"
#include "services/backendconnection.h"

using strictjson::Json;
using strictjson::toStd;

namespace {

Json imageObject(const QString& data, const std::optional<QString>& mediaType) {
    Json image = Json::object();
    image["data"] = toStd(data);
    // The key is present even without a media type, then holding null.
    image["mediaType"] = mediaType ? Json(toStd(*mediaType)) : Json(nullptr);
    return image;
}

} // namespace

RecipeImportService::RecipeImportService(BackendConnection& connection) : m_connection(connection) {}

Json RecipeImportService::reviewBody(const std::optional<QString>& text, const QString& userContext,
                                     const std::optional<QString>& imageBase64,
                                     const std::optional<QString>& imageMediaType) {
    Json body = Json::object();
    // The presence of an image selects the mode, even if its string is empty. Text is then an
    // optional extra and is left out when missing or empty.
    if (imageBase64) {
        body["mode"] = "image";
        body["image"] = imageObject(*imageBase64, imageMediaType);
        if (text && !text->isEmpty())
            body["text"] = toStd(*text);
    } else {
        body["mode"] = "text";
        // In text mode the key is sent in any case: null for missing text, "" for empty text.
        body["text"] = text ? Json(toStd(*text)) : Json(nullptr);
    }
    if (!userContext.isEmpty())
        body["userContext"] = toStd(userContext);
    return body;
}

Json RecipeImportService::extractBody(const std::optional<QString>& text, const QString& userContext,
                                      const std::optional<ReviewAnswers>& answers,
                                      const std::optional<QString>& imageBase64,
                                      const std::optional<QString>& imageMediaType) {
    Json body = Json::object();
    if (imageBase64) {
        body["mode"] = "image";
        // Unlike the review body, a missing media type is sent as image/jpeg here, not as null.
        body["image"] = imageObject(*imageBase64, imageMediaType.value_or(QStringLiteral("image/jpeg")));
        if (text && !text->isEmpty())
            body["text"] = toStd(*text);
    } else {
        body["mode"] = "text";
        // Missing and empty text both become "" here, where the review body sends null for missing
        // text.
        body["text"] = toStd(text.value_or(QString()));
    }
    if (!userContext.isEmpty())
        body["userContext"] = toStd(userContext);
    // No answers and an empty list give the same body, without the "answers" key.
    if (answers && !answers->isEmpty()) {
        Json map = Json::object();
        // The list becomes an object keyed by question id, so if an id occurs twice the later
        // answer replaces the earlier one.
        for (const auto& [id, answer] : *answers)
            map[toStd(id)] = toStd(answer);
        body["answers"] = std::move(map);
    }
    return body;
}

// Path and body are taken by value because the coroutine suspends for the headers before it uses
// the body.
QCoro::Task<Json> RecipeImportService::post(QString path, Json body) {
    HttpRequest request;
    request.method = "POST";
    request.url = m_connection.baseUrl() + path;
    request.headers = co_await m_connection.commonHeaders();
    request.headers.append(std::pair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.body = strictjson::dumpBytes(body);
    request.connectTimeoutMs = m_connection.timeouts().connect;
    // Reviews and extractions both run under the import timeout and the import size limit.
    request.receiveTimeoutMs = m_connection.timeouts().import;
    request.maxAnswerBytes = m_connection.limits().import;
    // The status is checked before the body is parsed, so an error answer surfaces as its HTTP
    // status and not as a JSON error.
    const HttpResponse response = requireSuccess(co_await m_connection.http().send(std::move(request)));
    co_return answerObject(response.body);
}

QCoro::Task<ReviewResult> RecipeImportService::review(std::optional<QString> text, QString userContext,
                                                      std::optional<QString> imageBase64,
                                                      std::optional<QString> imageMediaType) {
    const Json answer =
        co_await post(QStringLiteral("/v1/recipe/review"), reviewBody(text, userContext, imageBase64, imageMediaType));
    co_return ReviewResult::fromJson(answer);
}

QCoro::Task<ImportedRecipe> RecipeImportService::extract(std::optional<QString> text, QString userContext,
                                                         std::optional<ReviewAnswers> answers,
                                                         std::optional<QString> imageBase64,
                                                         std::optional<QString> imageMediaType) {
    const Json answer = co_await post(QStringLiteral("/v1/recipe/extract"),
                                      extractBody(text, userContext, answers, imageBase64, imageMediaType));
    ImportedRecipe recipe = ImportedRecipe::fromJson(answer);
    // Comes after fromJson, so an answer that cannot be read throws first and no usage change is
    // announced.
    m_connection.notifyUsageChanged();
    co_return recipe;
}
