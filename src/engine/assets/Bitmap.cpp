/*
 * Basic operations on pictures held as rows of four bytes per pixel: red, green, blue and straight
 * (not premultiplied) alpha. blit() and blend() clip the source to the target in the same way, and
 * crop() is a blit at a negative offset. blend() and scaled() weight colour by alpha while summing
 * and divide it out at the end. Empty pictures and places outside the picture are ignored or give
 * an empty result.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

bool usable(const Bitmap& b) { return !b.empty(); }

// Widened before multiplying, so large pictures do not overflow int. There is no range check here;
// callers clip first.
size_t offset(const Bitmap& b, int x, int y) {
    return (static_cast<size_t>(y) * b.width + x) * 4;
}

}  // namespace

// Negative sides become 0. resize() zeroes the bytes, so the clear colour needs no fill.
Bitmap::Bitmap(int w, int h, Color c) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (c != Color::clear()) fill(c);
}

Pixel Bitmap::pixel(int x, int y) const {
    if (!usable(*this) || x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = rgba.data() + offset(*this, x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::setPixel(int x, int y, Pixel p) {
    if (!usable(*this) || x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* d = rgba.data() + offset(*this, x, y);
    d[0] = p.r;
    d[1] = p.g;
    d[2] = p.b;
    d[3] = p.a;
}

void Bitmap::fill(Color c) {
    if (!usable(*this)) return;
    const uint8_t px[4] = {Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a)};
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        std::memcpy(rgba.data() + i * 4, px, 4);
}

// Replaces pixels, alpha included. A source 10 wide at x = -3 on a target 8 wide covers columns 0
// to 6, read from source column 3 on. `src` should be another bitmap, because memcpy() does not
// allow overlapping ranges.
void Bitmap::blit(const Bitmap& src, int x, int y) {
    if (!usable(*this) || !usable(src)) return;
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + src.width, width), y1 = std::min(y + src.height, height);
    if (x0 >= x1 || y0 >= y1) return;
    size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row)
        std::memcpy(rgba.data() + offset(*this, x0, row),
                    src.rgba.data() + offset(src, x0 - x, row - y), bytes);
}

// Draws `src` over this picture. White at alpha 128 over solid black gives grey 128 and stays
// solid; alpha 128 over alpha 128 gives 192.
void Bitmap::blend(const Bitmap& src, int x, int y) {
    if (!usable(*this) || !usable(src)) return;
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + src.width, width), y1 = std::min(y + src.height, height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* s = src.rgba.data() + offset(src, x0 - x, row - y);
        uint8_t* d = rgba.data() + offset(*this, x0, row);
        for (int col = x0; col < x1; ++col, s += 4, d += 4) {
            // Text and outlines are mostly clear or solid pixels: those give the same
            // result as the blend below without its arithmetic.
            if (s[3] == 0) {
                // A clear result carries no colour, so leftover values under zero alpha are wiped.
                if (d[3] == 0) d[0] = d[1] = d[2] = 0;
                continue;
            }
            if (s[3] == 255) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
                continue;
            }
            float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            if (oa <= 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                // Each colour counts by its share of the final alpha; dividing by `oa` turns the
                // sum back into straight colour.
                float v = (s[k] * sa + d[k] * da * (1 - sa)) / oa;
                d[k] = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
        }
    }
}

// The part outside the picture is cut off, not padded: x = -2 with w = 10 gives at most 8 columns,
// starting at column 0.
Bitmap Bitmap::crop(int x, int y, int w, int h) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (!usable(*this) || x0 >= x1 || y0 >= y1) return {};
    Bitmap out(x1 - x0, y1 - y0);
    out.blit(*this, -x0, -y0);
    return out;
}

// Shrinking averages the source area under each output pixel, while enlarging blends the four
// nearest pixels. Returns an empty bitmap for a target side below 1, and a plain copy when the
// size is unchanged.
Bitmap Bitmap::scaled(int w, int h) const {
    if (!usable(*this) || w < 1 || h < 1) return {};
    if (w == width && h == height) return *this;
    Bitmap out(w, h);
    double sx = static_cast<double>(width) / w, sy = static_cast<double>(height) / h;
    for (int oy = 0; oy < h; ++oy) {
        // The source rows covered by this output row, with fractional edges.
        double fy0 = oy * sy, fy1 = (oy + 1) * sy;
        for (int ox = 0; ox < w; ++ox) {
            double fx0 = ox * sx, fx1 = (ox + 1) * sx;
            // When enlarging, the box is narrower than a pixel: sample the pixel
            // under the box centre with a bilinear weight instead.
            double acc[4] = {0, 0, 0, 0}, total = 0;
            // Colour is summed premultiplied, so transparent pixels lend no colour.
            auto add = [&](int px, int py, double wgt) {
                const uint8_t* s = rgba.data() + offset(*this, px, py);
                double a = s[3] / 255.0;
                acc[0] += s[0] * a * wgt;
                acc[1] += s[1] * a * wgt;
                acc[2] += s[2] * a * wgt;
                acc[3] += a * wgt;
                total += wgt;
            };
            // One enlarged axis is enough to choose bilinear sampling for both.
            if (sx < 1 || sy < 1) {
                // The half-pixel shift converts from edges to pixel centres. Going from 2 to 4
                // wide, output 1 has its centre at 0.25, so it takes 75% of pixel 0 and 25% of
                // pixel 1. Output 0 lies at -0.25, which needs floor() because a cast would round
                // it to 0; clamping then gives it pixel 0 alone.
                double cx = (fx0 + fx1) * 0.5 - 0.5, cy = (fy0 + fy1) * 0.5 - 0.5;
                int ix = static_cast<int>(std::floor(cx)), iy = static_cast<int>(std::floor(cy));
                double tx = cx - ix, ty = cy - iy;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i) {
                        int px = std::clamp(ix + i, 0, width - 1), py = std::clamp(iy + j, 0, height - 1);
                        add(px, py, (i ? tx : 1 - tx) * (j ? ty : 1 - ty));
                    }
            } else {
                // Edge pixels count by the part covered: from 3 to 2 wide, output 0 spans 0 to 1.5
                // and takes pixel 0 whole and pixel 1 by half. The upper limit guards against
                // rounding that pushes the edge past the last row.
                for (int py = static_cast<int>(fy0); py < std::min(static_cast<int>(std::ceil(fy1)), height); ++py) {
                    double wy = std::min<double>(py + 1, fy1) - std::max<double>(py, fy0);
                    for (int px = static_cast<int>(fx0); px < std::min(static_cast<int>(std::ceil(fx1)), width); ++px) {
                        double wx = std::min<double>(px + 1, fx1) - std::max<double>(px, fx0);
                        if (wx * wy > 0) add(px, py, wx * wy);
                    }
                }
            }
            // With no alpha gathered there is no colour to recover, and the division below would
            // be by zero, so the pixel stays as constructed.
            if (total <= 0 || acc[3] <= 0) continue;
            double alpha = acc[3] / total;
            Pixel p;
            // Colour is divided by the summed alpha, but alpha by the total weight. Opaque red
            // averaged equally with a clear pixel stays red 255 at alpha 128, rather than turning
            // darker.
            p.r = static_cast<uint8_t>(std::clamp(acc[0] / acc[3] + 0.5, 0.0, 255.0));
            p.g = static_cast<uint8_t>(std::clamp(acc[1] / acc[3] + 0.5, 0.0, 255.0));
            p.b = static_cast<uint8_t>(std::clamp(acc[2] / acc[3] + 0.5, 0.0, 255.0));
            p.a = static_cast<uint8_t>(std::clamp(alpha * 255.0 + 0.5, 0.0, 255.0));
            out.setPixel(ox, oy, p);
        }
    }
    return out;
}

}  // namespace eng
