/*
 * Turns world-space shapes into clipped pixel triangles for a Renderer. Each shape helper builds
 * vertices and indices that end in the world-space drawTriangles(), which projects them, applies
 * the alpha and drops what cannot be drawn; submit() then settles the clip and calls the backend.
 * beginFrame() comes first in a frame, and setState() before each renderable, since alpha, clip,
 * view and blend are shared by all the helpers. The scratch vectors are overwritten by each draw,
 * so their contents last for one call.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AtlasCache.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Stands in for a null list, so masks_ always points at something and spriteMasks() can return a
// reference.
const std::vector<SpriteMask*> kNoMasks;

// Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..25 give
// x = 20, w = 0. Such a result is still a clip, and hides everything, unlike nullopt.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

uint8_t channel(float v) { return Color::to8(v); }

// Where a local point falls in a texture region laid over the rectangle x0..x1, y0..y1.
struct UvMap {
    float x0, y0, w, h;
    TextureRegion r;
    // Local y runs up and texture v runs down, so the bottom edge (fy = 0) maps to v1. A zero
    // width or height uses fraction 0 instead of dividing by it.
    Vec2 at(float x, float y) const {
        float fx = w != 0 ? (x - x0) / w : 0, fy = h != 0 ? (y - y0) / h : 0;
        return {r.u0 + (r.u1 - r.u0) * fx, r.v1 + (r.v0 - r.v1) * fy};
    }
};

}  // namespace

DrawContext::DrawContext(Renderer& renderer, TextureCache& textures, AtlasCache* atlas, Letterbox box)
    : renderer_(renderer), textures_(textures), atlas_(atlas), box_(box), masks_(&kNoMasks) {}

void DrawContext::beginFrame(Letterbox box, AtlasCache* atlas) {
    box_ = box;
    atlas_ = atlas;
    // appliedClip_ mirrors what this context last sent; forgetting it makes the first draw of the
    // frame send its clip again.
    clipApplied_ = false;
    appliedClip_.reset();
    drawCalls_ = 0;
    masks_ = &kNoMasks;
    setState(1, std::nullopt, CameraView::identity(), false);
}

void DrawContext::setState(float alpha, std::optional<Rect> clip, const CameraView& view, bool overlay) {
    alpha_ = alpha;
    clip_ = clip;
    // A push left without its pop in one renderable cannot reach the next. The sprite masks are
    // not part of this reset; they stay until setSpriteMasks() or beginFrame().
    clipStack_.clear();
    view_ = view;
    overlay_ = overlay;
    blend_ = BlendMode::Alpha;
}

void DrawContext::setSpriteMasks(const std::vector<SpriteMask*>* masks) { masks_ = masks ? masks : &kNoMasks; }

void DrawContext::pushClip(Rect design) {
    // The old value is saved even when it is nullopt, so the matching pop can bring back "no
    // clip".
    clipStack_.push_back(clip_);
    clip_ = clip_ ? intersect(*clip_, design) : design;
}

void DrawContext::popClip() {
    // A pop without a push leaves the clip as it is.
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

Vec2 DrawContext::toPixel(Vec3 world) const {
    Vec3 d = view_.toDesign(world);
    return box_.designToPixel({d.x, d.y});
}

Rect DrawContext::designBounds(const Mat4& world, Vec2 size, Vec2 pivot) const {
    // The pivot becomes the local origin: size 300 x 200 with pivot (0.5, 0.5) starts at (-150,
    // -100). All four corners are projected because under rotation any of them can be the
    // outermost.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    Vec3 corners[4] = {{x0, y0, 0}, {x0 + size.x, y0, 0}, {x0, y0 + size.y, 0}, {x0 + size.x, y0 + size.y, 0}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec3& c : corners) {
        Vec3 d = view_.toDesign(world.transformPoint(c));
        minX = std::min(minX, d.x);
        maxX = std::max(maxX, d.x);
        minY = std::min(minY, d.y);
        maxY = std::max(maxY, d.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- clip ----

void DrawContext::applyClip() {
    // Everything stays inside the play area so the letterbox bars are never drawn over.
    Rect area = box_.playArea();
    float x0 = area.x, y0 = area.y, x1 = area.x + area.w, y1 = area.y + area.h;
    if (clip_) {
        // Design y runs up and pixel y runs down, so the rectangle's top, y + h, gives the smaller
        // pixel y.
        Vec2 tl = box_.designToPixel({clip_->x, clip_->y + clip_->h});
        Vec2 br = box_.designToPixel({clip_->x + clip_->w, clip_->y});
        x0 = std::max(x0, tl.x);
        y0 = std::max(y0, tl.y);
        x1 = std::min(x1, br.x);
        y1 = std::min(y1, br.y);
    }
    // The edges are rounded, not the size, so two clips that share an edge meet without a gap.
    // Edges 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the width itself would
    // give 10.
    PixelRect px{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    px.w = std::max(0, static_cast<int>(std::lround(x1)) - px.x);
    px.h = std::max(0, static_cast<int>(std::lround(y1)) - px.y);
    clipEmpty_ = px.empty();
    // The backend keeps its old clip and appliedClip_ still describes it; submit() reads
    // clipEmpty_ and skips the draw.
    if (clipEmpty_) return;
    // Neighbouring draws often share a clip, so it is sent only when it differs from the last one.
    if (!clipApplied_ || appliedClip_ != px) {
        renderer_.setClip(px);
        appliedClip_ = px;
        clipApplied_ = true;
    }
}

// Draws the vertices already in out_, so the caller fills that first. Only draws that reach the
// backend are counted.
void DrawContext::submit(TextureId texture, const int* indices, int indexCount) {
    if (indexCount < 3 || out_.empty()) return;
    applyClip();
    if (clipEmpty_) return;
    renderer_.drawTriangles(texture, out_.data(), static_cast<int>(out_.size()), indices, indexCount, blend_);
    ++drawCalls_;
}

// ---- triangles ----

void DrawContext::drawTriangles(const WorldVertex* vertices, int vertexCount, const int* indices, int indexCount,
                                TextureId texture) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    if (alpha_ <= 0) return;
    out_.resize(static_cast<size_t>(vertexCount));
    bool anyHidden = false;
    projected_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const WorldVertex& w = vertices[i];
        Vec3 d = view_.toDesign(w.position);
        // Kept with its depth, because the filter below needs visible() again for each corner.
        projected_[i] = d;
        if (!view_.visible(d)) anyHidden = true;
        Vec2 p = box_.designToPixel({d.x, d.y});
        Vertex& o = out_[i];
        o.x = p.x;
        o.y = p.y;
        o.r = channel(w.color.r);
        o.g = channel(w.color.g);
        o.b = channel(w.color.b);
        // The group alpha scales only the vertex's own alpha; red, green and blue pass through as
        // given.
        o.a = channel(w.color.a * alpha_);
        o.u = w.uv.x;
        o.v = w.uv.y;
    }
    // Indices that do not complete a triangle are cut off: 8 become 6.
    int count = indexCount - indexCount % 3;
    if (!anyHidden) {
        // Indices are trusted only when in range.
        for (int i = 0; i < count; ++i)
            if (indices[i] < 0 || indices[i] >= vertexCount) {
                // From here the flag means "needs filtering", whether the cause is a hidden vertex
                // or a bad index.
                anyHidden = true;
                break;
            }
    }
    // The usual case hands over the caller's indices without copying them.
    if (!anyHidden) {
        submit(texture, indices, count);
        return;
    }
    // Drop triangles behind the camera (or with bad indices) rather than smear them.
    outIndices_.clear();
    // A triangle with one bad corner goes as a whole; it is not cut at the near plane. Vertices
    // stay where they are in out_, so the kept indices remain valid. If none are kept, submit()
    // draws nothing.
    for (int t = 0; t + 2 < count; t += 3) {
        bool keep = true;
        for (int k = 0; k < 3; ++k) {
            int i = indices[t + k];
            if (i < 0 || i >= vertexCount || !view_.visible(projected_[i])) keep = false;
        }
        if (keep) outIndices_.insert(outIndices_.end(), indices + t, indices + t + 3);
    }
    submit(texture, outIndices_.data(), static_cast<int>(outIndices_.size()));
}

void DrawContext::drawTriangles(const Mat4& world, const WorldVertex* vertices, int vertexCount, const int* indices,
                                int indexCount, TextureId texture) {
    if (!vertices || vertexCount <= 0) return;
    // The caller's vertices are left untouched. The other overload writes to out_ and projected_
    // but not to world_, so the pointer passed on stays valid.
    world_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        world_[i] = vertices[i];
        world_[i].position = world.transformPoint(vertices[i].position);
    }
    drawTriangles(world_.data(), vertexCount, indices, indexCount, texture);
}

// The width is laid out in the xy plane, so a line running straight along z has no direction there
// and draws nothing. From (0, 0) to (10, 0) with width 4, n is (0, 2) and the band covers y from
// -2 to 2. The ends are cut square, with no caps.
void DrawContext::drawLine(Vec3 a, Vec3 b, float width, Color color) {
    Vec2 d = (b - a).xy();
    if (d.lengthSq() < 1e-12f || width <= 0) return;
    Vec2 n = Vec2{-d.y, d.x}.normalized() * (width * 0.5f);
    WorldVertex v[4];
    v[0].position = {a.x - n.x, a.y - n.y, a.z};
    v[1].position = {a.x + n.x, a.y + n.y, a.z};
    v[2].position = {b.x + n.x, b.y + n.y, b.z};
    v[3].position = {b.x - n.x, b.y - n.y, b.z};
    for (auto& x : v) x.color = color;
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(v, 4, idx, 6, kWhiteTexture);
}

// ---- sprites ----

const SpriteInfo* DrawContext::findSprite(std::string_view name) const {
    return atlas_ ? &atlas_->findOrPlaceholder(name) : nullptr;
}

TextureRegion DrawContext::region(const SpriteInfo& s) {
    if (!atlas_) return {};
    int pageW = atlas_->pageWidth(s.page), pageH = atlas_->pageHeight(s.page);
    // The default region is the white texture, so a sprite whose page has no size shows as a plain
    // quad of its colour.
    if (pageW <= 0 || pageH <= 0) return {};
    TextureRegion r;
    r.texture = textures_.page(*atlas_, s.page);
    float pw = static_cast<float>(pageW), ph = static_cast<float>(pageH);
    // Page pixels become fractions: x = 256, w = 128 on a page 1024 wide gives u0 = 0.25 and u1 =
    // 0.375.
    r.u0 = s.x / pw;
    r.v0 = s.y / ph;
    r.u1 = (s.x + s.w) / pw;
    r.v1 = (s.y + s.h) / ph;
    return r;
}

TextureRegion DrawContext::region(DynamicTexture& texture) {
    TextureRegion r;
    r.texture = textures_.dynamic(texture);
    return r;
}

void DrawContext::drawQuad(const TextureRegion& reg, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                           bool flipX, bool flipY) {
    // Only a zero size is skipped; a negative one mirrors the quad about its pivot.
    if (size.x == 0 || size.y == 0) return;
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    float u0 = reg.u0, u1 = reg.u1, vTop = reg.v0, vBottom = reg.v1;
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad covers the same
    // area.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    WorldVertex v[4];
    // Corners run bottom-left, top-left, top-right, bottom-right, and the two triangles share the
    // diagonal from 0 to 2.
    v[0].position = world.transformPoint({x0, y0, 0});
    v[0].uv = {u0, vBottom};
    v[1].position = world.transformPoint({x0, y1, 0});
    v[1].uv = {u0, vTop};
    v[2].position = world.transformPoint({x1, y1, 0});
    v[2].uv = {u1, vTop};
    v[3].position = world.transformPoint({x1, y0, 0});
    v[3].uv = {u1, vBottom};
    for (auto& x : v) x.color = color;
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(v, 4, idx, 6, reg.texture);
}

void DrawContext::drawSprite(std::string_view name, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                             bool flipX, bool flipY) {
    const SpriteInfo* s = name.empty() ? nullptr : findSprite(name);
    if (!s) {
        // No picture (or no atlas at all): a plain quad keeps the layout visible.
        drawQuad({}, world, size, pivot, color, flipX, flipY);
        return;
    }
    drawSprite(*s, world, size, pivot, color, flipX, flipY);
}

void DrawContext::drawSprite(const SpriteInfo& s, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                             bool flipX, bool flipY) {
    drawQuad(region(s), world, size, pivot, color, flipX, flipY);
}

void DrawContext::drawBitmap(DynamicTexture& texture, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                             bool flipX, bool flipY) {
    // An empty bitmap draws nothing, unlike a sprite without a name, which draws a plain quad.
    if (texture.bitmap().empty()) return;
    drawQuad(region(texture), world, size, pivot, color, flipX, flipY);
}

// Lays a 4 x 4 grid of vertices over the quad and draws up to nine cells from it. Positions use
// the borders after shrinking, texture coordinates the full ones, so a border that is too large is
// squeezed, not cropped.
void DrawContext::drawSliced(const SpriteInfo& s, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                             bool fillCenter) {
    float l = static_cast<float>(s.sliceL), r = static_cast<float>(s.sliceR);
    float t = static_cast<float>(s.sliceT), b = static_cast<float>(s.sliceB);
    if (l + r + t + b <= 0 || s.w <= 0 || s.h <= 0) {
        drawSprite(s, world, size, pivot, color);
        return;
    }
    // The sign of the size is dropped, so with borders a negative size does not mirror.
    float w = std::fabs(size.x), h = std::fabs(size.y);
    if (w == 0 || h == 0) return;
    // Borders shrink together when the quad is narrower than both of them.
    if (l + r > w) {
        // With l = r = 40 and w = 60, k is 0.75: both borders become 30 and the middle column has
        // no width.
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > h) {
        float k = h / (t + b);
        t *= k;
        b *= k;
    }
    TextureRegion reg = region(s);
    // Texture distance per sprite pixel, which turns the slice borders into coordinates.
    float du = (reg.u1 - reg.u0) / s.w, dv = (reg.v1 - reg.v0) / s.h;
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    float xs[4] = {x0, x0 + l, x0 + w - r, x0 + w};
    float ys[4] = {y0, y0 + b, y0 + h - t, y0 + h};
    // Texture rows run top-down: the bottom border sits at the end of the region.
    float us[4] = {reg.u0, reg.u0 + s.sliceL * du, reg.u1 - s.sliceR * du, reg.u1};
    float vs[4] = {reg.v1, reg.v1 - s.sliceB * dv, reg.v0 + s.sliceT * dv, reg.v0};
    WorldVertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            WorldVertex& x = v[j * 4 + i];
            x.position = world.transformPoint({xs[i], ys[j], 0});
            x.uv = {us[i], vs[j]};
            x.color = color;
        }
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Without the centre, n ends at 48 instead of 54, which is why the draw passes n.
            if (!fillCenter && i == 1 && j == 1) continue;
            // Corners of one cell: a bottom-left, bb bottom-right, c top-right, d top-left. The
            // middle cell of the bottom row uses 1, 2, 6 and 5.
            int a = j * 4 + i, bb = a + 1, c = a + 5, d = a + 4;
            int quad[6] = {a, d, c, a, c, bb};
            for (int q : quad) idx[n++] = q;
        }
    drawTriangles(v, 16, idx, n, reg.texture);
}

// Crops the picture instead of scaling it: each vertex takes its texture position from where it
// lies in the full rectangle. An amount of zero or less draws nothing, and 1 or more is the plain
// sprite.
void DrawContext::drawFilled(const SpriteInfo& s, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                             const FillSettings& fill) {
    float amount = clamp01(fill.amount);
    if (amount <= 0 || size.x == 0 || size.y == 0) return;
    if (amount >= 1) {
        drawSprite(s, world, size, pivot, color);
        return;
    }
    TextureRegion reg = region(s);
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    UvMap map{x0, y0, size.x, size.y, reg};
    if (fill.method != FillMethod::Radial360) {
        float ax = x0, ay = y0, bx = x0 + size.x, by = y0 + size.y;
        if (fill.method == FillMethod::Horizontal) {
            // Only the edge opposite the origin moves. For width 200, pivot 0 and amount 0.25,
            // origin 1 keeps x from 150 to 200 and origin 0 keeps 0 to 50.
            if (fill.origin == 1) ax = bx - size.x * amount;
            else bx = ax + size.x * amount;
        } else {
            if (fill.origin == 1) ay = by - size.y * amount;
            else by = ay + size.y * amount;
        }
        Vec2 corners[4] = {{ax, ay}, {ax, by}, {bx, by}, {bx, ay}};
        WorldVertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = world.transformPoint({corners[i].x, corners[i].y, 0});
            v[i].uv = map.at(corners[i].x, corners[i].y);
            v[i].color = color;
        }
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        drawTriangles(v, 4, idx, 6, reg.texture);
        return;
    }

    // Radial: a fan from the centre over the part of the rectangle the sweep has passed.
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Vec2 c{x0 + hw, y0 + hh};
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The origin is clamped so that a value out of range cannot read past the table.
    float a0 = kStart[std::clamp(fill.origin, 0, 3)] * kDeg2Rad;
    // With y up, angles grow anticlockwise, so clockwise is the negative direction.
    float dir = fill.clockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * kPi;
    // Where a ray from the centre leaves the rectangle: the nearer of its hits on the vertical and
    // horizontal sides. A ray nearly parallel to a pair of sides gets a huge distance for it, so
    // the other pair wins.
    auto edgePoint = [&](float angle) {
        float cs = std::cos(angle), sn = std::sin(angle);
        float tx = std::fabs(cs) > 1e-6f ? std::fabs(hw / cs) : 1e30f;
        float ty = std::fabs(sn) > 1e-6f ? std::fabs(hh / sn) : 1e30f;
        float t = std::min(tx, ty);
        return Vec2{c.x + cs * t, c.y + sn * t};
    };
    struct Stop {
        float s;
        Vec2 p;
    };
    // Room for the start, four corners and the end.
    Stop stops[6];
    int count = 0;
    stops[count++] = {0, edgePoint(a0)};
    Vec2 cornerPts[4] = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    Stop corners[4];
    int nc = 0;
    for (Vec2 k : cornerPts) {
        float angle = std::atan2(k.y, k.x);
        // How far the sweep travels before it meets this corner, wrapped into 0..2 pi. On a
        // square, starting at the top (90 degrees) and going clockwise, the top-right corner at 45
        // degrees is met after 45 and the bottom-right after 135. An amount of 0.25 sweeps 90, so
        // only the top-right is kept and the outline runs top middle, top-right, right middle.
        float sPos = std::fmod(dir * (angle - a0), 2 * kPi);
        if (sPos < 0) sPos += 2 * kPi;
        // A corner right at the start is left out, since the first stop already stands there.
        if (sPos > 1e-5f && sPos < sweep) corners[nc++] = {sPos, {c.x + k.x, c.y + k.y}};
    }
    // At most four corners: an insertion sort (std::sort on this tiny array trips a false
    // -Warray-bounds in GCC 12's optimiser).
    for (int i = 1; i < nc; ++i)
        for (int j = i; j > 0 && corners[j].s < corners[j - 1].s; --j) std::swap(corners[j], corners[j - 1]);
    // The corners must follow the sweep in order, or the triangles of the fan would overlap.
    for (int i = 0; i < nc; ++i) stops[count++] = corners[i];
    stops[count++] = {sweep, edgePoint(a0 + dir * sweep)};

    // The centre plus at most six stops; stop i is vertex i + 1.
    WorldVertex v[7];
    v[0].position = world.transformPoint({c.x, c.y, 0});
    v[0].uv = map.at(c.x, c.y);
    v[0].color = color;
    for (int i = 0; i < count; ++i) {
        v[i + 1].position = world.transformPoint({stops[i].p.x, stops[i].p.y, 0});
        v[i + 1].uv = map.at(stops[i].p.x, stops[i].p.y);
        v[i + 1].color = color;
    }
    int idx[18];
    int n = 0;
    // Each triangle joins the centre to two neighbouring stops, so six stops make five triangles
    // and 15 indices, within idx.
    for (int i = 1; i < count; ++i) {
        idx[n++] = 0;
        idx[n++] = i;
        idx[n++] = i + 1;
    }
    drawTriangles(v, count + 1, idx, n, reg.texture);
}

}  // namespace eng
