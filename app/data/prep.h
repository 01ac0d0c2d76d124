#pragma once
// A cooked batch of one recipe in the fridge, eaten portion by portion.

#include <QString>

#include <optional>

struct Prep {
    QString recipeId; // at most one prep per recipe
    int totalPortions = 0;
    int remaining = 0;
    int daysLeft = 0;

    [[nodiscard]] Prep copyWith(int remaining, std::optional<int> totalPortions = std::nullopt) const;
    friend bool operator==(const Prep&, const Prep&) = default;
};
