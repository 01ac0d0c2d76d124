#pragma once
// Lays one to three emoji out on a square, transparent "cut-out" picture: the
// dish large and high, its ingredients smaller at its front corners, drawn over
// it, everything inside the square with a margin so nothing is cut.

#include "recipeemoji.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>

// Where each emoji of an arrangement goes on a square of side `size`, dish first,
// in drawing order.
[[nodiscard]] QList<QRectF> emojiBoxes(RecipeEmoji::Arrangement arrangement, double size);

// The picture, premultiplied ARGB; throws std::runtime_error when an SVG does not
// parse or their number does not fit the arrangement.
[[nodiscard]] QImage composePicture(RecipeEmoji::Arrangement arrangement, const QList<QByteArray>& svgs, int size);

// One SVG filling a transparent square of side `size` (the app's icon at each
// of its sizes), drawn as the pictures are; throws std::runtime_error when it
// does not parse.
[[nodiscard]] QImage drawSquare(const QByteArray& svg, int size);
