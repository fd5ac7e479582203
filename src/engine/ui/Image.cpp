#include "engine/ui/Image.h"

#include "engine/assets/AtlasCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Mask.h"

namespace eng {

namespace {

// Stands in for a missing sprite where a SpriteInfo is needed (a filled colour block):
// a page that does not exist is drawn with the plain white texture.
const SpriteInfo& plainSprite() {
    static const SpriteInfo info{"", -1, 0, 0, 1, 1};
    return info;
}

// The largest size with the picture's aspect that fits in `box`.
Vec2 fitAspect(Vec2 box, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || box.x <= 0 || box.y <= 0) return box;
    float s = std::min(box.x / picture.x, box.y / picture.y);
    return picture * s;
}

}  // namespace

Vec2 Image::nativeSize() const {
    if (DynamicTexture* t = texture_.get()) return {static_cast<float>(t->width()), static_cast<float>(t->height())};
    if (sprite_.empty()) return {};
    RenderSystem* rs = RenderSystem::current();
    AtlasCache* atlas = rs ? rs->atlas() : nullptr;
    const SpriteInfo* info = atlas ? atlas->find(sprite_) : nullptr;
    return info ? Vec2{static_cast<float>(info->w), static_cast<float>(info->h)} : Vec2{};
}

void Image::setNativeSize() {
    RectTransform* rt = gameObject().rectTransform();
    Vec2 s = nativeSize();
    if (!rt || s.x <= 0 || s.y <= 0) {
        Log::warning("Image \"" + name() + "\": no picture size for \"" + sprite_ + "\"; size unchanged");
        return;
    }
    rt->setSize(s);
}

void Image::draw(DrawContext& ctx) {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt || !canvas()) return;
    if (auto* m = gameObject().get<Mask>(); m && m->enabled() && !m->showMaskGraphic()) return;
    Rect r = rt->rect();
    Color c = drawColor();
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    const Mat4& world = rt->localToWorld();

    const SpriteInfo* info = nullptr;
    DynamicTexture* tex = texture_.get();
    Vec2 picture;
    if (tex) {
        picture = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    } else if (!sprite_.empty()) {
        info = ctx.findSprite(sprite_);
        if (info) picture = {static_cast<float>(info->w), static_cast<float>(info->h)};
    }

    if (type_ == Type::Sliced && !tex) {
        ctx.drawSliced(info ? *info : plainSprite(), world, {r.w, r.h}, rt->pivot(), c, fillCenter_);
        return;
    }
    // Simple and Filled draw centred in the rect, shrunk to the picture's aspect if asked.
    Vec2 size{r.w, r.h};
    if (preserveAspect_) size = fitAspect(size, picture);
    Mat4 centred = world * Mat4::translation({r.center(), 0});
    Vec2 mid{0.5f, 0.5f};
    if (tex) {
        ctx.drawBitmap(*tex, centred, size, mid, c);
    } else if (type_ == Type::Filled) {
        ctx.drawFilled(info ? *info : plainSprite(), centred, size, mid, c, fill_);
    } else if (info) {
        ctx.drawSprite(*info, centred, size, mid, c);
    } else {
        ctx.drawRect(centred, size, mid, c);
    }
}

}  // namespace eng
