#pragma once
// One run of the recipe import, handed from page to page: what the user gave
// (the text or note, the photo and its upload form), the backend's review, the
// user context sent with it, and the extracted recipe. Made by the input page's
// view model, which owns it, so it lives as long as the pages of its run.

#include "services/importedrecipe.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

struct ImportInput {
    std::optional<QString> text; // the trimmed text, or the trimmed note (none when empty)
    std::optional<QString> imageBase64;
    std::optional<QString> imageMediaType;
    std::optional<QString> imagePath;
};

class ImportFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the import input page")
    // The picked photo's path, empty for a text import.
    Q_PROPERTY(QString imagePath READ imagePath CONSTANT)

public:
    ImportFlow(ImportInput input, QString userContext, QObject* parent = nullptr)
        : QObject(parent), input(std::move(input)), userContext(std::move(userContext)) {}

    [[nodiscard]] QString imagePath() const { return input.imagePath.value_or(QString()); }

    const ImportInput input;
    const QString userContext;
    ReviewResult review;
    ImportedRecipe recipe;
};
