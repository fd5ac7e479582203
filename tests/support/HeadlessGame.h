// The game's whole engine stack, headless, as the game program runs it: scenes from the
// content, the audio device (silent), physics with its pointer raycaster, pointer input
// that a test injects like a finger, and the UI event system. Nothing is drawn unless
// pictures are asked for (to keep screenshots).
//
// HeadlessGame is the stack itself, for a test that builds one in its body;
// HeadlessGameTest is the same stack as a fixture, started before each test and stopped
// after it. Pointer helpers press on objects by their on-screen position.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/gameplay/PlayedLevel.h"

namespace testsupport {

// Class-level state back to a new player's: an in-memory saved game, no vibration, the
// game manager's statics, no level being played, nothing sent to analytics and the random
// stream back at its first seed.
inline void freshGameState() {
    eng::Prefs::install(nullptr);
    eng::Vibrator::reset();
    game::GameManager::resetStatics();
    game::PlayedLevel::forget();
    game::FirebaseInitialize::clearRecorded();
    // The process's one random stream starts over at the engine's own first seed, so a test
    // plays the same alone or after others that drew from it.
    eng::Random::seed(12345);
}

enum class Pictures { None, Drawn };

class HeadlessGame {
    // Declared first: the render system below draws from it.
    std::unique_ptr<eng::AtlasCache> atlas_;

public:
    explicit HeadlessGame(Pictures pictures = Pictures::None)
        : atlas_(pictures == Pictures::Drawn ? eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE) : nullptr),
          render(nullptr, atlas_.get()) {}
    ~HeadlessGame() { stop(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A new player's state, the audio device hooked into the frame, the content registered.
    void start() {
        freshGameState();
        eng::AudioDevice::init(true);
        eng::AudioDevice::hookInto(engine);
        eng::PhysicsWorld::get();
        events.addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());
        content::registerAll();
        engine.scenes().onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
        started_ = true;
    }
    // Every scene unloaded while the audio device is still there, then the device closed.
    void stop() {
        if (!started_) return;
        started_ = false;
        engine.scenes().unloadAll();
        eng::AudioDevice::shutdown();
    }
    // A second start within one test: no scene left, and a new player's state.
    void restart() {
        engine.scenes().unloadAll();
        freshGameState();
    }

    void load(const std::string& scene) { engine.scenes().loadSceneNow(scene); }
    void run(float seconds) { engine.runFor(seconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    std::string active() { return engine.scenes().activeSceneName(); }
    eng::GameObject* find(const std::string& name) { return engine.scenes().find(name); }
    eng::Scene& scene() { return *engine.scenes().activeScene(); }

    // The design-space centre of an object (UI rect or world object).
    static eng::Vec2 centreOf(const eng::GameObject& obj) {
        if (auto* rt = const_cast<eng::GameObject&>(obj).rectTransform()) {
            eng::Vec3 c[4];
            rt->worldCorners(c);
            return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        }
        return obj.transform().position().xy();
    }
    void press(eng::Vec2 p, int id = 0) { pointer(eng::PointerPhase::Down, p, id); }
    void drag(eng::Vec2 p, int id = 0) { pointer(eng::PointerPhase::Move, p, id); }
    void release(eng::Vec2 p, int id = 0) { pointer(eng::PointerPhase::Up, p, id); }
    void tap(eng::Vec2 p) {
        press(p);
        release(p);
    }
    void tap(const eng::GameObject& obj) { tap(centreOf(obj)); }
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
    std::vector<std::string> loaded;  // names of the scenes loaded, in order

private:
    bool started_ = false;
    // One pointer event, seen in the frame that follows.
    void pointer(eng::PointerPhase phase, eng::Vec2 p, int id) {
        input.injectPointer(id, phase, p);
        engine.step();
    }
};

class HeadlessGameTest : public ::testing::Test, public HeadlessGame {
protected:
    explicit HeadlessGameTest(Pictures pictures = Pictures::None) : HeadlessGame(pictures) {}
    void SetUp() override { start(); }
    void TearDown() override { stop(); }
};

}  // namespace testsupport
