#pragma once
// The pictures of the asset recipes and of their steps, keyed by recipe id (and
// step id). Asset objects carry no picture of their own: the catalog decides.

#include <QString>
#include <QStringList>

// "assets/images/recipes/<file>" for a recipe id of the picture table; null when
// the id has no entry.
[[nodiscard]] const QString* recipePicture(const QString& recipeId);
// The fallback picture of the asset recipe at `index`: one of the four built-in
// pictures, by the index modulo 4.
[[nodiscard]] const QString& fallbackRecipePicture(int index);
// "assets/images/recipes/steps/<prefix>_step_<n>.png" for a step of a recipe in
// the step picture table; null when either id has no entry.
[[nodiscard]] const QString* stepPicture(const QString& recipeId, const QString& stepId);

// For consistency checks of the shipped asset: the recipe ids of the picture table
// (39, in table order) and the number of entries of the step picture table.
[[nodiscard]] QStringList recipePictureIds();
[[nodiscard]] int stepPictureCount();
// The step ids listed for one recipe in the step picture table, picture 1 first.
[[nodiscard]] QStringList stepPictureIds(const QString& recipeId);
