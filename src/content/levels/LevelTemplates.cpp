/*
 * Turns level data into a tree of scene objects plus the record the LevelsManager plays from. A
 * resolver accepts paths under three prefixes and hands out a build function, which loads the
 * level, keeps it in a cache keyed by path and passes it to buildLevelTemplate. That creates the
 * manager, a scaling node and the level object, then runs the removal, area, spline and foam
 * builders. The last three fill one shared record with pointers to what they create, and the
 * record moves into the manager at the end. Level art is not drawn during the build: each picture
 * is a deferred drawing held by a LevelTextures component on the manager's object.
 */
#include <cstring>
#include "content/levels/LevelTemplates.h"

#include "content/characters/TattooPictures.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "content/levels/DottedGuide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/ShapeRaster.h"
#include "game/levels/LevelCatalog.h"
#include "game/levels/LevelFallback.h"
#include "game/levels/LevelFile.h"

namespace content {
namespace {

using game::LevelsManager;

// Frames and drawing lambdas are given this same density, so the size announced for a texture
// matches the bitmap delivered later. An area 100 units wide becomes 200 pixels.
constexpr float kArtDensity = 2.0f;  // bitmap pixels per level unit
constexpr float kViewPixels = 1000.0f;
// Nothing built here is scaled by this. It enters only the pen's waiting position, which is worked
// out outside the level's own transforms.
constexpr float kPlacement = 0.85f;  // the scene shows the level at this scale

// Keeps the level's pictures alive as long as its objects. Each is drawn when something
// first reads its pixels (a renderer, the removal's scratch surface): a headless run never
// draws the art it never shows.
class LevelTextures : public eng::Component {
public:
    // Registers a picture without drawing it. The frame already gives the pixel size, so the
    // texture has its dimensions before `make` has run.
    eng::DynamicTexture& add(const game::RasterFrame& frame, std::function<eng::Bitmap()> make) {
        textures_.push_back(std::make_unique<eng::DynamicTexture>());
        textures_.back()->defer(frame.width, frame.height, std::move(make));
        return *textures_.back();
    }

private:
    // Images are handed the address of a texture, so each one sits in its own allocation: the
    // vector can grow without moving them.
    std::vector<std::unique_ptr<eng::DynamicTexture>> textures_;
};

// Adds a child with a rect transform and a zero size delta. Callers that show something set the
// size afterwards; the others use it as a plain group at its parent's origin, so level coordinates
// stay valid inside it.
eng::GameObject& node(eng::GameObject& parent, const std::string& name, bool active = true) {
    eng::GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({0, 0});
    o.setActive(active);
    return o;
}

// A picture of level art placed over the level rectangle it covers; `make` draws it.
eng::Image& artImage(eng::GameObject& parent, const std::string& name, LevelTextures& store,
                     const game::RasterFrame& frame, std::function<eng::Bitmap()> make, bool active) {
    eng::GameObject& o = node(parent, name, active);
    // The frame's area, in level units, is used instead of the bounds the caller asked for,
    // because it belongs to the bitmap with its padding. Placing the picture by the unpadded
    // bounds would stretch it out of line with the colliders.
    eng::Rect a = frame.area;
    o.rect().setSizeDelta({a.w, a.h});
    o.rect().setAnchoredPosition(a.center());
    eng::Image& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    img.setTexture(&store.add(frame, std::move(make)));
    return img;
}

// The shapes as authored, over `area` grown by `pad`.
eng::Image& shapesImage(eng::GameObject& parent, const std::string& name, LevelTextures& store,
                        const std::vector<game::Shape>& shapes, eng::Rect area, float pad, bool active) {
    // The lambda owns copies of its inputs since it runs when the pixels are first read, and the
    // level passed to the build need not exist by then. Area, pad and density must be the same in
    // both calls, or the bitmap would not fit its frame.
    return artImage(parent, name, store, game::ShapeRaster::shapesFrame(area, pad, kArtDensity),
                    [shapes, area, pad] { return game::ShapeRaster::shapes(shapes, area, pad, kArtDensity).bitmap; },
                    active);
}

// The polygons filled with one colour.
eng::Image& fillImage(eng::GameObject& parent, const std::string& name, LevelTextures& store,
                      const std::vector<game::Polygon>& polygons, eng::Color colour, float pad, bool active) {
    return artImage(parent, name, store, game::ShapeRaster::fillFrame(polygons, pad, kArtDensity),
                    [polygons, colour, pad] { return game::ShapeRaster::fill(polygons, colour, pad, kArtDensity).bitmap; },
                    active);
}

// The polygons' rings stroked in one colour.
eng::Image& outlineImage(eng::GameObject& parent, const std::string& name, LevelTextures& store,
                         const std::vector<game::Polygon>& polygons, eng::Color colour, float width, float pad,
                         bool active) {
    return artImage(parent, name, store, game::ShapeRaster::outlineFrame(polygons, width, pad, kArtDensity),
                    [polygons, colour, width, pad] {
                        return game::ShapeRaster::outline(polygons, colour, width, pad, kArtDensity).bitmap;
                    },
                    active);
}

// Like artImage, but for a texture owned elsewhere, so nothing goes into the store. The owner must
// keep the texture for as long as the image shows it.
eng::Image& textureImage(eng::GameObject& parent, const std::string& name, eng::DynamicTexture& tex, eng::Rect area,
                         bool active) {
    eng::GameObject& o = node(parent, name, active);
    o.rect().setSizeDelta({area.w, area.h});
    o.rect().setAnchoredPosition(area.center());
    eng::Image& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    img.setTexture(&tex);
    return img;
}

std::vector<eng::Vec3> to3(const std::vector<eng::Vec2>& pts) {
    std::vector<eng::Vec3> out;
    out.reserve(pts.size());
    for (auto p : pts) out.push_back({p.x, p.y, 0});
    return out;
}

eng::LineRenderer& line(eng::GameObject& o, float width, eng::Color c) {
    auto& l = o.add<eng::LineRenderer>();
    // Points are read in the node's own space, so the line follows the fit scale and any zoom of
    // the level object.
    l.setUseWorldSpace(false);
    l.setWidth(width);
    l.setColor(c);
    l.setRoundCaps(true);
    l.setRoundJoins(true);
    return l;
}

// Builds a hidden marker whose name doubles as its tag, so renaming one changes what tag lookups
// find.
eng::GameObject& marker(eng::GameObject& parent, const std::string& name, const std::string& sprite, eng::Vec2 at,
                        float size) {
    eng::GameObject& m = node(parent, name, false);
    m.setTag(name);
    m.rect().setAnchoredPosition(at);
    // The picture sits on its own child so that the marker's pop-in animation scales only
    // the picture: the trigger keeps its full size from the first frame the marker shows.
    eng::GameObject& icon = node(m, game::GameplayScript::kMarkerIcon);
    icon.add<eng::SpriteRenderer>(sprite).setSize({size, size});
    // The trigger is slightly smaller than the picture: a marker of size 28 gets a box 22.4 units
    // wide and high.
    auto& box = m.add<eng::BoxCollider>();
    box.setSize({size * 0.8f, size * 0.8f, 200});
    box.setTrigger(true);
    // The marker starts inactive and its trigger starts disabled. Showing the object alone does
    // not make it respond; the box has to be enabled as well.
    box.setEnabled(false);
    return m;
}

// Makes one record per spline, in level order, so index j means the same spline in the level data,
// in the object names and in mySplines.
void buildSplines(eng::GameObject& levelObject, const game::LevelData& level, LevelsManager::levels& rec,
                  LevelTextures& store, float fit) {
    eng::GameObject& all = node(levelObject, "splines");
    for (size_t j = 0; j < level.splines.size(); ++j) {
        const game::SplineData& s = level.splines[j];
        LevelsManager::splines r;
        r.splineName = s.name;
        r.splineSpeed = s.speed;
        r.pen_z_rotation = s.penZRotation;
        r.innerSketchPenPos = s.innerPenPosition;
        r.zoomPosition = s.zoomPosition;
        r.zoomScale = s.zoomScale;
        // The pen waits where the path starts, seen from the pen's layer with this spline zoomed.
        eng::Vec3 start = s.penStartPosition;
        // Applies the zoom first and the screen scale second, the order in which the nested
        // transforms act on a point. With zoom position 10, zoom scale 2 and start 30 the zoomed x
        // is 70; at a fit of 2 the pen waits at 70 * 1.7 = 119. The depth is then dropped, so the
        // zoom's z cannot move the pen off its plane.
        eng::Vec3 zoomed = s.zoomPosition + eng::Vec3::scale(s.zoomScale, start);
        r.drawingPenPosition = zoomed * (fit * kPlacement);
        r.drawingPenPosition.z = 0;

        eng::GameObject& sp = node(all, "spline_" + std::to_string(j));
        // Dotted guide, shown for the spline being sketched.
        eng::GameObject& dotted = node(sp, "dottedImage", j == 0);
        // The first guide is both active and opaque; the later ones are inactive and transparent,
        // so showing one takes both changes.
        dotted.add<eng::CanvasGroup>().setAlpha(j == 0 ? 1.0f : 0.0f);
        auto& guide = dotted.add<DottedGuide>();
        guide.setRaycastTarget(false);
        // Dot size and spacing grow with the line but have lower limits, which keeps thin lines
        // readable. A width of 10 gives dots of 11 every 22 units; a width of 4 would give 4.4 and
        // 8.8 and is raised to 6 and 9.
        guide.dotSize = std::max(6.0f, s.lineWidth * 1.1f);
        for (const auto& p : s.paths) guide.addPath(p.points, std::max(9.0f, s.lineWidth * 2.2f));
        r.dottedImage = &dotted;
        // The clean line art of the spline.
        eng::Image& art = shapesImage(sp, "actualImage", store, s.shapes, s.bounds, s.lineWidth + 2, false);
        // Activating the art is not enough to see it: it stays almost transparent until its alpha
        // is raised.
        art.setAlpha(0.01f);
        r.actualImage = &art.gameObject();
        // Empty hidden nodes. They give the record valid objects to point at, though nothing is
        // drawn under them here.
        r.topActualImage = &node(sp, "topActualImage", false);
        r.solidImage_Painting = &node(sp, "solidImage_Painting", false);
        for (size_t k = 0; k < s.paths.size(); ++k) {
            eng::GameObject& po = node(sp, "path_" + std::to_string(k), false);
            auto& path = po.add<eng::SplinePath>();
            path.setPoints(to3(s.paths[k].points));
            r.splinePath.push_back(&path);
        }
        eng::GameObject& drawn = node(sp, "splinePath_line");
        // This line gets its width and colour but no points yet. The hidden accurate_line below
        // carries the finished points in the same style.
        r.splinePath_line = &line(drawn, s.lineWidth, s.lineColour);
        eng::GameObject& clean = node(sp, "accurate_line", false);
        for (size_t k = 0; k < s.paths.size(); ++k) {
            // Each path needs a renderer of its own, or separate strokes would be joined into one.
            // The first sits on the parent and the rest on its children, so activating the parent
            // shows the whole spline. The record points at the first renderer, and a spline
            // without paths leaves that field unassigned.
            eng::GameObject& holder = k == 0 ? clean : node(clean, "accurate_line_" + std::to_string(k));
            auto& l = line(holder, s.lineWidth, s.lineColour);
            l.setPositions(to3(s.paths[k].points));
            if (k == 0) r.accurate_line = &l;
        }
        // The markers belong to the first path, even when the spline has several. Without paths
        // they sit at the origin.
        eng::Vec2 s0 = s.paths.empty() ? eng::Vec2{} : s.paths[0].start;
        eng::Vec2 e0 = s.paths.empty() ? eng::Vec2{} : s.paths[0].end;
        // Dividing by the zoom keeps the marker about the same size on screen, within limits. Zoom
        // 1 gives 28 units and zoom 2 gives 14; zoom 4 would give 7 and is held at 14, zoom 0.5
        // would give 56 and is held at 40. The inner maximum avoids a division by zero.
        float markerSize = std::clamp(28.0f / std::max(0.1f, s.zoomScale.x), 14.0f, 40.0f);
        r.startPoint = &marker(sp, "startPoint", "gameplay/marker_start", s0, markerSize);
        r.endPoint = &marker(sp, "endPoint", "gameplay/marker_end", e0, markerSize);
        rec.mySplines.push_back(std::move(r));
    }
}

// Makes one record and one inactive step node per paint step, in level order. The parts inside a
// step have their own active flags, which take visible effect only once the step itself is active.
void buildAreas(eng::GameObject& levelObject, const game::LevelData& level, LevelsManager::levels& rec,
                LevelTextures& store) {
    eng::GameObject& all = node(levelObject, "areas");
    for (size_t i = 0; i < level.painting.size(); ++i) {
        const game::PaintStep& st = level.painting[i];
        LevelsManager::painting r;
        r.paintingName = st.partName;
        r.prefabScaledValue = {0, 0, 0};
        r.nib_color = st.nibColour;
        r.zoom_position = st.zoomPosition;
        r.zoom_scale = st.zoomScale;
        r.selctionColors = st.selectionColours;
        r.actualPNGColor = "gameplay/actual_color_badge";

        eng::GameObject& step = node(all, "step_" + std::to_string(i), false);
        r.parentObject = &step;
        // The flat fill in the chosen colour; named after the part (the saved colour key).
        eng::Image& solid = fillImage(step, st.partName, store, st.polygons, eng::Color::white(), 2, false);
        // The bitmap is filled with white so that a tint can give it whatever colour is chosen
        // without drawing it again. Until then an alpha of 1/255 leaves it practically invisible.
        solid.setColor({250 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1 / 255.0f});
        r.solidImage = &solid.gameObject();
        // The paint, masked by the area: one canvas shown as the mask (plain colours) or
        // as the revealed artwork (the actual colour).
        auto canvas = std::make_shared<game::PaintCanvas>(st.polygons, kArtDensity);
        // Area and density are copied out instead of capturing the canvas itself: a canvas holding
        // a closure that shares ownership of it would never be freed. The padding is 0 so that the
        // artwork covers exactly the canvas's area.
        canvas->setArt([shapes = st.shapes, area = canvas->area(), ppu = canvas->pixelsPerUnit()] {
            return game::ShapeRaster::shapes(shapes, area, 0, ppu).bitmap;
        });
        r.maskImage = &textureImage(step, "maskImage", canvas->texture(), canvas->area(), false).gameObject();
        r.actualPNG = &textureImage(step, "actualPNG", canvas->texture(), canvas->area(), false).gameObject();
        // The complete artwork of the part, independent of the paint canvas, unlike actualPNG,
        // which shows the canvas texture.
        eng::Image& fill = shapesImage(step, "actualPNG_fill", store, st.shapes, st.bounds, 2, false);
        r.actualPNG_fill = &fill.gameObject();
        // The blinking outline of the area still to paint.
        eng::Image& hl = outlineImage(step, "colorHighlighter", store, st.polygons, {1, 0.93f, 0.35f, 1}, 3, 2, false);
        r.colorHighlighter = &hl;

        eng::GameObject& area = node(step, "areaForPainting", false);
        area.setTag("polygonCollider");
        auto& poly = area.add<eng::PolygonCollider2D>();
        // The index runs on across polygons, since outer rings and holes each take a path of their
        // own. A first polygon with two holes uses paths 0 to 2 and the next one starts at 3.
        size_t k = 0;
        for (const game::Polygon& p : st.polygons) {
            poly.setPath(k++, p.outer);
            for (const auto& h : p.holes) poly.setPath(k++, h);
        }
        // Even-odd filling is what makes the holes work: a point in a hole lies inside two rings
        // and so counts as outside. It also means that polygons of one step must not overlap,
        // because the shared part would cancel out.
        poly.setFillRule(eng::FillRule::EvenOdd);
        r.areaForPainting = &poly;

        eng::GameObject& clones = node(step, "paintingClones");
        auto& layer = clones.add<game::PaintLayer>();
        // The layer's shared pointer keeps the canvas in existence after this function returns;
        // the two images above merely point at its texture.
        layer.canvas = canvas;
        layer.blobRadius = st.blobRadius;
        r.paintingClones = &clones;
        r.paintingClones_rough = &node(step, "paintingClones_rough");
        // Thousands of blobs and splatters end up here and none takes touches: keep the UI's
        // pointer search out of them.
        for (eng::GameObject* o : {&clones, r.paintingClones_rough.get()})
            o->add<eng::CanvasGroup>().setBlocksRaycasts(false);

        eng::GameObject& points = node(step, "paintingColliders");
        for (size_t c = 0; c < st.coverage.size(); ++c) {
            eng::GameObject& pt = node(points, "paintingColliders_" + std::to_string(c));
            pt.setTag("paintingColliders");
            pt.rect().setAnchoredPosition(st.coverage[c].position);
            auto& cc = pt.add<eng::CircleCollider2D>();
            // The lower limit keeps very small coverage points from becoming impossible to hit.
            // The colliders start disabled and must be enabled before they count.
            cc.setRadius(std::max(0.5f, st.coverage[c].radius));
            cc.setEnabled(false);
            r.paintingColliders.push_back(&cc);
        }
        // Copied after the loop, when the list is complete. It refers to the same colliders, so
        // removing entries from one list leaves the other whole, while disabling a collider
        // affects both.
        r.paintingColliders_backup = r.paintingColliders;

        eng::GameObject& glitter = node(step, "glitterParticles", false);
        glitter.rect().setAnchoredPosition(st.bounds.center());
        auto& ps = glitter.add<eng::ParticleSystem>();
        auto& set = ps.settings();
        set.sprite = "gameplay/glitter";
        set.playOnAwake = false;
        set.loop = false;
        set.duration = 0.6f;
        // With no steady rate and no looping, each play gives a single puff of 24 particles, gone
        // after one second at most.
        set.rateOverTime = 0;
        set.bursts = {{0.0f, 24}};
        // Half the longer side, so the emission reaches the ends of the part: bounds of 120 by 80
        // give a radius of 60.
        set.shapeRadius = std::max(st.bounds.w, st.bounds.h) * 0.5f;
        set.startSpeed = {10, 40};
        set.startSize = {6, 14};
        set.lifetime = {0.5f, 1.0f};
        set.alphaOverLifetime = {1, 0};
        r.glitterParticles = &ps;
        rec.myPainting.push_back(std::move(r));
    }
}

void buildFoam(eng::GameObject& levelObject, const game::LevelData& level, LevelsManager::levels& rec) {
    eng::GameObject& soap = node(levelObject, "soapParts", false);
    rec.soapParts = &soap;
    for (size_t i = 0; i < level.foamParts.size(); ++i) {
        const game::FoamPart& f = level.foamParts[i];
        eng::GameObject& part = node(soap, "foamPart_" + std::to_string(i));
        part.rect().setAnchoredPosition(f.centre);
        // The part is scaled by 100, so sizes set on it below are divided by 100 to remain level
        // units. A radius of 40 becomes a collider radius of 0.4 and a sprite size of 1.0, which
        // shows as 100 units: a quarter wider than the 80 unit collider, so neighbouring foam
        // overlaps more than the colliders do.
        part.transform().setLocalScale(100.0f);
        // Parts 1, 4, 7 and so on take the second picture, which breaks up the repetition.
        auto& sr = part.add<eng::SpriteRenderer>(i % 3 == 1 ? "gameplay/foam_2" : "gameplay/foam_1");
        sr.setSize({f.radius * 2.5f / 100.0f, f.radius * 2.5f / 100.0f});
        sr.setEnabled(false);
        auto& c = part.add<eng::CircleCollider2D>();
        c.setRadius(f.radius / 100.0f);
        // Both lists hold the same collider, so disabling it through one is seen through the
        // other.
        rec.soapColliders.push_back(&c);
        rec.spunchColliders.push_back(&c);
    }
}

void buildRemoval(eng::GameObject& levelObject, const game::LevelData& level, LevelsManager& mgr,
                  LevelTextures& store) {
    // The removal module's objects: the old tattoo and one trigger per patch. The removal
    // flow itself fills in the rest of this object.
    eng::GameObject& module = node(levelObject, "tattoCleaningModule", false);
    // Assigned before the early return below, so a level without removal data still has a module
    // object, just an empty one.
    mgr.tattoCleaningModule = &module;
    if (!level.removal) return;
    const game::RemovalData& rm = level.removal.value();
    shapesImage(module, "oldTattoo", store, rm.oldTattoo, level.bounds, 4, true);
    eng::GameObject& patches = node(module, "patches");
    // The counter runs on over the patches, so names stay unique, but the grouping is lost: the
    // triggers end up in one flat list of siblings. It restarts at 0 for the ointment points,
    // which have their own parent.
    int n = 0;
    for (const auto& patch : rm.patches)
        for (const auto& p : patch.points) {
            eng::GameObject& o = node(patches, "patch_" + std::to_string(n++));
            o.setTag("laserMask");
            o.rect().setAnchoredPosition(p.position);
            o.add<eng::CircleCollider2D>().setRadius(std::max(1.0f, p.radius));
        }
    eng::GameObject& oint = node(module, "ointment");
    n = 0;
    for (const auto& p : rm.ointmentPoints) {
        eng::GameObject& o = node(oint, "ointment_" + std::to_string(n++));
        o.setTag("ointmentColliders");
        o.rect().setAnchoredPosition(p.position);
        o.add<eng::CircleCollider2D>().setRadius(std::max(1.0f, p.radius));
    }
}

// Levels already read, by resource path. A null entry records a load that failed, so it is not
// tried again. Entries are not removed here, so a level file changed while the program runs is not
// read again under a path already used.
std::map<std::string, std::shared_ptr<const game::LevelData>>& levelCache() {
    static std::map<std::string, std::shared_ptr<const game::LevelData>> c;
    return c;
}

}  // namespace

float levelFitScale(const game::LevelData& level) {
    // The longer side decides, so the whole view fits: 500 by 400 gives a scale of 2. The floor of
    // 1 prevents a division by zero for an empty view size.
    float side = std::max({level.viewSize.x, level.viewSize.y, 1.0f});
    return kViewPixels / side;
}

std::optional<game::LevelData> loadLevelForResource(const std::string& levelsDir, const std::string& resource) {
    // A broken or missing file plays the next playable level of its kind (logged).
    auto loaded = game::LevelFallback::load(levelsDir, resource);
    if (!loaded) return std::nullopt;
    return std::move(loaded->level);
}

// Expects a root with a rect transform. The manager's node is added first, and the level's record
// goes in last, once its pointers have been filled.
void buildLevelTemplate(eng::GameObject& root, const game::LevelData& level, const std::string& pictureSprite) {
    root.rect().setSizeDelta({1080, 1080});
    eng::GameObject& mgrObj = node(root, "LevelManager");
    auto& store = mgrObj.add<LevelTextures>();
    auto& mgr = mgrObj.add<LevelsManager>();
    mgr.isSoapPartCleaning = level.isSoapPartCleaning;
    mgr.isFirstTattoClean = level.isFirstTattoClean;
    mgr.complicatedLevel = level.complicated;
    eng::GameObject& mock = node(mgrObj, "levelMockup");
    mock.add<eng::CanvasGroup>();
    mgr.levelMockup = &mock;
    // The finished tattoo as authored, for the level complete screen's reference card.
    if (!pictureSprite.empty()) {
        eng::GameObject& ref = node(mgrObj, "imageToDraw");
        mgr.imageToDraw = &ref.add<eng::Image>(pictureSprite);
        ref.setActive(false);
    }

    float fit = levelFitScale(level);
    eng::GameObject& fitObj = node(mgrObj, "fit");
    // The fit has a node of its own, so the level object below can be moved and zoomed in level
    // units without knowing the screen scale.
    fitObj.transform().setLocalScale(fit);
    eng::GameObject& lo = node(fitObj, "levelObject");
    lo.transform().setLocalPosition(level.defaultPosition);
    lo.transform().setLocalScale(level.defaultScale);

    LevelsManager::levels rec;
    rec.levelName = level.name;
    rec.defaultPosition = level.defaultPosition;
    rec.defaultScale = level.defaultScale;
    rec.levelObject = &lo;
    rec.levelCompletePosition = level.levelCompletePosition;
    rec.levelCompleteScale = level.levelCompleteScale;
    rec.isDisableSolidPNG = level.isDisableSolidPNG;
    // Progress counts paint steps; splines are not included.
    rec.totalProgressItems = static_cast<int>(level.painting.size());

    // The call order sets the order of siblings under the level object: removal, areas, splines,
    // decor, paint line, foam. Keep it when adding a builder.
    buildRemoval(lo, level, mgr, store);
    buildAreas(lo, level, rec, store);
    buildSplines(lo, level, rec, store, fit);
    if (!level.decor.empty()) {
        eng::Image& decor = shapesImage(lo, "remainingPartsToShow", store, level.decor, level.bounds, 4, false);
        // Hidden twice, by the inactive object and by a group alpha of 0, so it can be activated
        // first and then faded in.
        decor.gameObject().add<eng::CanvasGroup>().setAlpha(0);
        rec.remainingPartsToShow = &decor.gameObject();
    }
    eng::GameObject& paintLine = node(lo, "lineRenderedForPainting");
    rec.lineRenderedForPainting = &line(paintLine, 4, eng::Color::white());
    buildFoam(lo, level, rec);
    mgr.MyLevels.push_back(std::move(rec));
}

// The atlas picture of the level a resource path names ("Zavrel_Flag_Levels/2" ->
// the flag's picture), drawn on first use.
static std::string referencePicture(const std::string& path) {
    static const struct { const char* prefix; game::LevelFolder folder; } kinds[] = {
        {"Zavrel_Levels/", game::LevelFolder::Main},
        {"Zavrel_Flag_Levels/", game::LevelFolder::Flags},
        {"Zavrel_Small_Levels/", game::LevelFolder::Small},
    };
    for (auto& k : kinds) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. No prefix here begins with another, so the order of the table does not
        // matter.
        if (path.rfind(k.prefix, 0) != 0) continue;
        std::string digits = path.substr(std::strlen(k.prefix));
        // Accepts one to six digits, so the conversion below can neither throw nor overflow. A
        // path such as "Zavrel_Levels/12b" yields an empty name, and the level is then built
        // without a reference picture.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return {};
        return TattooPictures::prepare(k.folder, std::stoi(digits));
    }
    return {};
}

void registerLevelTemplates(const std::string& levelsDir) {
    // The directory is captured by value because the resolver outlives this call. Returning false
    // declines the path.
    eng::Resources::addResolver([levelsDir](const std::string& path, eng::Template& out) {
        // Every path in the three level folders resolves: one without a file plays level 0.
        if (path.rfind("Zavrel_Levels/", 0) != 0 && path.rfind("Zavrel_Flag_Levels/", 0) != 0 &&
            path.rfind("Zavrel_Small_Levels/", 0) != 0)
            return false;
        out.path = path;
        // Resolving a path reads no file; loading waits until this function builds the template.
        out.build = [levelsDir, path](eng::GameObject& root) {
            auto& cache = levelCache();
            auto it = cache.find(path);
            if (it == cache.end()) {
                auto lv = loadLevelForResource(levelsDir, path);
                std::shared_ptr<const game::LevelData> p =
                    lv ? std::make_shared<const game::LevelData>(std::move(*lv)) : nullptr;
                it = cache.emplace(path, p).first;
            }
            // Both branches add a "LevelManager" child carrying a LevelsManager, so code that
            // looks for it finds one even when no level could be loaded.
            if (it->second) buildLevelTemplate(root, *it->second, referencePicture(path));
            else node(root, "LevelManager").add<LevelsManager>();  // nothing playable: an empty table
        };
        return true;
    });
}

}  // namespace content
