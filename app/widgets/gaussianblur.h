#pragma once
// The app's Gaussian blur, for pictures painted in C++ (shadows, a blurred
// backdrop): three box blurs along rows and then columns, which come within a
// few percent of a true Gaussian at a fraction of its cost. Pure functions on
// plain memory, so they run on any thread.

#include <QImage>

#include <vector>

namespace GaussianBlur {

// What lies beyond the picture's edges: nothing (a shape's shadow fades out)
// or more of the edge (a backdrop stays as light at its borders).
enum class Edges { Transparent, Extend };

// How far one value spreads, in pixels, when blurred with this sigma: beyond
// it the result does not depend on the value.
[[nodiscard]] int reach(double sigma);

// Blurs one plane of w × h values in place.
void blurPlane(std::vector<float>& plane, int w, int h, double sigma, Edges edges = Edges::Transparent);

// Blurs one plane of w × h values that holds a picture at `scale` pixels per
// pixel of the full picture, as `blurPlane` would blur the full picture with
// this sigma.
void blurPlaneScaled(std::vector<float>& plane, int w, int h, double sigma, double scale,
                     Edges edges = Edges::Transparent);

// The picture blurred, every channel of its premultiplied pixels alike; the
// answer is premultiplied ARGB32. A null picture gives a null one.
[[nodiscard]] QImage blurImage(const QImage& image, double sigma, Edges edges = Edges::Extend);

} // namespace GaussianBlur
