// Keeps pictures drawn at run time alive as long as the objects that show them.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/render/DynamicTexture.h"

namespace content::shops {

class TextureStore : public eng::Component {
public:
    eng::DynamicTexture& add(eng::Bitmap bmp) {
        textures_.push_back(std::make_unique<eng::DynamicTexture>(std::move(bmp)));
        return *textures_.back();
    }
    size_t size() const { return textures_.size(); }

private:
    std::vector<std::unique_ptr<eng::DynamicTexture>> textures_;
};

}  // namespace content::shops
