#include "engine/ui/TextOutline.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

struct Offset {
    int dx, dy;
};

// The disc's offsets in stamping order: rows top to bottom, each left to right.
std::vector<Offset> disc(int w) {
    std::vector<Offset> out;
    for (int dy = -w; dy <= w; ++dy)
        for (int dx = -w; dx <= w; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= w * w + w) out.push_back({dx, dy});
    return out;
}

// The colour every visible pixel of the shape has, when they all have the same one.
bool singleColour(const Bitmap& shape, Pixel& colour) {
    bool found = false;
    for (size_t i = 0; i + 3 < shape.rgba.size(); i += 4) {
        if (shape.rgba[i + 3] == 0) continue;
        Pixel p{shape.rgba[i], shape.rgba[i + 1], shape.rgba[i + 2], 255};
        if (found && !(p == colour)) return false;
        colour = p;
        found = true;
    }
    return true;
}

}  // namespace

Bitmap textOutline(const Bitmap& shape, int w) {
    w = std::max(w, 0);
    Bitmap out(shape.width + 2 * w, shape.height + 2 * w);
    if (shape.empty()) return out;
    const std::vector<Offset> offsets = disc(w);
    Pixel colour;
    if (!singleColour(shape, colour)) {
        for (const Offset& o : offsets) out.blend(shape, w + o.dx, w + o.dy);
        return out;
    }
    // The shape's alpha with a border of w clear pixels on every side, so each lookup
    // below needs no bounds test.
    const int pw = shape.width + 4 * w, ph = shape.height + 4 * w;
    std::vector<uint8_t> alpha(static_cast<size_t>(pw) * ph, 0);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            alpha[static_cast<size_t>(y + 2 * w) * pw + x + 2 * w] =
                shape.rgba[(static_cast<size_t>(y) * shape.width + x) * 4 + 3];
    std::vector<std::ptrdiff_t> step;
    for (const Offset& o : offsets) step.push_back(-static_cast<std::ptrdiff_t>(o.dy) * pw - o.dx);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Output (x, y) takes shape pixel (x - w - dx, y - w - dy) at offset (dx, dy).
            const uint8_t* at = alpha.data() + static_cast<size_t>(y + w) * pw + x + w;
            uint8_t a = 0;
            for (std::ptrdiff_t s : step) {
                uint8_t sa8 = at[s];
                if (sa8 == 0) continue;
                if (sa8 == 255) {
                    a = 255;
                    break;
                }
                // Bitmap::blend's arithmetic; the colour is the shape's throughout.
                float sa = sa8 / 255.0f, da = a / 255.0f;
                float oa = sa + da * (1 - sa);
                a = static_cast<uint8_t>(oa * 255.0f + 0.5f);
                if (a == 255) break;
            }
            if (a) out.setPixel(x, y, {colour.r, colour.g, colour.b, a});
        }
    }
    return out;
}

}  // namespace eng
