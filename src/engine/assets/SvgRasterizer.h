// Turns SVG text into a Bitmap with librsvg and cairo. The output size is the
// document's own width/height (or its viewBox when those are missing or
// relative) times `scale`, rounded up to whole pixels.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Bitmap.h"

namespace eng {

class SvgRasterizer {
public:
    // Pictures larger than this on a side are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    // Malformed or sizeless SVG gives nullopt. The reason goes to `error` when
    // one is passed (worker threads collect it and the caller logs), otherwise
    // it is logged as a warning.
    static std::optional<Bitmap> rasterize(const std::string& svgText, float scale = 1,
                                           std::string* error = nullptr);
    static std::optional<Bitmap> rasterizeFile(const std::string& path, float scale = 1,
                                               std::string* error = nullptr);
};

}  // namespace eng
