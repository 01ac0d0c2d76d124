#pragma once
// A cooked batch of one recipe in the fridge, eaten portion by portion.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

struct Prep {
    Q_GADGET
    QML_VALUE_TYPE(prep)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(int totalPortions MEMBER totalPortions)
    Q_PROPERTY(int remaining MEMBER remaining)
    Q_PROPERTY(int daysLeft MEMBER daysLeft)

public:
    QString recipeId; // at most one prep per recipe
    int totalPortions = 0;
    int remaining = 0;
    int daysLeft = 0;

    [[nodiscard]] Prep copyWith(int remaining, std::optional<int> totalPortions = std::nullopt) const;
    friend bool operator==(const Prep&, const Prep&) = default;
};

Q_DECLARE_METATYPE(Prep)
