// Shared fixture for the physics tests: an engine with an empty scene, helpers to place
// colliders, and a component that writes every trigger call it gets to a log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// Logs "<own object> enter <other object>" and "... exit ...". An optional hook runs after
// logging, so a test can make a handler do something nasty.
struct Recorder : eng::Component {
    std::vector<std::string>* log;
    std::function<void(Recorder&, eng::Collider&, bool enter)> hook;

    explicit Recorder(std::vector<std::string>* l) : log(l) { live().insert(this); }
    ~Recorder() override { live().erase(this); }

    static std::set<const Recorder*>& live() {
        static std::set<const Recorder*> s;
        return s;
    }

    void onTriggerEnter(eng::Collider& other) override { record(other, true); }
    void onTriggerExit(eng::Collider& other) override { record(other, false); }

    void record(eng::Collider& other, bool enter) {
        EXPECT_TRUE(live().count(this)) << "trigger call into a freed component";
        EXPECT_FALSE(life().destroyed) << "trigger call into a destroyed component";
        log->push_back(gameObject().name() + (enter ? " enter " : " exit ") + other.gameObject().name());
        if (hook) hook(*this, other, enter);
    }
};

class PhysicsTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::SceneManager::registerScene("physics", [](eng::Scene&) {});
        eng::SceneManager::registerScene("physics-other", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("physics");
    }

    eng::Scene& scene() { return *engine.scenes().activeScene(); }
    eng::PhysicsWorld& world() { return eng::PhysicsWorld::get(); }

    eng::GameObject& object(const std::string& name, eng::Vec2 pos, eng::GameObject* parent = nullptr) {
        eng::GameObject& o = parent ? parent->addChild(name) : scene().create(name);
        o.transform().setLocalPosition({pos, 0});
        return o;
    }
    // A circle trigger; a dynamic one gets a Rigidbody2D.
    eng::CircleCollider2D& circle(const std::string& name, eng::Vec2 pos, float r, bool dynamic = false,
                                  eng::GameObject* parent = nullptr) {
        eng::GameObject& o = object(name, pos, parent);
        if (dynamic) o.add<eng::Rigidbody2D>();
        auto& c = o.add<eng::CircleCollider2D>();
        c.setRadius(r);
        return c;
    }
    eng::BoxCollider2D& box(const std::string& name, eng::Vec2 pos, eng::Vec2 size, bool dynamic = false) {
        eng::GameObject& o = object(name, pos);
        if (dynamic) o.add<eng::Rigidbody2D>();
        auto& c = o.add<eng::BoxCollider2D>();
        c.setSize(size);
        return c;
    }
    Recorder& record(eng::Collider& c) { return c.gameObject().add<Recorder>(&log); }
    static void moveTo(eng::Collider& c, eng::Vec2 p) { c.transform().setLocalPosition({p, 0}); }

    // The log since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    // The log outlives the engine: tearing the scene down still reports exits into it.
    std::vector<std::string> log;
    eng::Engine engine;
};

using Lines = std::vector<std::string>;

// The log holds exactly the expected lines in any order, and every "a exit b" comes after
// its "a enter b".
inline void expectOnceEachInOrder(const Lines& actual, Lines expected) {
    Lines sorted = actual;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    for (size_t i = 0; i < actual.size(); ++i) {
        auto at = actual[i].find(" exit ");
        if (at == std::string::npos) continue;
        std::string enter = actual[i].substr(0, at) + " enter " + actual[i].substr(at + 6);
        auto it = std::find(actual.begin(), actual.end(), enter);
        EXPECT_TRUE(it != actual.end() && it - actual.begin() < static_cast<long>(i))
            << "\"" << actual[i] << "\" without an earlier \"" << enter << "\"";
    }
}

}  // namespace physics_test
