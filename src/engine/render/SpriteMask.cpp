/*
 * Works out which parts of a sprite's rectangle show under the masks. regions gathers the masks'
 * bounding rectangles through the context, and split cuts the area into a grid along their edges
 * and keeps the wanted cells. The sprite is drawn once per resulting rectangle, so the pieces must
 * not overlap, or translucent pixels would be blended twice.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/assets/SpriteInfo.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

// An explicit size wins over the sprite's; a sprite name that is not found leaves 1 x 1.
Rect SpriteMask::designBounds(const DrawContext& ctx) const {
    Vec2 size{1, 1};
    if (size_) {
        size = *size_;
    } else if (!sprite_.empty()) {
        if (const SpriteInfo* s = ctx.findSprite(sprite_))
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    }
    return ctx.designBounds(transform().localToWorld(), size, pivot_);
}

void SpriteMask::regions(const DrawContext& ctx, MaskInteraction interaction, Rect area, std::vector<Rect>& out) {
    out.clear();
    if (interaction == MaskInteraction::None) {
        out.push_back(area);
        return;
    }
    static thread_local std::vector<Rect> masks;
    masks.clear();
    for (SpriteMask* m : ctx.spriteMasks()) masks.push_back(m->designBounds(ctx));
    split(masks, area, interaction == MaskInteraction::VisibleInsideMask, out);
}

// Without masks, inside gives nothing and outside gives the whole area.
void SpriteMask::split(const std::vector<Rect>& masks, Rect area, bool inside, std::vector<Rect>& out) {
    out.clear();
    if (area.w <= 0 || area.h <= 0) return;
    float ax1 = area.x + area.w, ay1 = area.y + area.h;
    // Cut the area along every mask edge that crosses it; each cell is then either wholly
    // inside some mask or wholly outside all of them.
    static thread_local std::vector<float> xs, ys;
    // With an area from x 0 to 100 and a mask from 30 to 60, the cuts are 0, 30, 60 and 100; in
    // rows the mask covers, outside yields widths 30 and 40.
    xs.assign({area.x, ax1});
    ys.assign({area.y, ay1});
    for (const Rect& m : masks) {
        for (float x : {m.x, m.x + m.w})
            if (x > area.x && x < ax1) xs.push_back(x);
        for (float y : {m.y, m.y + m.h})
            if (y > area.y && y < ay1) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    // Masks sharing an edge would otherwise make cells of zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        float cy = (ys[j] + ys[j + 1]) * 0.5f;
        size_t runStart = 0;
        bool inRun = false;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // The centre lies between cuts, so testing it decides the whole cell.
            float cx = (xs[i] + xs[i + 1]) * 0.5f;
            bool covered = std::any_of(masks.begin(), masks.end(), [&](const Rect& m) {
                return cx > m.x && cx < m.x + m.w && cy > m.y && cy < m.y + m.h;
            });
            bool want = covered == inside;
            if (want && !inRun) {
                runStart = i;
                inRun = true;
            }
            if (!want && inRun) {
                out.push_back({xs[runStart], ys[j], xs[i] - xs[runStart], ys[j + 1] - ys[j]});
                inRun = false;
            }
        }
        // A run still open at the row's end reaches the area's right edge.
        if (inRun) out.push_back({xs[runStart], ys[j], xs.back() - xs[runStart], ys[j + 1] - ys[j]});
    }
}

}  // namespace eng
