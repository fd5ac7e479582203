/*
 * Creates an object under the parent and sets up a particle system on it from the look's numbers,
 * ready for the caller to play.
 */
#include "content/ui/Bursts.h"

#include "content/ui/UiBuilder.h"

namespace content::ui {

eng::ParticleSystem& burst(eng::GameObject& parent, std::string name, eng::Vec2 pos, const BurstLook& look) {
    eng::GameObject& at = rect(parent, std::move(name), pos, {10, 10});
    auto& ps = at.add<eng::ParticleSystem>();
    auto& s = ps.settings();
    s.sprite = look.sprite;
    s.playOnAwake = false;
    s.loop = false;
    s.duration = 0.3f;
    // No steady stream: all the sprites come from the single burst at time 0, so look.count is the
    // full number.
    s.rateOverTime = 0;
    s.bursts = {{0.0f, look.count}};
    s.shapeRadius = look.radius;
    s.startSpeed = look.speed;
    s.startSize = look.size;
    s.gravity = {0, look.gravity};
    s.lifetime = look.lifetime;
    s.alphaOverLifetime = {1, 0};
    return ps;
}

}  // namespace content::ui
