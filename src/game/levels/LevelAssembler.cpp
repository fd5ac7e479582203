/*
 * Joins a parsed drawing with its sidecar settings into one finished level, or returns nothing and
 * a reason in error. Sketch splines and painting steps are built first, each looking up its own
 * settings entry by index or name and falling back to level-wide values, drawing values or
 * constants. They and the decor widen one shared bounds, which must be complete before the size
 * checks and before foam is laid over an unpainted drawing. Removal data comes last. Geometry is
 * moved out of the drawing on the way, so it is used up even on failure; problems a level can
 * survive only add warnings.
 */
#include "game/levels/LevelAssembler.h"

#include <algorithm>
#include <cmath>

#include "game/levels/CoverageSampler.h"
#include "game/levels/FoamLayout.h"
#include "game/levels/PolygonIndex.h"
#include "game/levels/PolygonOps.h"

namespace game {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {

// The result points into the list, so it is good only while the settings live, and it is null when
// no entry matches; callers test it before reading a field.
template <class T>
const T* settingsFor(const std::vector<T>& list, int index, const std::string& name) {
    const T* found = nullptr;
    for (const T& s : list) {
        if (s.key.matches(index, name)) found = &s;  // a later entry wins
    }
    return found;
}

// Tries an entry against the finished items, so it must run after the loop that fills them. Those
// loops push one item per source element, which keeps the indices equal to the ones settingsFor
// saw.
template <class T, class Item>
void reportUnmatched(const std::vector<T>& list, const std::vector<Item>& items, const char* section,
                     std::vector<std::string>& warnings, std::string Item::*name) {
    for (const T& s : list) {
        bool hit = false;
        for (size_t i = 0; i < items.size() && !hit; ++i) hit = s.key.matches(static_cast<int>(i), items[i].*name);
        if (!hit) warnings.push_back(std::string(section) + " " + s.key.describe() + " matches nothing in the SVG");
    }
}

// Goes through hue, saturation and lightness and back, changing only the hue. For (0.8, 0.2, 0.2):
// l = 0.5, d = 0.6, s = 0.6, h = 0, turned to 3; then chroma = 0.6, x = 0.6, m = 0.2, which gives
// (0.2, 0.8, 0.8).
Color rotateHue(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float l = (mx + mn) / 2, d = mx - mn;
    if (d < 0.05f) return Color::fromHex("#c0392b");  // a grey has no opposite: offer a red
    // The divisor reaches zero only for pure black or white, and those have d = 0 and have already
    // returned.
    float s = d / (1 - std::fabs(2 * l - 1));
    float h;
    if (mx == c.r) {
        // The quotient lies between -1 and 1; adding 6 before the fmod keeps a hue just below red
        // from turning negative.
        h = std::fmod((c.g - c.b) / d + 6, 6.0f);
    } else if (mx == c.g) {
        h = (c.b - c.r) / d + 2;
    } else {
        h = (c.r - c.g) / d + 4;
    }
    h = std::fmod(h + 3, 6.0f);  // half way round
    float chroma = (1 - std::fabs(2 * l - 1)) * s;
    float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float m = l - chroma / 2;
    float r = 0, g = 0, b = 0;
    // h is in 0 up to but not including 6, so the default case is sector 5.
    switch (static_cast<int>(h)) {
        case 0: r = chroma; g = x; break;
        case 1: r = x; g = chroma; break;
        case 2: g = chroma; b = x; break;
        case 3: g = x; b = chroma; break;
        case 4: r = x; b = chroma; break;
        default: r = chroma; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

Vec3 flat(Vec2 p) { return {p.x, p.y, 0}; }

// Zoom from the sidecar where given; a scale without a position still centres the bounds.
void setZoom(const eng::Rect& bounds, Vec2 view, const std::optional<Vec3>& position,
             const std::optional<Vec3>& scale, Vec3& outPosition, Vec3& outScale) {
    outScale = scale ? *scale : LevelAssembler::zoomOnto(bounds, view).second;
    Vec2 c = bounds.center();
    // Uses the scale chosen above, not the computed one, so a sidecar scale alone still centres:
    // centre (100, 50) at scale 2 gives (-200, -100).
    outPosition = position ? *position : Vec3{-c.x * outScale.x, -c.y * outScale.y, 0};
}

}  // namespace

std::pair<Vec3, Vec3> LevelAssembler::zoomOnto(const eng::Rect& bounds, Vec2 viewSize) {
    // A straight horizontal or vertical line has a side of zero; the floor of 1 avoids dividing by
    // it.
    float w = std::max(bounds.w, 1.0f), h = std::max(bounds.h, 1.0f);
    float s = std::min(kZoomFill * viewSize.x / w, kZoomFill * viewSize.y / h);
    // The finite test has to come before the clamp, because NaN compares false with both limits
    // and would pass through.
    s = std::clamp(std::isfinite(s) ? s : kMaxZoom, kMinZoom, kMaxZoom);
    Vec2 c = bounds.center();
    return {{-c.x * s, -c.y * s, 0}, {s, s, s}};
}

std::vector<Color> LevelAssembler::defaultSelectionColours(Color actual) {
    return {Color::fromHex("#2b2b2b"), actual, rotateHue(actual)};
}

// The ids, hasRemoval and the patch list are still read late in the function, so only the geometry
// may be moved out early.
std::optional<LevelData> LevelAssembler::assemble(SvgLevel&& svg, const SidecarSettings& set,
                                                  const LevelOrigin& origin, std::string& error,
                                                  std::vector<std::string>& warnings) {
    LevelData level;
    // Without a root id, folder "small" and stem "rose" give "small_rose".
    level.name = !svg.rootId.empty() ? svg.rootId : origin.folder + "_" + origin.stem;
    if (set.levelName && set.levelName->empty()) {
        warnings.push_back("empty levelName; using \"" + level.name + "\"");
    } else if (set.levelName) {
        level.name = *set.levelName;
    }
    level.viewSize = svg.viewSize;
    level.blobScale = set.blobScale.value_or(1);
    BoundsBuilder all;

    // Sketch.
    for (size_t i = 0; i < svg.splines.size(); ++i) {
        SvgSpline& src = svg.splines[i];
        const SplineSettings* s = settingsFor(set.splines, static_cast<int>(i), src.id);
        SplineData sp;
        sp.name = src.id;
        sp.paths = std::move(src.paths);
        sp.shapes = std::move(src.shapes);
        BoundsBuilder b;
        for (const SplinePath& p : sp.paths) {
            for (Vec2 v : p.points) b.add(v);
        }
        sp.bounds = b.rect();
        all.add(sp.bounds);
        // Line width is settled in order: the spline's own setting, the level-wide setting, the
        // SVG stroke, then the constant. A stroke of 3 with a level-wide 4 and no spline entry
        // gives 4.
        float svgWidth = src.hasStroke ? src.strokeWidth : kDefaultLineWidth;
        sp.speed = s && s->speed ? *s->speed : 180.0f;
        sp.penZRotation = s && s->penZRotation ? *s->penZRotation : 0.0f;
        setZoom(sp.bounds, level.viewSize, s ? s->zoomPosition : std::nullopt, s ? s->zoomScale : std::nullopt,
                sp.zoomPosition, sp.zoomScale);
        // Without a penStartPosition this reads the first path, so such a spline must arrive with
        // at least one.
        sp.penStartPosition = s && s->penStartPosition ? *s->penStartPosition : flat(sp.paths.front().start);
        sp.innerPenPosition = s && s->innerPenPosition ? *s->innerPenPosition : Vec3{};
        sp.lineWidth = s && s->lineWidth ? *s->lineWidth : set.lineWidth.value_or(svgWidth);
        sp.lineColour = s && s->lineColour ? *s->lineColour : set.lineColour.value_or(src.strokeColour);
        level.splines.push_back(std::move(sp));
    }
    reportUnmatched(set.splines, level.splines, "splines", warnings, &SplineData::name);

    // Painting steps.
    for (size_t i = 0; i < svg.areas.size(); ++i) {
        SvgRegion& src = svg.areas[i];
        const StepSettings* s = settingsFor(set.areas, static_cast<int>(i), src.id);
        PaintStep step;
        step.partName = src.id;
        step.polygons = std::move(src.polygons);
        step.shapes = std::move(src.shapes);
        step.bounds = PolygonOps::bounds(step.polygons);
        all.add(step.bounds);
        step.fillColour = src.fill;
        step.selectionColours = s && s->selectionColours ? *s->selectionColours : defaultSelectionColours(src.fill);
        step.blobScale = s && s->blobScale ? *s->blobScale : level.blobScale;
        step.blobRadius = kBlobBaseRadius * step.blobScale;
        // The blob radius is the grid spacing, so coverage follows blob size: a radius of 20 puts
        // border points 14 apart and 6 inside the edge, each with radius 5. Doubling blobScale
        // leaves roughly a quarter of the grid points.
        CoverageResult cov = CoverageSampler::sample(step.polygons, step.blobRadius, kMaxCoveragePoints);
        if (cov.thinned) {
            warnings.push_back("area \"" + step.partName + "\" is large for its blob size; coverage points thinned to " +
                               std::to_string(cov.points.size()));
        }
        step.coverage = std::move(cov.points);
        step.nibColour = s && s->nibColour ? *s->nibColour : src.fill;
        setZoom(step.bounds, level.viewSize, s ? s->zoomPosition : std::nullopt, s ? s->zoomScale : std::nullopt,
                step.zoomPosition, step.zoomScale);
        level.painting.push_back(std::move(step));
    }
    reportUnmatched(set.areas, level.painting, "areas", warnings, &PaintStep::partName);

    level.decor = std::move(svg.decor);
    for (const Shape& d : level.decor) all.add(d.bounds);
    // Patches and old tattoo art are not counted in these bounds.
    level.bounds = all.rect();

    // A drawing that loads but that no finger could follow (a whole tattoo scaled to a
    // speck) is worth a warning: the day could not be finished on it.
    const float side = std::max(level.bounds.w, level.bounds.h);
    const float view = std::min(level.viewSize.x, level.viewSize.y);
    // The longer side of the drawing is measured, so a long thin one passes; a view without a size
    // skips the relative test.
    if (side < kMinPlayableSide || (view > 0 && side < kMinPlayableShare * view)) {
        warnings.push_back("the drawing is only " + std::to_string(level.bounds.w) + " x " +
                           std::to_string(level.bounds.h) + " units in a view of " + std::to_string(view) +
                           ": too small to play");
    }
    for (const SplineData& sp : level.splines)
        for (const SplinePath& p : sp.paths)
            if (p.length < kMinPlayableSide / 4) {
                warnings.push_back("spline \"" + sp.name + "\" has a path only " + std::to_string(p.length) +
                                   " units long: too short to trace");
                // One warning per spline is enough, however many short paths it has.
                break;
            }

    // Foam over the painted areas, or over the whole drawing when nothing is painted.
    if (!level.painting.empty()) {
        // The polygons are copied, since the steps keep theirs; one index over them all lets the
        // foam treat the areas as a single region.
        std::vector<Polygon> everyArea;
        for (const PaintStep& p : level.painting) everyArea.insert(everyArea.end(), p.polygons.begin(), p.polygons.end());
        PolygonIndex index(everyArea);
        level.foamParts = FoamLayout::layout([&index](Vec2 p) { return index.contains(p); }, index.bounds());
    } else {
        // Every cell counts as touched, so the grid fills the bounds: 280 x 160 gives a cell of
        // sqrt(44800 / 28) = 40, hence 7 x 4 = 28 circles of radius 30, accepted at the first try.
        level.foamParts = FoamLayout::layout([](Vec2) { return true; }, level.bounds);
    }

    if (level.foamParts.empty()) {
        const eng::Rect& b = level.painting.empty() ? level.bounds : level.painting.front().bounds;
        error = "the foam cannot be laid out: the painted areas are too small or too thin to find (" +
                std::to_string(b.w) + " x " + std::to_string(b.h) + " units)";
        return std::nullopt;
    }

    level.isSoapPartCleaning = set.isSoapPartCleaning.value_or(true);
    level.isDisableSolidPNG = set.isDisableSolidPNG.value_or(false);
    level.complicated = set.complicated.value_or(false);
    // Unless the sidecar decides, a removal layer in the drawing is what makes this a removal
    // level.
    level.isFirstTattoClean = set.isFirstTattoClean.value_or(svg.hasRemoval);
    // In folder "small" the stem "love" becomes "word_love"; other folders get an empty name
    // unless the sidecar sets one.
    level.spriteName = set.sprite ? *set.sprite : origin.folder == "small" ? "word_" + origin.stem : "";
    level.defaultPosition = set.defaultPosition.value_or(Vec3{});
    level.defaultScale = set.defaultScale.value_or(Vec3{1, 1, 1});
    level.levelCompletePosition = set.levelCompletePosition.value_or(Vec3{});
    level.levelCompleteScale = set.levelCompleteScale.value_or(Vec3{0.8f, 0.8f, 0.8f});

    if (level.complicated && level.painting.empty()) {
        error = "a complicated level needs at least one area to paint";
        return std::nullopt;
    }

    // Removal.
    if (level.isFirstTattoClean) {
        if (svg.patches.empty()) {
            error = "a removal level needs a <g id=\"patches\"> with at least one patch";
            return std::nullopt;
        }
        RemovalData r;
        r.kind = set.removalKind.value_or(RemovalKind::Laser);
        // The fallback is the default that RemovalData itself carries.
        r.patchRadius = set.patchRadius.value_or(r.patchRadius);
        r.ointmentRadius = set.ointmentRadius.value_or(r.ointmentRadius);
        r.oldTattoo = std::move(svg.oldTattoo);
        if (r.oldTattoo.empty()) warnings.push_back("removal level without old tattoo art in <g id=\"removal\">");
        std::vector<Polygon> everyPatch;
        for (SvgRegion& src : svg.patches) {
            RemovalPatch p;
            p.id = src.id;
            p.polygons = std::move(src.polygons);
            p.bounds = PolygonOps::bounds(p.polygons);
            p.points = CoverageSampler::sample(p.polygons, r.patchRadius, kMaxPatchPoints).points;
            // Copy before the move below, which empties p.
            everyPatch.insert(everyPatch.end(), p.polygons.begin(), p.polygons.end());
            r.patches.push_back(std::move(p));
        }
        if (r.kind == RemovalKind::Razor) {
            // Sampling the patches together puts one point limit on the whole set, and a border
            // shared by two patches gets no row of its own because both its sides are inside.
            r.ointmentPoints = CoverageSampler::sample(everyPatch, r.ointmentRadius, kMaxPatchPoints).points;
        }
        level.removal = std::move(r);
    } else if (svg.hasRemoval || !svg.patches.empty()) {
        // Reached when the sidecar switched removal off, or when patches came without hasRemoval
        // and no setting asked for them.
        warnings.push_back("removal layers ignored: isFirstTattoClean is false");
    }
    return level;
}

}  // namespace game
