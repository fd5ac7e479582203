#include "game/gameplay/PaintLayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

PaintLayer* PaintLayer::of(const eng::GameObject& obj) {
    for (const eng::GameObject* o = obj.parent(); o; o = o->parent())
        if (auto* l = o->get<PaintLayer>()) return l;
    return nullptr;
}

void PaintBlob::lateUpdate() {
    // Stamp again only while the blob grows: a settled blob costs nothing.
    float s = transform().localScale().x;
    if (std::fabs(s - stampedScale_) < 0.5f) return;
    stampedScale_ = s;
    PaintLayer* layer = PaintLayer::of(gameObject());
    if (!layer || !layer->canvas) return;
    // Blob positions are in the layer's space (the level's own units).
    eng::Vec3 local = layer->transform().inverseTransformPoint(transform().position());
    layer->canvas->stamp(local.xy(), layer->blobRadius * s / 100.0f, color, reveal);
}

}  // namespace game
