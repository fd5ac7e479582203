// What the player sees on the start-up screens and the settings panel: each screen is
// drawn by the software renderer and must show real art (not a blank or one-colour frame).
// Set TS_SCREENS_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/GameplayScript.h"
#include "game/settings/SettingsUI.h"

namespace {

// Distinct colours on a coarse grid: a drawn screen has many, a broken one a handful.
size_t colourCount(const eng::Bitmap& b) {
    // Samples one pixel in 64, every 8th column of every 8th row, which is enough to tell a
    // picture from a flat fill.
    std::set<uint32_t> seen;
    for (int y = 0; y < b.height; y += 8)
        for (int x = 0; x < b.width; x += 8) {
            auto p = b.pixel(x, y);
            // Keeps the top 5 bits of each channel and packs them into 15, so near shades count
            // once. For (255, 128, 0) this is 31 << 10 | 16 << 5 | 0 = 32256. Alpha is ignored.
            seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    return seen.size();
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::install(nullptr);
        game::GameManager::resetStatics();
        eng::AudioDevice::init(true);
        eng::PhysicsWorld::get();
        content::registerAll();
    }
    // Runs before the members below are destroyed, so the scenes unload while the engine and
    // renderer still exist.
    void TearDown() override {
        engine.scenes().unloadAll();
        eng::AudioDevice::shutdown();
    }
    void shot(const std::string& name) {
        eng::Bitmap b = eng::Screenshot::capture();
        // A failed ASSERT leaves this helper but not the test, which goes on to the next screen.
        ASSERT_FALSE(b.empty()) << name;
        EXPECT_GT(colourCount(b), 40u) << name << " looks blank";
        // The check above does not return on failure, so a picture that looks blank is still saved
        // and can be looked at.
        if (const char* dir = std::getenv("TS_SCREENS_DIR")) b.savePng(std::string(dir) + "/" + name + ".png");
    }
    eng::Engine engine;
    // Must stay above render, which takes the raw pointer: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<eng::AtlasCache> atlas = eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE);
    eng::Input input;
    eng::EventSystem events;
    eng::RenderSystem render{nullptr, atlas.get()};
};

TEST_F(Screens, SplashLoadingAndSettings) {
    engine.scenes().loadSceneNow(game::scenes::Splash);
    engine.runFor(1.5f);
    shot("splash");
    // Set before the Loading scene is loaded, so the target is known from its first frame.
    game::loadingScene::sceneToBeLoaded = game::scenes::Hub;
    engine.scenes().loadSceneNow(game::scenes::Loading);
    engine.runFor(1.6f);
    shot("loading");
    eng::Prefs::setInt(game::keys::topLevelNumber, 2);
    engine.scenes().loadSceneNow(game::scenes::Hub);
    engine.runFor(0.3f);
    ASSERT_TRUE(game::SettingsUI::instance);
    game::SettingsUI::instance->SettingpanalOpen();
    engine.runFor(1.8f);
    shot("settings");
}

TEST_F(Screens, PhotoOfTheTattooIsKeptBesideTheSave) {
    // The process id keeps parallel runs apart, and the removal clears what an earlier process
    // with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("ts-photo-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // Replaces the store from SetUp with one on disk before the scene loads, since the photo is
    // looked for in that store's folder.
    eng::Prefs::install(eng::PrefsStore::open(dir.string()));
    engine.scenes().loadSceneNow(game::scenes::Gameplay);
    engine.runFor(1.0f);
    ASSERT_TRUE(game::GameplayScript::instance);
    game::GameplayScript::instance->captureTheScreenshot();
    size_t photos = 0;
    // The iterator throws when the folder does not exist, which googletest reports as a failure.
    for (auto& e : std::filesystem::directory_iterator(dir / "screenshots"))
        if (e.path().extension() == ".png") ++photos;
    EXPECT_EQ(photos, 1u);
    // Lets go of the disk store before its folder is deleted, because TearDown still has scenes to
    // unload.
    eng::Prefs::install(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
