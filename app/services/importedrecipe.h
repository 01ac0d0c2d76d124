#pragma once
// What the recipe import's two backend calls answer: the review (questions to
// settle, whether a recipe can be extracted) and the extracted recipe.
//
// Texts are read as TextBounds::kept keeps them (boundedtext.h): a question,
// its default answer and a warning within TextBounds::message characters;
// every text of the recipe object within TextBounds::passage, its name and
// tagline within TextBounds::name. Its description and the steps'
// instructions keep their line breaks; every other text stands on one line. An id (a question's, the recipe's) is
// refused past TextBounds::id or with a control character: the answer does not read.

#include "strictjson.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One question of the review; its answer is keyed by `id`.
struct ReviewQuestion {
    QString id;
    QString question;
    std::optional<QString> defaultAnswer; // JSON key "default"

    // "id" and "question" are texts; "default" may be absent or null.
    [[nodiscard]] static ReviewQuestion fromJson(const strictjson::Json& json);
    friend bool operator==(const ReviewQuestion&, const ReviewQuestion&) = default;
};

struct ReviewResult {
    QList<ReviewQuestion> questions;
    bool canExtract = false;

    // Checks "fields" (objects with "name", "status", optional "note") and
    // "confidence" (text) without keeping them.
    [[nodiscard]] static ReviewResult fromJson(const strictjson::Json& json);
};

// The extracted recipe object and the backend's warnings. The getters read the
// object afresh at every call and throw strictjson::JsonError when a key holds
// a value of another type.
struct ImportedRecipe {
    strictjson::Json recipe = strictjson::Json::object();
    QStringList warnings;

    // Needs "recipe" (object) and "warnings" (list of texts).
    [[nodiscard]] static ImportedRecipe fromJson(const strictjson::Json& json);

    [[nodiscard]] QString name() const;    // "Untitled" when absent
    [[nodiscard]] QString tagline() const; // empty when absent
    [[nodiscard]] std::optional<double> calories() const;
    [[nodiscard]] std::optional<double> proteinG() const;
    [[nodiscard]] QList<strictjson::Json> ingredients() const;
    [[nodiscard]] QList<strictjson::Json> steps() const;
    [[nodiscard]] int ingredientCount() const;
    [[nodiscard]] int stepCount() const;
};
