/*
 * Draws sprites in parallel, then logs the outcome in a separate serial step. run fills one result
 * per source at the same index, and report relies on that pairing to put a name and path to each
 * message, so both need the same source list in the same order.
 */
#include "engine/assets/RasterBatch.h"

#include "engine/assets/ParallelFor.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/core/Log.h"

namespace eng {

std::vector<RasterResult> RasterBatch::run(const std::vector<const SpriteSource*>& sources,
                                           float scale) {
    // Sized before the workers start, so each one writes to its own slot and needs no lock.
    std::vector<RasterResult> results(sources.size());
    ParallelFor::run(sources.size(), [&](size_t i) {
        const SpriteSource& src = *sources[i];
        RasterResult& r = results[i];
        r.bitmap = SvgRasterizer::rasterize(src.text, scale, &r.error);
        // Metadata is read after a successful draw, so a failed sprite has an error but no
        // warning.
        if (r.bitmap) r.meta = SpriteMetadata::fromSvg(src.text, &r.warning);
    });
    return results;
}

void RasterBatch::report(const std::vector<const SpriteSource*>& sources,
                         const std::vector<RasterResult>& results) {
    for (size_t i = 0; i < sources.size() && i < results.size(); ++i) {
        if (!results[i].bitmap)
            logf(LogLevel::Warning, "assets: sprite '", sources[i]->name, "' not drawn: ",
                 results[i].error, " (", sources[i]->path, ")");
        else if (!results[i].warning.empty())
            logf(LogLevel::Warning, "assets: sprite '", sources[i]->name, "': ", results[i].warning,
                 " (", sources[i]->path, ")");
    }
}

}  // namespace eng
