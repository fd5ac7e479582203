// The back button (Escape) opens the scene's settings panel and closes it like its close
// button, in the hub and in the drawing scene.
#include <gtest/gtest.h>

#include "game/core/SceneNames.h"
#include "game/settings/SettingsUI.h"
#include "support/SceneTestFixture.h"

namespace {

class BackButtonTest : public testsupport::SceneTest {
protected:
    void back() {
        input.injectBack();
        frames(1);
    }
};

TEST_F(BackButtonTest, OpensTheSettingsPanelAndClosesItOnceItsCloseButtonShows) {
    for (const char* scene : {game::scenes::Hub, game::scenes::Gameplay}) {
        load(scene);
        frames(2);
        auto* s = game::SettingsUI::instance.get();
        ASSERT_TRUE(s) << scene;
        ASSERT_FALSE(s->isOpen()) << scene;
        back();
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
    }
}

}  // namespace
