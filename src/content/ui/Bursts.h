// One-shot celebration bursts of the UI: `count` sprites thrown out from a point at once,
// falling back under gravity and fading out over their life. The emoji games and the cut
// scene differ only in these numbers; a caller may set more (spin, drag) afterwards.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content::ui {

struct BurstLook {
    std::string sprite = "ui/star_on";
    int count = 30;
    float radius = 80;
    eng::FloatRange speed{400, 900};
    eng::FloatRange size{26, 56};
    float gravity = -900;
    eng::FloatRange lifetime{0.7f, 1.2f};
};

// A burst emitter named `name` at `pos` under `parent`, idle until played.
eng::ParticleSystem& burst(eng::GameObject& parent, std::string name, eng::Vec2 pos, const BurstLook& look = {});

}  // namespace content::ui
