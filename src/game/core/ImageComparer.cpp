/*
 * Measures how far a merged picture agrees with two source pictures, pixel by pixel. CompareImages
 * passes each merged picture to CalculateSimilarity, which counts the positions where
 * ColorSimilarity accepts both sources against the merged pixel. The result goes to the debug log
 * only.
 */
#include "game/core/ImageComparer.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

namespace {
eng::Color pixelColor(const eng::Bitmap& b, size_t p) {
    const uint8_t* px = &b.rgba[p * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}
}  // namespace

bool ImageComparer::ColorSimilarity(eng::Color a, eng::Color b, float threshold) {
    // Alpha takes no part. The three channel differences share one threshold: at 0.1, a total of
    // 25/255 (0.098) passes and 26/255 (0.102) does not.
    float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    // The small margin keeps float rounding from rejecting a sum that should equal the threshold.
    return d <= threshold + 1e-6f;
}

float ImageComparer::CalculateSimilarity(const eng::Bitmap& left, const eng::Bitmap& right, const eng::Bitmap& merged,
                                         float threshold) {
    size_t n = left.rgba.size() / 4;
    if (n == 0) return 0;
    // Reading past the end of a smaller picture would be undefined; such pairs are reported.
    if (right.rgba.size() / 4 != n || merged.rgba.size() / 4 != n) {
        eng::Log::warning("image comparer: pictures differ in size; similarity taken as 0");
        return 0;
    }
    size_t count = 0;
    for (size_t p = 0; p < n; ++p) {
        eng::Color m = pixelColor(merged, p);
        if (ColorSimilarity(pixelColor(left, p), m, threshold) && ColorSimilarity(pixelColor(right, p), m, threshold))
            ++count;
    }
    // One match in four pixels gives 25.
    return static_cast<float>(count) / static_cast<float>(n) * 100.0f;
}

void ImageComparer::CompareImages(float threshold) {
    for (size_t i = 0; i < mergedImages.size(); ++i) {
        float pct = CalculateSimilarity(leftImage, rightImage, mergedImages[i], threshold);
        std::ostringstream line;
        line << "Similarity with merged image " << i << ": " << pct << "%";
        eng::Log::debug(line.str());
    }
}

}  // namespace game
