// Rasterises many SVG sources at once on worker threads, with their sprite
// metadata. Problems are returned, not logged, so the caller can log them on
// its own thread with the file name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/SpriteMetadata.h"
#include "engine/assets/SpriteSource.h"

namespace eng {

struct RasterResult {
    std::optional<Bitmap> bitmap;  // nullopt when the SVG could not be drawn
    SpriteMetadata meta;
    std::string error;    // why bitmap is missing
    std::string warning;  // an ignored metadata value
};

class RasterBatch {
public:
    static std::vector<RasterResult> run(const std::vector<const SpriteSource*>& sources,
                                         float scale = 1);
    // Logs each result's error or warning, naming the file.
    static void report(const std::vector<const SpriteSource*>& sources,
                       const std::vector<RasterResult>& results);
};

}  // namespace eng
