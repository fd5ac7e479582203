// The studio hub loaded headless with a saved game of the test's choosing: start a day as
// a fresh arrival or as the return of a served customer, wait for what a player waits for,
// and read the log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/studio/mainMenu_zavrel.h"
#include "support/SceneTestFixture.h"

namespace testsupport {

class HubTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Log::setSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        eng::Log::setSink({});
        SceneTest::TearDown();
    }

    struct Day {
        int completed = 0;  // "topLevelNumber": today is completed + 1
        int level = 0;
        int customer = 0;
        bool served = false;  // the customer comes back from the drawing scene
    };
    // Loads the hub as it is entered on that day and runs its first frame.
    game::mainMenu_zavrel& open(const Day& d) {
        eng::Prefs::setInt(game::keys::topLevelNumber, d.completed);
        eng::Prefs::setInt(game::keys::zavrelCurrentLevel, d.level);
        eng::Prefs::setInt(game::keys::zavrelCurrentCharacter, d.customer);
        game::GameManager::isPlayBtnClicked = d.served;
        load(game::scenes::Hub);
        frames(1);
        return *game::mainMenu_zavrel::instance;
    }
    game::mainMenu_zavrel& hub() { return *game::mainMenu_zavrel::instance; }

    // Steps until `ready` holds; false when `seconds` of game time pass first.
    bool waitFor(const std::function<bool()>& ready, float seconds = 15) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (ready()) return true;
            engine.step();
        }
        return ready();
    }
    static bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool shown(const eng::Ref<T>& c) {
        return c && c->gameObject().activeInHierarchy();
    }
    // The button is up and the pointer would press it.
    static bool pressable(const eng::Ref<eng::Button>& b) { return shown(b) && b->isInteractable(); }
    bool playButtonUp() {
        return pressable(hub().playBtn) && hub().playBtn->transform().localScale().x > 0.9f * hub().tempScale.x;
    }
    // The served customer has gone and the next one waits for play.
    bool dayIsReady() { return !hub().leavingCustomer() && (playButtonUp() || pressable(hub().skipBtn) || specialUp()); }
    bool specialUp() { return shown(hub().crossBtnSpecialLevel); }

    static int pref(const char* key) { return eng::Prefs::getInt(key); }
    bool warned(const std::string& part) const {
        for (auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> warnings;
};

}  // namespace testsupport
