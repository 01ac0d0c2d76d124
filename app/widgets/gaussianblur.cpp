#include "widgets/gaussianblur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace GaussianBlur {

namespace {

// One pass of a box blur along rows or columns.
void boxBlurPass(std::vector<float>& a, int w, int h, int radius, bool horizontal, Edges edges) {
    if (radius <= 0)
        return;
    std::vector<float> out(a.size());
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const auto at = [&](int line, int i) -> float {
        if (i < 0 || i >= len) {
            if (edges == Edges::Transparent)
                return 0.f;
            i = std::clamp(i, 0, len - 1);
        }
        return horizontal ? a[size_t(line) * w + i] : a[size_t(i) * w + line];
    };
    const auto put = [&](int line, int i) -> float& {
        return horizontal ? out[size_t(line) * w + i] : out[size_t(i) * w + line];
    };
    const float scale = 1.0f / float(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(line, i);
        for (int i = 0; i < len; ++i) {
            put(line, i) = sum * scale;
            sum += at(line, i + radius + 1) - at(line, i - radius);
        }
    }
    a.swap(out);
}

} // namespace

void blurPlane(std::vector<float>& plane, int w, int h, double sigma, Edges edges) {
    if (w <= 0 || h <= 0 || sigma <= 0)
        return;
    // Three passes of width 2r + 1 have the variance of this sigma.
    const int radius = int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(plane, w, h, radius, true, edges);
        boxBlurPass(plane, w, h, radius, false, edges);
    }
}

QImage blurImage(const QImage& image, double sigma, Edges edges) {
    if (image.isNull())
        return {};
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();
    std::array<std::vector<float>, 4> planes;
    for (auto& plane : planes)
        plane.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            planes[0][i] = float(qAlpha(line[x]));
            planes[1][i] = float(qRed(line[x]));
            planes[2][i] = float(qGreen(line[x]));
            planes[3][i] = float(qBlue(line[x]));
        }
    }
    for (auto& plane : planes)
        blurPlane(plane, w, h, sigma, edges);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const auto channel = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const int alpha = channel(planes[0][i]);
            // Premultiplied channels never exceed their alpha.
            line[x] = qRgba(std::min(channel(planes[1][i]), alpha), std::min(channel(planes[2][i]), alpha),
                            std::min(channel(planes[3][i]), alpha), alpha);
        }
    }
    return out;
}

} // namespace GaussianBlur
