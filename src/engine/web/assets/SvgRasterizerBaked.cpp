// The browser build draws no SVG at run time (no librsvg there): its art comes baked into
// the atlases, and pictures drawn from a file on the desktop are baked beside that file as
// <file>.png at build time. rasterizeFile() returns that picture, resampled when the
// caller asks for another scale than it was baked at; anything else is refused with a reason.
#include "engine/assets/SvgRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The scale app/picture_bake.cpp draws the pictures at: the one the studio's tattoo
// pictures are shown at.
constexpr float kBakedScale = 0.6f;

std::optional<Bitmap> refuse(const std::string& why, std::string* error) {
    if (error) *error = why;
    else Log::warning("svg: " + why);
    return std::nullopt;
}

// Bilinear resampling of straight RGBA (good enough for small thumbnails).
Bitmap resample(const Bitmap& src, int w, int h) {
    Bitmap out;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
    for (int y = 0; y < h; ++y) {
        float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(src.height - 1));
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, src.height - 1);
        float ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(src.width - 1));
            int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, src.width - 1);
            float tx = fx - x0;
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int xx, int yy) {
                    return static_cast<float>(src.rgba[(static_cast<size_t>(yy) * src.width + xx) * 4 + c]);
                };
                float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
                float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
                out.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    return out;
}

}  // namespace

std::optional<Bitmap> SvgRasterizer::rasterize(const std::string&, float, std::string* error) {
    return refuse("SVG drawing is a desktop feature; the web build uses baked art", error);
}

std::optional<Bitmap> SvgRasterizer::rasterizeFile(const std::string& path, float scale, std::string* error) {
    std::string why;
    auto baked = Bitmap::loadPng(path + ".png", &why);
    if (!baked || baked->empty()) return refuse("no baked picture for " + path + (why.empty() ? "" : ": " + why), error);
    // Pictures are baked at the scale the game asks for; another scale is resampled.
    if (!(scale > 0) || std::fabs(scale - kBakedScale) < 1e-4f) return baked;
    int w = std::max(1, static_cast<int>(std::ceil(baked->width * scale / kBakedScale)));
    int h = std::max(1, static_cast<int>(std::ceil(baked->height * scale / kBakedScale)));
    if (w > kMaxSide || h > kMaxSide) return refuse(path + " is too large at that scale", error);
    return resample(*baked, w, h);
}

}  // namespace eng
