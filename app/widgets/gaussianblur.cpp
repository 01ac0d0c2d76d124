#include "widgets/gaussianblur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace GaussianBlur {

namespace {

// One pass of a box blur along each row, from `in` to `out`. The row is
// copied between its edges first (`padded`, reused), so the sliding sum needs
// no bounds checks.
void blurRows(const float* in, float* out, int w, int h, int radius, Edges edges, std::vector<float>& padded) {
    const float scale = 1.0f / float(2 * radius + 1);
    padded.resize(size_t(w) + 2 * size_t(radius) + 1);
    for (int y = 0; y < h; ++y) {
        const float* row = in + size_t(y) * w;
        const float before = edges == Edges::Transparent ? 0.f : row[0];
        const float after = edges == Edges::Transparent ? 0.f : row[w - 1];
        std::fill_n(padded.begin(), radius, before);
        std::copy_n(row, w, padded.begin() + radius);
        std::fill(padded.begin() + radius + w, padded.end(), after);
        // padded[k] holds the value at k - radius.
        float sum = 0;
        for (int k = 0; k <= 2 * radius; ++k)
            sum += padded[k];
        float* target = out + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            target[x] = sum * scale;
            sum += padded[x + 2 * radius + 1] - padded[x];
        }
    }
}

// One pass along each column, from `in` to `out`, a row at a time: every
// column keeps its own sliding sum (`sums`, reused), so memory is read in the
// order it lies. Each column's sums are the same as a column by column pass.
void blurColumns(const float* in, float* out, int w, int h, int radius, Edges edges, std::vector<float>& sums) {
    const float scale = 1.0f / float(2 * radius + 1);
    const auto row = [&](int y) -> const float* {
        if (y < 0 || y >= h) {
            if (edges == Edges::Transparent)
                return nullptr;
            y = std::clamp(y, 0, h - 1);
        }
        return in + size_t(y) * w;
    };
    sums.assign(size_t(w), 0.f);
    for (int i = -radius; i <= radius; ++i)
        if (const float* r = row(i))
            for (int x = 0; x < w; ++x)
                sums[x] += r[x];
    for (int y = 0; y < h; ++y) {
        float* target = out + size_t(y) * w;
        for (int x = 0; x < w; ++x)
            target[x] = sums[x] * scale;
        const float* entering = row(y + radius + 1);
        const float* leaving = row(y - radius);
        if (entering && leaving) {
            for (int x = 0; x < w; ++x)
                sums[x] += entering[x] - leaving[x];
        } else if (entering) {
            for (int x = 0; x < w; ++x)
                sums[x] += entering[x];
        } else if (leaving) {
            for (int x = 0; x < w; ++x)
                sums[x] -= leaving[x];
        }
    }
}

// Three passes of width 2r + 1 have the variance of this sigma.
int boxRadius(double sigma) { return sigma > 0 ? int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)) : 0; }

// Three box passes, each along rows and then columns, of the given radii.
void blurPasses(std::vector<float>& plane, int w, int h, const std::array<int, 3>& radii, Edges edges) {
    // One buffer beside the plane for all six passes: a fresh one per pass
    // would be new memory to fault in six times over.
    std::vector<float> between(plane.size());
    std::vector<float> line;
    for (const int radius : radii) {
        if (radius <= 0)
            continue;
        blurRows(plane.data(), between.data(), w, h, radius, edges, line);
        blurColumns(between.data(), plane.data(), w, h, radius, edges, line);
    }
}

// The variance one box pass of this radius adds.
double boxVariance(int radius) { return ((2.0 * radius + 1) * (2.0 * radius + 1) - 1) / 12; }

} // namespace

int reach(double sigma) { return 3 * boxRadius(sigma); }

void blurPlane(std::vector<float>& plane, int w, int h, double sigma, Edges edges) {
    if (w <= 0 || h <= 0 || sigma <= 0)
        return;
    const int radius = boxRadius(sigma);
    blurPasses(plane, w, h, {radius, radius, radius}, edges);
}

void blurPlaneScaled(std::vector<float>& plane, int w, int h, double sigma, double scale, Edges edges) {
    if (w <= 0 || h <= 0 || sigma <= 0 || scale <= 0)
        return;
    // The full-size blur's spread, in this plane's pixels. Box widths come in
    // whole pixels, so the three passes take the two radii nearest the scaled
    // one in the mix whose spread comes closest to it.
    const double wanted = 3 * boxVariance(boxRadius(sigma)) * scale * scale;
    const int low = std::max(0, int(std::floor((std::sqrt(4 * wanted + 1) - 1) / 2)));
    std::array<int, 3> best{low, low, low};
    double bestError = std::abs(3 * boxVariance(low) - wanted);
    for (int wider = 1; wider <= 3; ++wider) {
        std::array<int, 3> radii{low, low, low};
        for (int i = 0; i < wider; ++i)
            radii[i] = low + 1;
        const double error = std::abs(boxVariance(radii[0]) + boxVariance(radii[1]) + boxVariance(radii[2]) - wanted);
        if (error < bestError) {
            bestError = error;
            best = radii;
        }
    }
    blurPasses(plane, w, h, best, edges);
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
