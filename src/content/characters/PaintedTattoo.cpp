#include "content/characters/PaintedTattoo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/DataPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/DynamicTexture.h"
#include "engine/ui/Image.h"
#include "game/gameplay/ShapeRaster.h"
#include "game/levels/LevelFile.h"
#include "game/gameplay/PaintedColours.h"

namespace content {

namespace {

// Keeps the pictures drawn for the tattoo alive as long as the tattoo is shown.
class PictureKeeper : public eng::Component {
public:
    eng::DynamicTexture& keep(eng::Bitmap bmp) {
        pictures_.push_back(std::make_unique<eng::DynamicTexture>(std::move(bmp)));
        return *pictures_.back();
    }

private:
    std::vector<std::unique_ptr<eng::DynamicTexture>> pictures_;
};

void addArt(eng::GameObject& parent, const std::string& name, PictureKeeper& keeper, game::RasterArt art,
            eng::Color tint) {
    if (art.empty()) return;
    eng::GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({art.area.w, art.area.h});
    o.rect().setAnchoredPosition(art.area.center());
    auto& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    img.setColor(tint);
    img.setTexture(&keeper.keep(std::move(art.bitmap)));
}

}  // namespace

eng::GameObject* buildPaintedTattoo(eng::GameObject& parent, game::LevelFolder folder, int index, float side) {
    const std::string path = game::LevelCatalog::levelPath(eng::DataPaths::get().assets + "/levels", folder, index);
    game::LevelLoadResult r = game::LevelFile::load(path);
    if (!r.ok()) {
        eng::Log::warning("studio: cannot show the finished tattoo of " + path + ": " + r.error);
        return nullptr;
    }
    const game::LevelData& level = *r.level;
    eng::GameObject& root = parent.addChild("paintedTattoo", eng::TransformKind::Rect);
    root.rect().setSizeDelta({0, 0});
    auto& keeper = root.add<PictureKeeper>();
    const float extent = std::max(level.bounds.w, level.bounds.h);
    const float scale = extent > 1 ? side / extent : 1;
    root.transform().setLocalScale(scale);
    root.rect().setAnchoredPosition({-level.bounds.center().x * scale, -level.bounds.center().y * scale});
    // Enough pixels for a close look when the camera is zoomed on the tattoo.
    const float density = std::clamp(scale * 1.2f, 0.35f, 1.5f);
    for (const game::PaintStep& step : level.painting) {
        std::optional<eng::Color> painted = game::PaintedColours::load(level.name, step.partName);
        addArt(root, step.partName, keeper, game::ShapeRaster::fill(step.polygons, eng::Color::white(), 2, density),
               painted ? *painted : step.fillColour.withAlpha(1));
    }
    if (!level.decor.empty())
        addArt(root, "decor", keeper, game::ShapeRaster::shapes(level.decor, level.bounds, 4, density),
               eng::Color::white());
    for (const game::SplineData& s : level.splines)
        addArt(root, "line_" + s.name, keeper, game::ShapeRaster::shapes(s.shapes, s.bounds, s.lineWidth + 2, density),
               eng::Color::white());
    return &root;
}

}  // namespace content
