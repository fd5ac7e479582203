/*
 * Flies pooled pictures from a start point to a target rect and reports each landing. A call to
 * fly takes idle copies through acquire, hands them to launch, which chains their tweens, and land
 * ends each trip. A copy's active flag is the only mark of being busy: fly sets it, land clears
 * it, and acquire and inFlight read it. One Flight record is shared by the copies of a call and
 * counts them down to onDone.
 */
#include "engine/ui/RewardFly.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace eng {

// Kept alive by the tween callbacks of its copies. `remaining` is set to the number of copies
// before the first launch, and land decrements it.
struct RewardFly::Flight {
    int remaining = 0;
    ArriveFn onArrive;
    std::function<void()> onDone;
};

// Replacing a kind keeps its pool: the pictures it already holds, flying ones included, get the
// new sprite and size in place. Pool entries can refer to destroyed objects, so each is checked
// first.
void RewardFly::addKind(std::string name, std::string sprite, Vec2 size, RectTransform* target) {
    if (Kind* k = kind(name)) {
        k->sprite = std::move(sprite);
        k->size = size;
        k->target = target ? &target->gameObject() : nullptr;
        for (auto& p : k->pool)
            if (GameObject* o = p.get()) {
                if (auto* img = o->get<Image>()) img->setSprite(k->sprite);
                if (auto* rt = o->rectTransform()) rt->setSizeDelta(size);
            }
        return;
    }
    Kind k;
    k.name = std::move(name);
    k.sprite = std::move(sprite);
    k.size = size;
    k.target = target ? &target->gameObject() : nullptr;
    // Growing the vector can move the kinds, so a Kind pointer or reference must not be held
    // across a call to addKind.
    kinds_.push_back(std::move(k));
}

// A null target clears it, and later flights are then refused. Copies already in the air look the
// target up by kind name, so they turn towards a new one, or stop advancing when there is none.
void RewardFly::setTarget(std::string_view name, RectTransform* target) {
    if (Kind* k = kind(name)) k->target = target ? &target->gameObject() : nullptr;
    else Log::warning("reward fly has no kind \"" + std::string(name) + "\"");
}

bool RewardFly::hasKind(std::string_view name) const { return kind(name) != nullptr; }

RewardFly::Kind* RewardFly::kind(std::string_view name) {
    for (auto& k : kinds_)
        if (k.name == name) return &k;
    return nullptr;
}

const RewardFly::Kind* RewardFly::kind(std::string_view name) const {
    for (auto& k : kinds_)
        if (k.name == name) return &k;
    return nullptr;
}

// The midpoint of two opposite corners is the centre even for a rotated rect: (0, 0) and (100, 40)
// give (50, 20).
Vec3 RewardFly::centreOf(const RectTransform& rt) {
    Vec3 c[4];
    rt.worldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

// Copies are children of this object, so their positions are in its local space. Dropping z keeps
// them in its plane.
Vec3 RewardFly::toLocal(Vec3 world) const {
    Vec3 p = transform().inverseTransformPoint(world);
    p.z = 0;
    return p;
}

int RewardFly::fly(std::string_view name, const RectTransform& from, int count, ArriveFn onArrive,
                   std::function<void()> onDone) {
    return fly(name, centreOf(from), count, std::move(onArrive), std::move(onDone));
}

int RewardFly::fly(std::string_view name, Vec3 worldFrom, int count, ArriveFn onArrive,
                   std::function<void()> onDone) {
    Kind* k = kind(name);
    int flown = 0;
    // Made before the checks, so that onDone can still be called from it when a check fails.
    auto flight = std::make_shared<Flight>();
    flight->onArrive = std::move(onArrive);
    flight->onDone = std::move(onDone);
    if (!k) {
        Log::warning("reward fly has no kind \"" + std::string(name) + "\"; nothing flies");
    } else if (!k->targetRect()) {
        Log::warning("reward fly kind \"" + k->name + "\" has no target; nothing flies");
    } else if (!gameObject().activeInHierarchy() || !gameObject().rectTransform()) {
        Log::warning("reward fly on \"" + gameObject().name() + "\" is not an active UI object; nothing flies");
    } else {
        Vec3 start = toLocal(worldFrom);
        // The copies to fly are taken first, so the flight knows its size before any lands.
        std::vector<GameObject*> copies;
        for (int i = 0; i < count; ++i) {
            // Null means the pool is full and all of it is busy, so the flight is cut short: with
            // poolSize 20 and 15 in the air, a call for 10 flies 5.
            GameObject* c = acquire(*k);
            if (!c) break;
            // Activated at once, since acquire picks inactive copies and would otherwise return
            // this same one on the next pass.
            c->setActive(true);
            copies.push_back(c);
        }
        flown = static_cast<int>(copies.size());
        flight->remaining = flown;
        for (int i = 0; i < flown; ++i) launch(*copies[i], *k, i, start, flight);
    }
    // Covers a failed check, a full pool and a count of zero or less. When something does fly,
    // land makes this call instead.
    if (flown == 0 && flight->onDone) flight->onDone();
    return flown;
}

// Returns an inactive copy, reused or new, or null. Dead references are erased first, so they
// don't use up poolSize and the loop below can dereference each entry.
GameObject* RewardFly::acquire(Kind& k) {
    k.pool.erase(std::remove_if(k.pool.begin(), k.pool.end(), [](const Ref<GameObject>& r) { return !r; }),
                 k.pool.end());
    for (auto& r : k.pool)
        if (!r->activeSelf()) return r.get();
    if (static_cast<int>(k.pool.size()) >= poolSize) return nullptr;
    GameObject& o = gameObject().addChild(k.name + "_" + std::to_string(k.pool.size()), TransformKind::Rect);
    RectTransform& rt = o.rect();
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With a centred pivot, the local position set during flight is the middle of the picture.
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta(k.size);
    auto& img = o.add<Image>(k.sprite);
    // A flying picture must not take pointer hits meant for the UI under it.
    img.setRaycastTarget(false);
    img.setPreserveAspect(true);
    o.setActive(false);
    k.pool.emplace_back(&o);
    return &o;
}

void RewardFly::launch(GameObject& copy, Kind& k, int index, Vec3 start, const std::shared_ptr<Flight>& flight) {
    Transform& t = copy.transform();
    copy.setAsLastSibling();
    // A reused copy may still have tweens from its last trip, which would fight the pose set
    // below.
    tween::kill(copy);
    t.setLocalPosition(start);
    t.setLocalScale(0.0f);
    t.setLocalEulerAngles({0, 0, 0});

    // The callbacks run in later frames, when this component, the copy or the Kind's storage may
    // be gone or moved. They therefore hold Refs and the kind's name, and look everything up
    // again.
    Ref<RewardFly> self(this);
    Ref<GameObject> ref(copy);
    std::string kindName = k.name;
    Motion m = motion;
    // Jump and Fly wait for the pop-in, then their turn: with the defaults, index 3 leaves after
    // 0.175 + 0.15 = 0.325 s. Explode calls flyIn only when its burst is over, so there the delay
    // is just index * stagger.
    float depart = (m == Motion::Explode ? 0.0f : burstTime * 0.5f) + index * stagger;

    auto flyIn = [self, ref, kindName, index, flight, m, depart] {
        RewardFly* f = self.get();
        GameObject* o = ref.get();
        if (!f || !o) return;
        // Written by onStart and read by the update callback, hence shared. It can't be filled
        // here, because the trip starts from wherever the copy is once the delay has passed.
        auto from = std::make_shared<Vec3>();
        float power = f->jumpPower, shrink = f->landScale;
        tween::value(*o, 0, 1, f->flightTime,
                     [self, ref, kindName, from, m, power, shrink](float e) {
                         RewardFly* f2 = self.get();
                         GameObject* o2 = ref.get();
                         if (!f2 || !o2) return;
                         Vec3 to = *from;
                         if (Kind* k2 = f2->kind(kindName); k2 && k2->targetRect())
                             to = f2->toLocal(centreOf(*k2->targetRect()));
                         Vec3 p = Vec3::lerp(*from, to, e);
                         // The parabola 4e(1-e) is 0 at both ends and 1 halfway, so a jumpPower of
                         // 220 adds 165 at e = 0.25 and 220 at e = 0.5. Jump uses linear easing to
                         // keep the hop symmetrical in time.
                         if (m == Motion::Jump) p.y += power * 4 * e * (1 - e);
                         o2->transform().setLocalPosition(p);
                         o2->transform().setLocalScale(lerp(1.0f, shrink, e));
                     })
            .setDelay(m == Motion::Explode ? index * f->stagger : depart)
            .setEase(m == Motion::Jump ? Ease::Linear : Ease::InQuad)
            .onStart([ref, from] {
                if (GameObject* o2 = ref.get()) *from = o2->transform().localPosition();
            })
            .onComplete([self, ref, kindName, index, flight] {
                RewardFly* f2 = self.get();
                GameObject* o2 = ref.get();
                if (!f2 || !o2) return;
                if (Kind* k2 = f2->kind(kindName)) f2->land(*o2, *k2, index, flight);
            });
    };

    if (m == Motion::Explode) {
        float angle = Random::range(0.0f, 360.0f) * kDeg2Rad;
        // The lower bound keeps copies off the start point itself: a spread of 190 gives radii
        // from 66.5 to 190.
        float radius = spread * Random::range(0.35f, 1.0f);
        Vec3 burst = start + Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
        tween::moveLocal(t, burst, burstTime).setEase(Ease::OutCubic);
        // Move and scale last equally long, so flyIn, hooked to the scale, starts as the burst
        // ends.
        tween::scale(t, 1.0f, burstTime).setEase(Ease::OutBack).onComplete(flyIn);
    } else {
        tween::scale(t, 1.0f, burstTime * 0.5f).setEase(Ease::OutBack);
        flyIn();
    }
}

void RewardFly::land(GameObject& copy, Kind& k, int index, const std::shared_ptr<Flight>& flight) {
    // Freed before the callbacks run, so a flight started from onArrive or onDone can reuse this
    // copy.
    copy.setActive(false);
    if (RectTransform* target = k.targetRect()) {
        // Landings come faster than one punch lasts: the previous punch is finished first
        // so the target always settles back on its own scale.
        std::string id = "reward_fly_punch_" + std::to_string(reinterpret_cast<uintptr_t>(target));
        // The id is built from the target, so landings of different kinds on one counter share a
        // punch, while other targets are left alone.
        Engine::get().tweens().killById(id, true);
        tween::punchScale(*target, punch, 0.25f, 6).setId(id);
    }
    // The callbacks come last because they may add kinds, after which `k` could dangle.
    if (flight->onArrive) flight->onArrive(index);
    if (--flight->remaining == 0 && flight->onDone) flight->onDone();
}

// Also counts copies that are still bursting or waiting for their departure, since they are active
// from the moment fly takes them.
int RewardFly::inFlight(std::string_view name) const {
    const Kind* k = kind(name);
    if (!k) return 0;
    int n = 0;
    for (auto& r : k->pool)
        if (r && r->activeSelf()) ++n;
    return n;
}

int RewardFly::inFlight() const {
    int n = 0;
    for (auto& k : kinds_) n += inFlight(k.name);
    return n;
}

// Dead references stay in the pool until the next acquire, so only live ones are counted.
int RewardFly::pooled(std::string_view name) const {
    const Kind* k = kind(name);
    if (!k) return 0;
    return static_cast<int>(std::count_if(k->pool.begin(), k->pool.end(), [](const Ref<GameObject>& r) { return r.alive(); }));
}

}  // namespace eng
