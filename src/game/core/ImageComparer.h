// A diagnostic: how much of two emoji pictures is present in each merged picture.
#pragma once

#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ImageComparer : public eng::Component {
public:
    eng::Bitmap leftImage, rightImage;
    std::vector<eng::Bitmap> mergedImages;

    void start() override { CompareImages(0.1f); }

    // Logs "Similarity with merged image <i>: <percent>%" per merged picture.
    void CompareImages(float threshold);
    // Percentage of pixels where both the left and the right pixel lie within `threshold`
    // of the merged one. Pictures of different sizes compare as 0 (and are reported).
    static float CalculateSimilarity(const eng::Bitmap& left, const eng::Bitmap& right, const eng::Bitmap& merged,
                                     float threshold);
    static bool ColorSimilarity(eng::Color a, eng::Color b, float threshold);
};

}  // namespace game
