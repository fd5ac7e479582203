// The paint of one painting step. PaintLayer sits on the step's blob parent and owns the
// step's PaintCanvas; every PaintBlob placed under it stamps its disc into that canvas as
// it grows, so the paint is drawn once into pixels instead of as thousands of sprites.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/PaintCanvas.h"

namespace game {

class PaintLayer : public eng::Component {
public:
    std::shared_ptr<PaintCanvas> canvas;
    float blobRadius = 12;  // level units, at blob scale 100

    // The layer a blob under `obj` paints into (the nearest one above), or null.
    static PaintLayer* of(const eng::GameObject& obj);
};

class PaintBlob : public eng::Component {
public:
    eng::Color color = eng::Color::white();
    bool reveal = false;  // shows the area's artwork instead of a flat colour

    void lateUpdate() override;

private:
    float stampedScale_ = -1;
    eng::Ref<PaintLayer> layer_;
};

}  // namespace game
