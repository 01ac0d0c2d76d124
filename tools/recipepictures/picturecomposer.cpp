/*
 * Computes a box for each emoji from its arrangement, then renders the SVGs into those boxes one
 * after another, so later ones cover earlier ones. Pictures and single squares share the same
 * drawing routine, which relies on its callers to pass one box per SVG.
 */
#include "picturecomposer.h"

#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <stdexcept>

QList<QRectF> emojiBoxes(RecipeEmoji::Arrangement arrangement, double size) {
    // Fractions of the side. The ingredients overlap the dish's lower corners,
    // as things heaped on a plate would.
    const auto box = [size](double x, double y, double side) {
        return QRectF(x * size, y * size, side * size, side * size);
    };
    switch (arrangement) {
    case RecipeEmoji::Arrangement::Dish:
        return {box(0.08, 0.08, 0.84)};
    case RecipeEmoji::Arrangement::DishWithOne:
        return {box(0.05, 0.05, 0.74), box(0.55, 0.55, 0.40)};
    // At size 100 the dish spans 4 to 74 downwards and the ingredients 57 to 95, so they overlap
    // it by 17.
    case RecipeEmoji::Arrangement::DishWithTwo:
        return {box(0.15, 0.04, 0.70), box(0.05, 0.57, 0.38), box(0.57, 0.57, 0.38)};
    }
    return {};
}

namespace {

// Each SVG into its box, in order, on a transparent square.
QImage drawInBoxes(const QList<QByteArray>& svgs, const QList<QRectF>& boxes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (qsizetype i = 0; i < svgs.size(); ++i) {
        QSvgRenderer renderer(svgs.at(i));
        if (!renderer.isValid())
            throw std::runtime_error("SVG " + std::to_string(i + 1) + " of " + std::to_string(svgs.size()) +
                                     " is not valid");
        // An SVG that is not square is fitted inside its box instead of being stretched to fill
        // it.
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, boxes.at(i));
    }
    painter.end();
    return image;
}

} // namespace

QImage composePicture(RecipeEmoji::Arrangement arrangement, const QList<QByteArray>& svgs, int size) {
    const QList<QRectF> boxes = emojiBoxes(arrangement, size);
    // This check keeps boxes.at(i) within range in the drawing loop.
    if (boxes.size() != svgs.size())
        throw std::runtime_error("the arrangement places " + std::to_string(boxes.size()) + " emoji, the row gives " +
                                 std::to_string(svgs.size()));
    return drawInBoxes(svgs, boxes, size);
}

QImage drawSquare(const QByteArray& svg, int size) { return drawInBoxes({svg}, {QRectF(0, 0, size, size)}, size); }
