// The back button (Escape): in the drawing scene it opens the settings panel; in the hub it
// asks before leaving the game. In both, an open settings panel is closed by it like its
// close button.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ads/RewardedVideoAdScript.h"
#include "game/core/SceneNames.h"
#include "game/settings/SettingsUI.h"
#include "support/SceneTestFixture.h"

namespace {

class BackButtonTest : public testsupport::SceneTest {
protected:
    void TearDown() override {
        eng::Time::setTimeScale(1);
        SceneTest::TearDown();
    }
    void back() {
        input.injectBack();
        frames(1);
    }
};

TEST_F(BackButtonTest, ClosesAnOpenSettingsPanelOnceItsCloseButtonShows) {
    for (const char* scene : {game::scenes::Hub, game::scenes::Gameplay}) {
        load(scene);
        frames(2);
        auto* s = game::SettingsUI::instance.get();
        ASSERT_TRUE(s) << scene;
        ASSERT_FALSE(s->isOpen()) << scene;
        // The drawing scene opens the panel on back; the hub from its settings button.
        if (std::string(scene) == game::scenes::Gameplay) back();
        else ASSERT_TRUE(tapNamed("settingsBtn")) << scene;
        EXPECT_TRUE(s->isOpen()) << scene;
        // The panel cannot be closed in its first second and a half, by back either.
        run(0.5f);
        back();
        run(0.6f);
        EXPECT_TRUE(s->isOpen()) << scene;
        run(1.0f);
        back();
        run(0.6f);
        EXPECT_FALSE(s->isOpen()) << scene;
        if (auto* v = game::VideoPanals::instance.get()) EXPECT_FALSE(v->exitShown()) << scene;
    }
}

// In the hub, back asks before leaving: the game waits under the question; back again, or
// Stay, goes on playing; Quit ends the program.
TEST_F(BackButtonTest, InTheHubAsksBeforeLeavingTheGame) {
    load(game::scenes::Hub);
    frames(2);
    auto* v = game::VideoPanals::instance.get();
    ASSERT_TRUE(v);
    struct Case {
        const char* answer;  // the control pressed, or null for a second back
        bool quits;
    };
    for (Case c : {Case{nullptr, false}, Case{"noBtn", false}, Case{"yesBtn", true}}) {
        SCOPED_TRACE(c.answer ? c.answer : "back");
        back();
        ASSERT_TRUE(v->exitShown());
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        EXPECT_FALSE(game::SettingsUI::instance->isOpen());
        if (c.answer) {
            eng::GameObject* b = v->ExitPanal->find("card/" + std::string(c.answer));
            ASSERT_TRUE(b);
            tap(*b);
        } else {
            back();
        }
        EXPECT_EQ(engine.quitRequested(), c.quits);
        if (c.quits) break;
        EXPECT_FALSE(v->exitShown());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    }
}

}  // namespace
