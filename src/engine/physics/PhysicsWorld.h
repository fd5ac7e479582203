// The physics world: trigger contacts and shape queries for every enabled collider.
//
// Sections: getting the world; the per-frame step; queries; bookkeeping used by
// Collider and Rigidbody2D.
//
// Quick start:
//   auto& pen = scene.create("pen");
//   pen.add<eng::Rigidbody2D>();                       // pen is dynamic
//   pen.add<eng::CircleCollider2D>().setRadius(20);
//   auto& dot = scene.create("paintingColliders");    // a static coverage point
//   dot.add<eng::CircleCollider2D>().setRadius(8);
//   // components on both objects now get onTriggerEnter/Exit as the pen moves.
//   eng::PhysicsWorld::get().overlapPoint({0, 0}, "polygonCollider");
//
// The world is created on first use (the first enabled collider, or get()) and runs in the
// engine's Physics phase, after late update. Each frame it:
//   1. refreshes the world shapes of moved colliders; when a static collider was added,
//      removed, enabled, disabled, moved or resized, it rebuilds the broad-phase grid;
//   2. tests each dynamic collider against the static ones the grid returns, and against
//      the other dynamic ones directly (static pairs are never tested);
//   3. reports exit for pairs that stopped touching, then enter for new pairs.
// While the time scale is 0 (the game is paused) the step rests: no new contacts and no
// exits from moving apart, until time runs again.
// Handlers run after all pairs are found, so a handler may move, disable or destroy
// anything; every later call re-checks that its objects are still alive.
//
// Rules worth knowing:
//   - Enter and exit come once per pair, in that order, to the components of both objects
//     (disabled components too, so a handler can switch its own component back on).
//   - Disabling a collider, deactivating its object or destroying it (when the destruction
//     takes effect, at the end of the frame) reports exit at that moment, to the other side
//     and, unless the object is being destroyed, to its own.
//     Inside a handler the exit waits until the current call has reached both sides.
//   - An object being destroyed (destroy() requested on it or a parent) gets no more trigger
//     calls, and a new pair that involves it is not reported. Unloading a scene reports the
//     exits of its colliders while every object is still there.
//   - Re-parenting a collider under or away from a Rigidbody2D counts once the collider or
//     the body is next enabled.
//   - Queries see only enabled colliders on active objects, triggers included, where they
//     are now (a query first catches up with objects moved this frame). 2D queries
//     skip 3D boxes; raycast3D sees only 3D boxes; the pointer raycaster sees both.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BroadPhaseGrid.h"

namespace eng {

class Collider;
class Engine;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;
    Vec2 normal;
    explicit operator bool() const { return collider != nullptr; }
};

struct RaycastHit3D {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
    Vec3 normal;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // ---- getting the world ----
    // The running engine's world, created and hooked into the Physics phase on first use.
    static PhysicsWorld& get();
    // The world if there is one (nothing is created).
    static PhysicsWorld* current();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- the per-frame step (the engine calls it; tests may too) ----
    void step();

    // ---- queries ----
    // 2D colliders containing p, oldest registration first; an empty tag matches any.
    std::vector<Collider*> overlapPoint(Vec2 p, std::string_view tag = {});
    // 2D colliders touching the circle.
    std::vector<Collider*> overlapCircle(Vec2 centre, float radius, std::string_view tag = {});
    // The nearest 2D collider along the ray (dir need not be unit length). A ray that
    // starts inside a collider hits it at distance 0.
    RaycastHit2D raycast(Vec2 origin, Vec2 dir, float maxDist = kInfinity, std::string_view tag = {});
    // The nearest 3D box along the ray.
    RaycastHit3D raycast3D(Vec3 origin, Vec3 dir, float maxDist = kInfinity, std::string_view tag = {});
    // The point of the collider nearest p (p itself when inside).
    static Vec2 closestPoint(const Collider& c, Vec2 p);
    // The object of the topmost collider under a design-space point. Without sorting orders
    // here, "topmost" is the nearest to the camera (smallest world z; a 3D box counts from
    // its front face), and among equals the collider registered last.
    GameObject* topmostAt(Vec2 p);
    // topmostAt as a function for the UI event system's world raycasts. It looks the world
    // up on each call, so it stays safe across engine restarts.
    static std::function<GameObject*(Vec2)> pointerRaycaster();

    // ---- introspection for tests and tuning ----
    size_t staticCount() const { return statics_.size(); }
    size_t dynamicCount() const { return dynamics_.size(); }
    size_t pairCount() const { return pairs_.size(); }
    int gridRebuilds() const { return gridRebuilds_; }
    const BroadPhaseGrid& grid() const { return grid_; }

    // ---- bookkeeping used by Collider and Rigidbody2D ----
    void add(Collider& c);
    // Takes the collider out; reports exit for its pairs when `reportExits`.
    void remove(Collider& c, bool reportExits);
    // Re-reads whether the collider is dynamic (flag or body).
    void reclassify(Collider& c, const Rigidbody2D* leaving = nullptr);
    // Re-reads every collider at or below obj, ignoring the body `leaving`.
    void reclassify(GameObject& obj, const Rigidbody2D* leaving);

private:
    explicit PhysicsWorld(Engine& engine);

    struct Pair {
        Ref<Collider> a, b;
        uint64_t seenFrame = 0;
        bool entered = false;  // enter was sent (or skipped for an object being destroyed)
    };
    struct Exit {
        Ref<Collider> a, b;
    };

    void link(Collider& c, bool dynamic);
    void unlink(Collider& c);
    void sync();
    void consider(Collider& a, Collider& b);
    bool eligible(const Collider& a, const Collider& b) const;
    void dropPair(Pair& p);
    void dispatchEnter(uint64_t key);
    void drainExits();
    void deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);
    template <class Fn>
    void forCandidates(const Rect& area, Fn&& fn);
    static void sortByRegistration(std::vector<Collider*>& v);

    static inline PhysicsWorld* instance_ = nullptr;
    Engine* engine_;
    int hook_ = 0;

    std::vector<Collider*> statics_, dynamics_;
    BroadPhaseGrid grid_;
    std::vector<Rect> gridBoxes_;
    std::vector<uint32_t> gridSerials_;
    bool gridDirty_ = true;
    int gridRebuilds_ = 0;
    uint64_t enableSerial_ = 0;

    std::unordered_map<uint64_t, Pair> pairs_;
    uint64_t frame_ = 0;
    std::vector<uint64_t> enters_;
    std::vector<uint64_t> stale_;
    std::vector<Exit> exitQueue_;
    size_t exitHead_ = 0;
    bool dispatching_ = false;
};

}  // namespace eng
