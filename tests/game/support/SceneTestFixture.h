// The game's whole engine stack, headless: scenes from the content, pointer input that a
// test injects like a finger, and a UI event system. Pointer helpers press on objects by
// their on-screen position.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/gameplay/PlayedLevel.h"

namespace testsupport {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : render(nullptr, nullptr) {}
    void SetUp() override {
        eng::Prefs::install(nullptr);
        eng::Vibrator::reset();
        game::GameManager::resetStatics();
        game::PlayedLevel::forget();
        // The process's one random stream starts over at the engine's own first seed, so a
        // test plays the same alone or after others that drew from it.
        eng::Random::seed(12345);
        eng::AudioDevice::init(true);
        eng::AudioDevice::hookInto(engine);
        eng::PhysicsWorld::get();
        events.addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());
        content::registerAll();
        engine.scenes().onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    }
    void TearDown() override { eng::AudioDevice::shutdown(); }

    void load(const std::string& scene) { engine.scenes().loadSceneNow(scene); }
    void run(float seconds) { engine.runFor(seconds); }
    void frames(int n) { for (int i = 0; i < n; ++i) engine.step(); }
    std::string active() const { return const_cast<eng::Engine&>(engine).scenes().activeSceneName(); }
    eng::GameObject* find(const std::string& name) { return engine.scenes().find(name); }
    eng::Scene& scene() { return *engine.scenes().activeScene(); }

    // The design-space centre of an object (UI rect or world object).
    eng::Vec2 centreOf(eng::GameObject& obj) {
        if (auto* rt = obj.rectTransform()) {
            eng::Vec3 c[4];
            rt->worldCorners(c);
            return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        }
        return obj.transform().position().xy();
    }
    void press(eng::Vec2 p, int id = 0) { input.injectPointer(id, eng::PointerPhase::Down, p); engine.step(); }
    void release(eng::Vec2 p, int id = 0) { input.injectPointer(id, eng::PointerPhase::Up, p); engine.step(); }
    void tap(eng::Vec2 p) { press(p); release(p); }
    void tap(eng::GameObject& obj) { tap(centreOf(obj)); }
    bool tapNamed(const std::string& name) {
        eng::GameObject* o = find(name);
        if (!o) return false;
        tap(*o);
        return true;
    }

    eng::Engine engine;
    eng::Input input;
    eng::EventSystem events;
    eng::RenderSystem render;
    std::vector<std::string> loaded;
};

}  // namespace testsupport
