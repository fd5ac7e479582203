#include "game/gameplay/PaintLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

PaintLayer* PaintLayer::of(const eng::GameObject& obj) {
    for (const eng::GameObject* o = obj.parent(); o; o = o->parent())
        if (auto* l = o->get<PaintLayer>()) return l;
    return nullptr;
}

bool PaintLayer::claimSplatterAt(eng::Vec3 world) {
    eng::Vec3 local = transform().inverseTransformPoint(world);
    float cell = std::max(1.0f, blobRadius * 1.5f);
    auto cx = static_cast<int32_t>(std::floor(local.x / cell));
    auto cy = static_cast<int32_t>(std::floor(local.y / cell));
    uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    return splatterCells_.insert(key).second;
}

void PaintBlob::lateUpdate() {
    // Stamp again only while the blob grows. Once it is full grown its paint is in the
    // canvas and the component removes itself, so thousands of placed blobs cost the frame
    // nothing. (A paused game holds the blob mid-growth; it carries on afterwards.)
    float s = transform().localScale().x;
    bool grown = s >= fullScale - 0.01f;
    if (grown ? s != stampedScale_ : std::fabs(s - stampedScale_) >= 0.5f) stampAt(s);
    if (grown) eng::destroy(*this);
}

void PaintBlob::stampAt(float scale) {
    if (!layer_) layer_ = PaintLayer::of(gameObject());
    PaintLayer* layer = layer_.get();
    if (!layer || !layer->canvas) return;
    // Blob positions are in the layer's space (the level's own units). The part painted by
    // the last, smaller stamp is solid already and is skipped.
    eng::Vec3 local = layer->transform().inverseTransformPoint(transform().position());
    float radius = layer->blobRadius * scale / 100.0f;
    float solid = stampedScale_ > 0 ? layer->canvas->solidRadius(layer->blobRadius * stampedScale_ / 100.0f) : 0.0f;
    layer->canvas->stamp(local.xy(), radius, color, reveal, solid);
    stampedScale_ = scale;
}

}  // namespace game
