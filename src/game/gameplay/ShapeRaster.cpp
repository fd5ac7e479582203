/*
 * Turns level shapes and polygons into cairo bitmaps. Each drawing method first gets its padded
 * rectangle, density and pixel size from the matching frame method, so asking for the frame alone
 * with the same arguments gives the same numbers. A Surface then holds the cairo context for that
 * one picture: rings are added to its current path in level units, a fill or stroke paints them,
 * and finish() hands the bitmap out. Nothing is kept between calls.
 */
#include "game/gameplay/ShapeRaster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/CairoPixels.h"

namespace game {
namespace {

struct Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    RasterArt art;

    explicit Surface(const RasterFrame& f) {
        eng::Rect area = f.area;
        float ppu = f.pixelsPerUnit;
        art.area = area;
        art.pixelsPerUnit = ppu;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.width, f.height);
        cr = cairo_create(surface);
        // Level units, y up: flip so that the top of the area is the first row.
        cairo_scale(cr, ppu, -ppu);
        // Cairo applies this translation to a point first and the scale after it. With area {0, 0,
        // 10, 5} at 100 pixels per unit, (0, 5) lands on pixel (0, 0) and (10, 0) on (1000, 500).
        cairo_translate(cr, -area.x, -(area.y + area.h));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    }
    ~Surface() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
    // The flush completes pending drawing before the pixels are read. The art is moved out, so
    // this is called once, as the last step.
    RasterArt finish() {
        cairo_surface_flush(surface);
        art.bitmap = eng::CairoPixels::toBitmap(surface);
        return std::move(art);
    }
    // Only adds a subpath; painting waits for a later fill or stroke, so one call can cover
    // several rings.
    void ring(const std::vector<eng::Vec2>& pts, bool close) {
        if (pts.empty()) return;
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
        if (close) cairo_close_path(cr);
    }
    void source(eng::Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
    void polygons(const std::vector<Polygon>& polys) {
        for (const Polygon& p : polys) {
            ring(p.outer, true);
            for (const auto& h : p.holes) ring(h, true);
        }
    }
};

eng::Rect grow(eng::Rect r, float pad) { return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad}; }

// Without points the result is a zero rectangle at the origin. Only outer rings are measured, so
// holes are taken to lie inside them.
eng::Rect boundsOf(const std::vector<Polygon>& polys) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Polygon& p : polys)
        for (eng::Vec2 v : p.outer) {
            if (!any) { x0 = x1 = v.x; y0 = y1 = v.y; any = true; }
            x0 = std::min(x0, v.x); x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y); y1 = std::max(y1, v.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

RasterFrame frameOver(eng::Rect area, float ppu) {
    RasterFrame f;
    f.area = area;
    f.pixelsPerUnit = ShapeRaster::densityFor(area, ppu);
    f.width = std::max(1, static_cast<int>(std::ceil(area.w * f.pixelsPerUnit)));
    f.height = std::max(1, static_cast<int>(std::ceil(area.h * f.pixelsPerUnit)));
    return f;
}

}  // namespace

RasterFrame ShapeRaster::shapesFrame(eng::Rect area, float pad, float ppu) { return frameOver(grow(area, pad), ppu); }

RasterFrame ShapeRaster::fillFrame(const std::vector<Polygon>& polygons, float pad, float ppu) {
    return frameOver(grow(boundsOf(polygons), pad), ppu);
}

// A stroke is centred on its ring and reaches width / 2 outside it; growing by the full width
// keeps it off the bitmap's edge.
RasterFrame ShapeRaster::outlineFrame(const std::vector<Polygon>& polygons, float width, float pad, float ppu) {
    return frameOver(grow(boundsOf(polygons), pad + width), ppu);
}

float ShapeRaster::densityFor(const eng::Rect& area, float wanted, int maxSide) {
    float side = std::max({area.w, area.h, 1.0f});
    return std::max(0.05f, std::min(wanted, static_cast<float>(maxSide) / side));
}

RasterArt ShapeRaster::shapes(const std::vector<Shape>& shapes, eng::Rect area, float pad, float ppu) {
    Surface s(shapesFrame(area, pad, ppu));
    for (const Shape& sh : shapes) {
        if (sh.filled) {
            for (const Contour& c : sh.contours) s.ring(c.points, true);
            cairo_set_fill_rule(s.cr, sh.fillRule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                        : CAIRO_FILL_RULE_WINDING);
            s.source(sh.fill);
            if (sh.stroked) cairo_fill_preserve(s.cr);
            else cairo_fill(s.cr);
        }
        if (sh.stroked) {
            // A filled shape still has its path from cairo_fill_preserve, with its contours
            // closed, so c.closed matters only for a shape without a fill.
            if (!sh.filled)
                for (const Contour& c : sh.contours) s.ring(c.points, c.closed);
            s.source(sh.stroke);
            cairo_set_line_width(s.cr, sh.strokeWidth);
            cairo_stroke(s.cr);
        }
        cairo_new_path(s.cr);
    }
    return s.finish();
}

RasterArt ShapeRaster::fill(const std::vector<Polygon>& polygons, eng::Color colour, float pad, float ppu) {
    Surface s(fillFrame(polygons, pad, ppu));
    s.polygons(polygons);
    // All rings share one path: a hole inside its outer ring is enclosed twice, an even count, and
    // stays clear whichever way it winds.
    cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_EVEN_ODD);
    s.source(colour);
    cairo_fill(s.cr);
    return s.finish();
}

RasterArt ShapeRaster::outline(const std::vector<Polygon>& polygons, eng::Color colour, float width, float pad,
                               float ppu) {
    Surface s(outlineFrame(polygons, width, pad, ppu));
    s.polygons(polygons);
    s.source(colour);
    cairo_set_line_width(s.cr, width);
    cairo_stroke(s.cr);
    return s.finish();
}

}  // namespace game
