// A fresh engine, an in-memory saved game and clean class-level state for each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "support/HeadlessGame.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshGameState();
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
