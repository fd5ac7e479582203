// Reward pictures (coins, cash, gems) that fly from where a reward was won to the counter
// that holds it.
//
// Each kind names a sprite, a picture size and a target rect. A flight shows `count`
// copies at the start point; they burst out around it (Explode), hop over (Jump) or just
// set off (Fly), then leave one after another, `stagger` seconds apart, and land on the
// target, which gives a small punch at every landing. Copies come from a pool per kind
// that never holds more than `poolSize` pictures, so a flight asked for while an earlier
// one is still in the air flies only the copies that are free.
//
// The component's object must be a UI rect under a canvas (the copies are its children
// and are drawn with its canvas). Start and target are read in world space, so the target
// may sit on any other overlay canvas; it is read again every frame of a copy's flight.
//
//   auto& fly = overlay.add<eng::RewardFly>();
//   fly.addKind("money", "ui/cash", {96, 68}, &cashIcon.rect());
//   fly.fly("money", startRect, 17, [](int) { /* one landed */ }, [] { /* all landed */ });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class RectTransform;

class RewardFly : public Component {
public:
    enum class Motion { Explode, Jump, Fly };
    using ArriveFn = std::function<void(int index)>;

    Motion motion = Motion::Explode;
    int itemCount = 10;  // copies per flight when the call does not say
    int poolSize = 20;
    float spread = 190;        // Explode: radius of the burst around the start
    float burstTime = 0.35f;   // the burst (or the pop-in of Jump and Fly)
    float stagger = 0.05f;     // between two departures
    float flightTime = 0.55f;  // start to target, per copy
    float jumpPower = 220;     // Jump: height of the hop
    float landScale = 0.7f;    // a copy shrinks to this while it flies in
    Vec3 punch{0.18f, 0.18f, 0};  // what a landing does to the target's scale

    // Registers (or replaces) a kind. The target may be set later or change.
    void addKind(std::string name, std::string sprite, Vec2 size, RectTransform* target = nullptr);
    void setTarget(std::string_view kind, RectTransform* target);
    bool hasKind(std::string_view kind) const;

    // Flies `count` copies of `kind` from the centre of `from` to the kind's target.
    // onArrive gets each copy's index as it lands; onDone runs once after the last one
    // (at once when nothing could fly). Returns how many copies took off.
    int fly(std::string_view kind, const RectTransform& from, int count, ArriveFn onArrive = {},
            std::function<void()> onDone = {});
    int fly(std::string_view kind, Vec3 worldFrom, int count, ArriveFn onArrive = {},
            std::function<void()> onDone = {});
    // Flies itemCount copies.
    int fly(std::string_view kind, const RectTransform& from) { return fly(kind, from, itemCount); }

    // Copies in the air (of one kind, or of all).
    int inFlight(std::string_view kind) const;
    int inFlight() const;
    // Pictures the kind's pool holds so far (busy or idle).
    int pooled(std::string_view kind) const;

    // The world-space centre of a rect.
    static Vec3 centreOf(const RectTransform& rt);

private:
    struct Kind {
        std::string name, sprite;
        Vec2 size{80, 80};
        Ref<GameObject> target;  // a UI object; its rect is the landing spot
        RectTransform* targetRect() const { return target ? target->rectTransform() : nullptr; }
        std::vector<Ref<GameObject>> pool;
    };
    struct Flight;

    Kind* kind(std::string_view name);
    const Kind* kind(std::string_view name) const;
    GameObject* acquire(Kind& k);
    void launch(GameObject& copy, Kind& k, int index, Vec3 startLocal, const std::shared_ptr<Flight>& flight);
    void land(GameObject& copy, Kind& k, int index, const std::shared_ptr<Flight>& flight);
    Vec3 toLocal(Vec3 world) const;

    std::vector<Kind> kinds_;
};

}  // namespace eng
