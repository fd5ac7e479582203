/*
 * Loads a level file and builds a small tree of UI images from it: one per painted part, one for
 * the decor and one per spline. Everything inside the tree is laid out in level units, and a
 * single scale and offset on the root fit it to the requested side. No pixels are made during the
 * build; each image gets a texture with a closure that rasterizes on demand. A component on the
 * root owns those textures, so they go away together with the tattoo.
 */
#include "content/characters/PaintedTattoo.h"

#include <algorithm>
#include <functional>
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

// Keeps the pictures of the tattoo alive as long as the tattoo is shown. Each is drawn
// when first read (its first draw), so a run that never shows the tattoo never draws it.
class PictureKeeper : public eng::Component {
public:
    // `frame` and `make` must describe the same raster: the size is fixed now, the pixels come
    // later.
    eng::DynamicTexture& keep(const game::RasterFrame& frame, std::function<eng::Bitmap()> make) {
        pictures_.push_back(std::make_unique<eng::DynamicTexture>());
        pictures_.back()->defer(frame.width, frame.height, std::move(make));
        return *pictures_.back();
    }

private:
    // Held by pointer so that a texture keeps its address when the vector grows; the images point
    // at it.
    std::vector<std::unique_ptr<eng::DynamicTexture>> pictures_;
};

void addArt(eng::GameObject& parent, const std::string& name, PictureKeeper& keeper, const game::RasterFrame& frame,
            std::function<eng::Bitmap()> make, eng::Color tint) {
    eng::GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({frame.area.w, frame.area.h});
    o.rect().setAnchoredPosition(frame.area.center());
    auto& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    img.setColor(tint);
    img.setTexture(&keeper.keep(frame, std::move(make)));
}

void addShapes(eng::GameObject& parent, const std::string& name, PictureKeeper& keeper,
               const std::vector<game::Shape>& shapes, eng::Rect area, float pad, float density) {
    // The closure copies the shapes because it may run long after the level that holds them is
    // gone.
    addArt(parent, name, keeper, game::ShapeRaster::shapesFrame(area, pad, density),
           [shapes, area, pad, density] { return game::ShapeRaster::shapes(shapes, area, pad, density).bitmap; },
           eng::Color::white());
}

}  // namespace

eng::GameObject* buildPaintedTattoo(eng::GameObject& parent, game::LevelFolder folder, int index, float side) {
    const std::string path = game::LevelCatalog::levelPath(eng::DataPaths::get().assets + "/levels", folder, index);
    game::LevelLoadResult r = game::LevelFile::load(path);
    // Fails before anything is added, so `parent` is left as it was.
    if (!r.ok()) {
        eng::Log::warning("studio: cannot show the finished tattoo of " + path + ": " + r.error);
        return nullptr;
    }
    const game::LevelData& level = *r.level;
    eng::GameObject& root = parent.addChild("paintedTattoo", eng::TransformKind::Rect);
    root.rect().setSizeDelta({0, 0});
    auto& keeper = root.add<PictureKeeper>();
    const float extent = std::max(level.bounds.w, level.bounds.h);
    // Bounds of 400 x 300 with side 150 give extent 400 and scale 0.375, hence a density of 0.45.
    // An extent of 1 or less keeps scale 1, which also avoids dividing by zero.
    const float scale = extent > 1 ? side / extent : 1;
    root.transform().setLocalScale(scale);
    // Brings the centre of the bounds to the root's anchor. The offset is in the parent's units,
    // hence the scale: a centre at (200, 150) with scale 0.375 gives (-75, -56.25).
    root.rect().setAnchoredPosition({-level.bounds.center().x * scale, -level.bounds.center().y * scale});
    // Enough pixels for a close look when the camera is zoomed on the tattoo.
    const float density = std::clamp(scale * 1.2f, 0.35f, 1.5f);
    for (const game::PaintStep& step : level.painting) {
        // The fill is rasterized in white so that the tint alone sets its colour; a part with no
        // saved colour uses the level's own fill at full alpha.
        std::optional<eng::Color> painted = game::PaintedColours::load(level.name, step.partName);
        addArt(root, step.partName, keeper, game::ShapeRaster::fillFrame(step.polygons, 2, density),
               [polygons = step.polygons, density] {
                   return game::ShapeRaster::fill(polygons, eng::Color::white(), 2, density).bitmap;
               },
               painted ? *painted : step.fillColour.withAlpha(1));
    }
    if (!level.decor.empty()) addShapes(root, "decor", keeper, level.decor, level.bounds, 4, density);
    for (const game::SplineData& s : level.splines)
        addShapes(root, "line_" + s.name, keeper, s.shapes, s.bounds, s.lineWidth + 2, density);
    return &root;
}

}  // namespace content
