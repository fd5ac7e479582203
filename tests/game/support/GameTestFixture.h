// A fresh engine, an in-memory saved game and clean class-level state for each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/gameplay/PlayedLevel.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::install(nullptr);
        game::GameManager::resetStatics();
        game::PlayedLevel::forget();
        // The process's one random stream starts over at the engine's own first seed, so a
        // test plays the same alone or after others that drew from it.
        eng::Random::seed(12345);
        eng::AudioDevice::init(true);
        eng::SceneManager::registerScene("test-empty", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("test-empty");
    }
    void TearDown() override { eng::AudioDevice::shutdown(); }
    eng::Scene& scene() { return *engine.scenes().activeScene(); }
    void run(float seconds) { engine.runFor(seconds); }
    eng::Engine engine;
};

}  // namespace testsupport
