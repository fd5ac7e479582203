/*
 * Tracks which colliders touch and tells their objects when contact starts and ends. Colliders
 * enter a static or a dynamic list through add; sync refreshes their shapes and rebuilds the grid
 * over the static ones when needed. step finds touching pairs and stamps each with the frame
 * number, so a pair with an old stamp has ended. Within a step, handlers run only after this
 * search, because they may change the lists and pairs. Exits pass through a queue that drainExits
 * empties, also when a collider is removed between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// The smaller id goes into the upper half, so both argument orders give one key: ids 7 and 3 make
// (3 << 32) | 7 either way.
uint64_t pairKey(const Collider& a, const Collider& b) {
    uint64_t x = a.id(), y = b.id();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

bool involves(uint64_t key, uint32_t id) { return (key >> 32) == id || (key & 0xffffffffu) == id; }

// Being destroyed: destroy() was requested on the object or a parent. Such objects get no
// more trigger calls; they are gone at the end of the frame.
bool beingDestroyed(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (o->destroyRequested()) return true;
    return false;
}

bool tagMatches(const Collider& c, std::string_view tag) { return tag.empty() || c.tag() == tag; }

bool finiteVec(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// ---- getting the world ----

PhysicsWorld* PhysicsWorld::current() {
    // A world that belongs to an engine other than the running one counts as absent.
    return instance_ && instance_->engine_ == Engine::current() ? instance_ : nullptr;
}

PhysicsWorld& PhysicsWorld::get() {
    if (PhysicsWorld* w = current()) return *w;
    Engine& e = Engine::get();
    // The engine's hook owns the world, so it lives exactly as long as the engine's hooks:
    // past the scenes' teardown (colliders still report their exits), then it goes.
    std::shared_ptr<PhysicsWorld> w(new PhysicsWorld(e));
    instance_ = w.get();
    w->hook_ = e.addHook(Phase::Physics, [w] { w->step(); });
    return *instance_;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders can outlive the world. With the back pointer cut, their onDisable and destructor
    // find null and do not call into it.
    for (auto* list : {&statics_, &dynamics_})
        for (Collider* c : *list) {
            c->world_ = nullptr;
            c->slot_ = -1;
            c->pairCount_ = 0;
        }
    // Another world may have taken over instance_ by now, and this one's end must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

// ---- bookkeeping ----

void PhysicsWorld::link(Collider& c, bool dynamic) {
    auto& list = dynamic ? dynamics_ : statics_;
    c.slot_ = static_cast<int>(list.size());
    c.inDynamicList_ = dynamic;
    list.push_back(&c);
    // The grid reports positions in statics_, so a change to that list makes its indices stale
    // until the next sync.
    if (!dynamic) gridDirty_ = true;
}

void PhysicsWorld::unlink(Collider& c) {
    auto& list = c.inDynamicList_ ? dynamics_ : statics_;
    int slot = c.slot_;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &c) return;
    // The last entry fills the gap, so removal takes constant time but does not keep the order:
    // removing slot 0 of three moves entry 2 there.
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    // Must come after the move: if c was the last entry itself, its slot has just been written
    // again.
    c.slot_ = -1;
    if (!c.inDynamicList_) gridDirty_ = true;
}

void PhysicsWorld::add(Collider& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    // Enabling again draws a new number, so the collider then counts as the newest when ties are
    // broken.
    c.enableSerial_ = ++enableSerial_;
    c.body_ = Rigidbody2D::findFor(c.gameObject());
    link(c, c.dynamicFlag_ || c.body_);
}

// Either side may be gone already, hence the checks. The counts let remove skip the pair scan for
// a collider that touches nothing.
void PhysicsWorld::dropPair(Pair& p) {
    if (Collider* a = p.a.get()) --a->pairCount_;
    if (Collider* b = p.b.get()) --b->pairCount_;
}

void PhysicsWorld::remove(Collider& c, bool reportExits) {
    if (c.world_ != this) return;
    unlink(c);
    // Cleared before exits go out, so a handler that disables this collider again finds nothing to
    // do.
    c.world_ = nullptr;
    if (c.pairCount_ > 0) {
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (!involves(it->first, c.id())) {
                ++it;
                continue;
            }
            // Only a pair whose enter was announced owes an exit; one still waiting for its turn
            // disappears silently.
            if (reportExits && it->second.entered) exitQueue_.push_back({it->second.a, it->second.b});
            dropPair(it->second);
            it = pairs_.erase(it);
        }
        c.pairCount_ = 0;
    }
    // Outside the step the exits go out now; inside it, the dispatch loop sends them once
    // the current call has reached both sides.
    if (reportExits && !dispatching_ && exitHead_ < exitQueue_.size()) {
        // While the flag is set, removals made by handlers only append to the queue, and the loop
        // already running delivers them.
        dispatching_ = true;
        drainExits();
        dispatching_ = false;
    }
}

void PhysicsWorld::reclassify(Collider& c, const Rigidbody2D* leaving) {
    if (c.world_ != this) return;
    // Refreshed even if the collider stays in its list, because eligible compares bodies.
    c.body_ = Rigidbody2D::findFor(c.gameObject(), leaving);
    bool dynamic = c.dynamicFlag_ || c.body_;
    if (dynamic == c.inDynamicList_) return;
    // Existing pairs are kept. If both sides are now static, the search no longer visits them, and
    // the next step that runs ends the pair.
    unlink(c);
    link(c, dynamic);
}

void PhysicsWorld::reclassify(GameObject& obj, const Rigidbody2D* leaving) {
    std::vector<Collider*> found;
    obj.getAllInChildren<Collider>(found, true);
    for (Collider* c : found) reclassify(*c, leaving);
}

// ---- the step ----

void PhysicsWorld::sync() {
    bool dirty = gridDirty_ || gridSerials_.size() != statics_.size();
    // The loop goes on after dirty is set, since the searches that follow read shape_ directly and
    // need each one current.
    for (size_t i = 0; i < statics_.size(); ++i) {
        Collider* c = statics_[i];
        c->syncShape();
        // Testing dirty first also guards the index: when the two sizes differ it is already true,
        // so gridSerials_ is not read past its end.
        if (!dirty && gridSerials_[i] != c->shapeSerial_) dirty = true;
    }
    for (Collider* c : dynamics_) c->syncShape();
    if (!dirty) return;
    gridBoxes_.resize(statics_.size());
    gridSerials_.resize(statics_.size());
    for (size_t i = 0; i < statics_.size(); ++i) {
        gridBoxes_[i] = statics_[i]->shape_.aabb;
        gridSerials_[i] = statics_[i]->shapeSerial_;
    }
    grid_.build(gridBoxes_);
    gridDirty_ = false;
    ++gridRebuilds_;
}

bool PhysicsWorld::eligible(const Collider& a, const Collider& b) const {
    if (a.is3D() != b.is3D()) return false;
    if (!a.trigger_ && !b.trigger_) return false;
    if (&a.gameObject() == &b.gameObject()) return false;
    // The null check matters: two colliders without a body both hold null, yet they do not belong
    // together and may pair.
    return !(a.body_ && a.body_ == b.body_);  // parts of one body never touch each other
}

void PhysicsWorld::consider(Collider& a, Collider& b) {
    if (!eligible(a, b)) return;
    // The casts rely on eligible having matched is3D on both sides.
    bool touching = a.is3D() ? static_cast<const BoxCollider&>(a).worldBox().overlaps(
                                   static_cast<const BoxCollider&>(b).worldBox())
                             : a.shape_.overlaps(b.shape_);
    if (!touching) return;
    auto [it, inserted] = pairs_.try_emplace(pairKey(a, b));
    // Known pairs are stamped too, which is what keeps a lasting contact from being taken for an
    // ended one.
    it->second.seenFrame = frame_;
    if (!inserted) return;
    it->second.a = Ref<Collider>(&a);
    it->second.b = Ref<Collider>(&b);
    ++a.pairCount_;
    ++b.pairCount_;
    // Only the key is queued. The pair stays unentered until dispatchEnter, which may find that it
    // has ended meanwhile.
    enters_.push_back(it->first);
}

void PhysicsWorld::step() {
    if (dispatching_) {
        Log::warning("physics step requested from inside a trigger handler; ignored");
        return;
    }
    // Contacts rest while the game is paused, like the rest of the simulation; they are
    // brought up to date on the first frame after it resumes.
    if (Time::timeScale() <= 0) return;
    ++frame_;
    sync();

    // Find the pairs touching now. No game code runs in this part.
    enters_.clear();
    for (size_t i = 0; i < dynamics_.size(); ++i) {
        Collider& d = *dynamics_[i];
        grid_.query(d.shape_.aabb, [&](uint32_t s) { consider(d, *statics_[s]); });
        // Starting at i + 1 considers each dynamic pair once. Static colliders are never tested
        // against each other.
        for (size_t j = i + 1; j < dynamics_.size(); ++j)
            if (d.shape_.aabb.overlaps(dynamics_[j]->shape_.aabb)) consider(d, *dynamics_[j]);
    }
    // Keys are collected first, because erasing during the walk would invalidate the iterator in
    // use.
    stale_.clear();
    for (auto& [key, pair] : pairs_)
        if (pair.seenFrame != frame_) stale_.push_back(key);
    std::sort(stale_.begin(), stale_.end());  // a repeatable order, whatever the hashing
    for (uint64_t key : stale_) {
        auto it = pairs_.find(key);
        if (it->second.entered) exitQueue_.push_back({it->second.a, it->second.b});
        dropPair(it->second);
        pairs_.erase(it);
    }

    // Now the handlers.
    dispatching_ = true;
    // Ends go out before beginnings, so an object that jumps from one area to another leaves the
    // first before it enters the second.
    drainExits();
    for (size_t i = 0; i < enters_.size(); ++i) {
        dispatchEnter(enters_[i]);
        // Draining after each enter delivers an exit caused by a handler before the next pair is
        // announced.
        drainExits();
    }
    dispatching_ = false;
    enters_.clear();
}

void PhysicsWorld::dispatchEnter(uint64_t key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || it->second.entered) return;  // ended before its turn
    Pair& p = it->second;
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b || a->world_ != this || b->world_ != this) return;
    if (beingDestroyed(a->gameObject()) || beingDestroyed(b->gameObject())) return;
    // Marked before any handler runs: a handler may end the pair, and its exit must then
    // reach both sides after this enter has.
    p.entered = true;
    // Copies are needed because a handler may erase the pair, which would leave p dangling before
    // the second delivery.
    Ref<Collider> ra = p.a, rb = p.b;
    deliver(ra, rb, true);
    deliver(rb, ra, true);
}

void PhysicsWorld::drainExits() {
    while (exitHead_ < exitQueue_.size()) {
        // Taken out, with the head advanced, before delivery: handlers may append exits, and a
        // growing vector would invalidate a reference into it.
        Exit e = std::move(exitQueue_[exitHead_++]);
        deliver(e.a, e.b, false);
        deliver(e.b, e.a, false);
    }
    exitQueue_.clear();
    exitHead_ = 0;
}

void PhysicsWorld::deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    Collider* s = self.get();
    if (!s || !other) return;
    GameObject& obj = s->gameObject();
    if (beingDestroyed(obj)) return;
    // Take the list first: handlers may add or remove components while we call them.
    std::vector<Ref<Component>> targets;
    targets.reserve(obj.components().size());
    for (auto& c : obj.components())
        if (!c->life().destroyed) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        // Looked up again for each component, since the previous handler may have destroyed the
        // other collider.
        Collider* o = other.get();
        if (!o) return;
        if (!c || c->life().destroyed) continue;
        if (enter)
            c->onTriggerEnter(*o);
        else
            c->onTriggerExit(*o);
    }
}

// ---- queries ----

void PhysicsWorld::sortByRegistration(std::vector<Collider*>& v) {
    // Makes results follow the order of enabling instead of the order of grid cells and list
    // slots.
    std::sort(v.begin(), v.end(), [](Collider* a, Collider* b) { return a->enableSerial_ < b->enableSerial_; });
}

// Calls fn for each collider whose bounds meet the area, static ones through the grid. Bounds are
// only a first filter, so callers still test the exact shape.
template <class Fn>
void PhysicsWorld::forCandidates(const Rect& area, Fn&& fn) {
    sync();
    grid_.query(area, [&](uint32_t s) { fn(*statics_[s]); });
    for (Collider* d : dynamics_)
        if (d->shape_.aabb.overlaps(area)) fn(*d);
}

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 p, std::string_view tag) {
    std::vector<Collider*> out;
    if (!finiteVec(p)) return out;
    forCandidates({p.x, p.y, 0, 0}, [&](Collider& c) {
        // 3D boxes must be ruled out before shape_ is tested, as they fill in only its rectangle
        // and z.
        if (!c.is3D() && tagMatches(c, tag) && c.shape_.contains(p)) out.push_back(&c);
    });
    sortByRegistration(out);
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, std::string_view tag) {
    std::vector<Collider*> out;
    // The negated comparison turns away a NaN radius along with negative ones.
    if (!finiteVec(centre) || !(radius >= 0)) return out;
    forCandidates({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, [&](Collider& c) {
        if (!c.is3D() && tagMatches(c, tag) && c.shape_.overlapsCircle(centre, radius)) out.push_back(&c);
    });
    sortByRegistration(out);
    return out;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 dir, float maxDist, std::string_view tag) {
    RaycastHit2D hit;
    Vec2 d = dir.normalized();
    if (!finiteVec(origin) || !finiteVec(dir) || d.lengthSq() == 0 || !(maxDist >= 0)) {
        Log::warning("raycast: needs a finite origin, a non-zero direction and a distance of 0 or more");
        return hit;
    }
    sync();
    // Walk only as far as anything static can be, so an endless ray still has a box.
    float reach = maxDist;
    // The farthest corner of the grid's extent bounds the static hits: from (0, 0), an extent
    // between (3, 4) and (6, 8) gives a reach of 10.
    if (std::isinf(reach)) {
        const Rect& e = grid_.extent();
        reach = 0;
        for (Vec2 corner : {e.min(), e.max(), Vec2{e.x, e.y + e.h}, Vec2{e.x + e.w, e.y}})
            reach = std::max(reach, Vec2::distance(origin, corner));
    }
    Vec2 end = origin + d * reach;
    Rect area{std::min(origin.x, end.x), std::min(origin.y, end.y), std::fabs(end.x - origin.x),
              std::fabs(end.y - origin.y)};
    float best = kInfinity;
    auto test = [&](Collider& c) {
        if (c.is3D() || !tagMatches(c, tag)) return;
        float t;
        Vec2 n;
        if (!c.shape_.raycast(origin, d, maxDist, t, n)) return;
        // Nearest wins; on a tie, the collider registered last (as for picking).
        if (t < best || (t == best && hit.collider && c.enableSerial_ > hit.collider->enableSerial_)) {
            best = t;
            hit = {&c, origin + d * t, t, n};
        }
    };
    grid_.query(area, [&](uint32_t s) { test(*statics_[s]); });
    // Dynamic colliders may lie beyond the grid's extent, so they are tested against maxDist
    // itself and not against the shortened area.
    for (Collider* c : dynamics_) test(*c);
    return hit;
}

RaycastHit3D PhysicsWorld::raycast3D(Vec3 origin, Vec3 dir, float maxDist, std::string_view tag) {
    RaycastHit3D hit;
    Vec3 d = dir.normalized();
    bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z) &&
                  std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z);
    if (!finite || d.length() == 0 || !(maxDist >= 0)) {
        Log::warning("raycast3D: needs a finite origin, a non-zero direction and a distance of 0 or more");
        return hit;
    }
    // No sync call is needed here, because worldBox refreshes each box as it is read.
    float best = kInfinity;
    // 3D boxes are few (markers, a pen, hub props), so a straight walk is enough.
    for (auto* list : {&statics_, &dynamics_})
        for (Collider* c : *list) {
            if (!c->is3D() || !tagMatches(*c, tag)) continue;
            float t;
            Vec3 n;
            if (!static_cast<BoxCollider*>(c)->worldBox().raycast(origin, d, maxDist, t, n)) continue;
            if (t < best || (t == best && hit.collider && c->enableSerial_ > hit.collider->enableSerial_)) {
                best = t;
                hit = {c, origin + d * t, t, n};
            }
        }
    return hit;
}

Vec2 PhysicsWorld::closestPoint(const Collider& c, Vec2 p) { return c.closestPoint(p); }

// Picks the object with the smallest z at p. A 3D box competes with the z where the line first
// meets it, a 2D shape with its one stored z; of 2 and 5 the 2 wins, and equal values go to the
// collider enabled last.
GameObject* PhysicsWorld::topmostAt(Vec2 p) {
    if (!finiteVec(p)) return nullptr;
    Collider* best = nullptr;
    float bestZ = 0;
    forCandidates({p.x, p.y, 0, 0}, [&](Collider& c) {
        float z;
        if (c.is3D()) {
            if (!static_cast<BoxCollider&>(c).worldBox().hitsLineAlongZ(p, z)) return;
        } else {
            if (!c.shape_.contains(p)) return;
            z = c.shape_.z;
        }
        if (!best || z < bestZ || (z == bestZ && c.enableSerial_ > best->enableSerial_)) {
            best = &c;
            bestZ = z;
        }
    });
    return best ? &best->gameObject() : nullptr;
}

std::function<GameObject*(Vec2)> PhysicsWorld::pointerRaycaster() {
    // Captures nothing and looks the world up on each call, so the function can be kept after a
    // world is gone and then returns null.
    return [](Vec2 p) -> GameObject* {
        PhysicsWorld* w = current();
        return w ? w->topmostAt(p) : nullptr;
    };
}

}  // namespace eng
