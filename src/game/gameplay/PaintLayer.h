// The paint of one painting step. PaintLayer sits on the step's blob parent and owns the
// step's PaintCanvas; every PaintBlob placed under it stamps its disc into that canvas as
// it grows, so the paint is drawn once into pixels instead of as thousands of sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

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

    // Whether a rough splatter may stay at `world`: one to a cell about a blob wide, so a
    // dense stroke still leaves a rough edge without piling thousands of splatters on it.
    bool claimSplatterAt(eng::Vec3 world);

private:
    std::unordered_set<uint64_t> splatterCells_;
};

class PaintBlob : public eng::Component {
public:
    eng::Color color = eng::Color::white();
    bool reveal = false;     // shows the area's artwork instead of a flat colour
    float fullScale = 100;   // the local scale the blob grows to

    void lateUpdate() override;

private:
    void stampAt(float scale);

    float stampedScale_ = -1;
    eng::Ref<PaintLayer> layer_;
};

}  // namespace game
