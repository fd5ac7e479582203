// What the player sees on the start-up screens and the settings panel: each screen is
// drawn by the software renderer and must show real art (not a blank or one-colour frame).
// Set TS_SCREENS_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toast.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/GameplayScript.h"
#include "game/settings/SettingsUI.h"
#include "support/HeadlessGame.h"

namespace {

// Distinct colours on a coarse grid: a drawn screen has many, a broken one a handful.
size_t colourCount(const eng::Bitmap& b) {
    // Colours go into a set, so the result is the number of different ones among the sampled
    // pixels, and an empty bitmap gives 0.
    std::set<uint32_t> seen;
    for (int y = 0; y < b.height; y += 8)
        for (int x = 0; x < b.width; x += 8) {
            auto p = b.pixel(x, y);
            // Each channel keeps its top 5 bits, so tiny shade differences mostly merge and do not
            // inflate the count. Pixel (255, 128, 7) becomes 31, 16, 0 and packs to 31 * 1024 + 16
            // * 32 + 0 = 32256.
            seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    return seen.size();
}

class Screens : public testsupport::HeadlessGameTest {
protected:
    Screens() : HeadlessGameTest(testsupport::Pictures::Drawn) {}
    // A failed ASSERT in here returns from this helper alone, so the calling test carries on with
    // its next screen.
    void shot(const std::string& name) {
        eng::Bitmap b = eng::Screenshot::capture();
        ASSERT_FALSE(b.empty()) << name;
        EXPECT_GT(colourCount(b), 40u) << name << " looks blank";
        if (const char* dir = std::getenv("TS_SCREENS_DIR")) b.savePng(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(Screens, SplashLoadingAndSettings) {
    engine.scenes().loadSceneNow(game::scenes::Splash);
    engine.runFor(1.5f);
    shot("splash");
    // A static member, set first so that the target is in place when the loading scene starts.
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

TEST_F(Screens, PhotoGoesToThePicturesFolderOrBesideTheSaveWithAMessage) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("ts-photo-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::string userDirs;  // the desktop's user-dirs.dirs; empty: none
        fs::path expected;
    };
    const Case cases[] = {
        {"pictures folder set", "XDG_PICTURES_DIR=\"" + (dir / "Pics").string() + "\"\n",
         dir / "Pics" / "Tattoo Studio"},
        {"no pictures folder", "", dir / "save" / "screenshots"},
        {"pictures folder is home itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", dir / "save" / "screenshots"},
    };
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the setenv calls below may invalidate the pointer getenv
    // returned.
    const std::string keepConfig = oldConfig ? oldConfig : "";
    for (const Case& c : cases) {
        // Each case starts from an empty folder, so the single photo counted below can only come
        // from that case.
        fs::remove_all(dir);
        fs::create_directories(dir / "config");
        if (!c.userDirs.empty()) std::ofstream(dir / "config" / "user-dirs.dirs") << c.userDirs;
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // Cleared so that a value from the desktop running the test cannot take part; the folder
        // setting comes from the file just written.
        unsetenv("XDG_PICTURES_DIR");
        eng::Prefs::install(eng::PrefsStore::open((dir / "save").string()));
        engine.scenes().loadSceneNow(game::scenes::Gameplay);
        engine.runFor(1.0f);
        ASSERT_TRUE(game::GameplayScript::instance) << c.what;
        game::GameplayScript::instance->captureTheScreenshot();
        size_t photos = 0;
        // With an error code a missing folder gives an empty loop instead of an exception, so the
        // count stays 0 and the check below reports the case by name.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(c.expected, ec))
            if (e.path().extension() == ".png") ++photos;
        EXPECT_EQ(photos, 1u) << c.what;
        // The player is told where it went, and the message goes away by itself.
        eng::GameObject* toast = engine.scenes().activeScene()->find(eng::Toast::kObjectName);
        ASSERT_TRUE(toast) << c.what;
        auto* text = toast->getInChildren<eng::Text>();
        ASSERT_TRUE(text) << c.what;
        EXPECT_NE(text->text().find(c.expected.string()), std::string::npos) << c.what << ": " << text->text();
        engine.runFor(0.5f);
        // The loop variable is a reference, so comparing addresses picks out the first case.
        if (&c == &cases[0]) shot("photo_message");
        // Together with the 0.5 s above, the message has had 3.5 s to disappear.
        engine.runFor(3.0f);
        EXPECT_FALSE(engine.scenes().activeScene()->find(eng::Toast::kObjectName)) << c.what;
        // The store lives under the folder that the next case deletes, so it is detached first.
        eng::Prefs::install(nullptr);
    }
    if (oldConfig) setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir);
}

}  // namespace
