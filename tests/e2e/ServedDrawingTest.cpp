// The drawing the player made is the tattoo the served customer wears: pick colour button i
// at every painting step, finish the day, and the studio's served customer carries that
// very drawing on its body part, each part in the picked colour, with the same colour saved.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintedColours.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/gameplay/draggableScript.h"
#include "game/studio/characterData.h"
#include "game/studio/mainMenu_zavrel.h"
#include "support/AuthoredLevels.h"
#include "support/HeadlessGame.h"

namespace {

// What a painting step should leave behind, noted while the level is loaded. The name and colour
// are copies, so they can still be compared after the gameplay scene has gone.
struct Picked {
    eng::Ref<eng::GameObject> part;
    std::string levelName;
    eng::Color colour;
};

// Walks up the parent chain starting at the object itself, so an object counts as its own ancestor
// and a null object gives false.
bool isAncestor(const eng::GameObject* ancestor, const eng::GameObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

class ServedDrawing : public testsupport::HeadlessGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ServedDrawing, TheServedCustomerWearsThePaintedDrawingInThePickedColours) {
    const int button = GetParam();
    eng::Prefs::setInt(game::keys::topLevelNumber, 1);  // day 2: no first-day hints
    app::Autoplay autoplay(input);

    game::GameManager::isPlayBtnClicked = true;
    testsupport::chooseLevel({game::LevelFolder::Main, 0});
    engine.scenes().loadSceneNow(game::scenes::Gameplay);

    std::vector<Picked> picked;
    // Steps the engine until the condition holds, for at most 60 * 20 = 1200 steps. The condition
    // is evaluated once more at the end, so the result tells success from running out of steps.
    auto until = [&](auto cond) {
        for (int k = 0; k < 60 * 20 && !cond(); ++k) engine.step();
        return cond();
    };
    auto at = [](const eng::GameObject& o) { return o.transform().position().xy(); };
    // The autoplay sketches, cleans and takes the level complete screen; each painting
    // step is played here: pick button `button`, scrub the step's area, press Next.
    int stepsDone = 0;
    // The cap of 600 seconds of game time ends the loop if the day never finishes; the scene check
    // after the loop then fails.
    while (eng::Time::time() < 600 && engine.scenes().activeSceneName() == game::scenes::Gameplay) {
        // Looked up afresh on every pass, since a step may change the scene and take these objects
        // with it.
        game::GameplayScript* g = game::GameplayScript::instance.get();
        game::LevelsManager* m = g ? g->levelManagerObj.get() : nullptr;
        eng::GameObject* panel = g ? g->colorsPanel.get() : nullptr;
        // Equal step numbers mean this step has not been played yet. The height check holds back
        // the tap until the panel has come up to 120.
        if (m && panel && panel->activeInHierarchy() && stepsDone == g->currentStepIndexPainting &&
            stepsDone < static_cast<int>(m->level().myPainting.size()) && panel->rect().anchoredPosition().y >= 120) {
            auto& step = m->level().myPainting[g->currentStepIndexPainting];
            ASSERT_LT(button, static_cast<int>(step.selctionColors.size()));
            ASSERT_TRUE(step.solidImage);
            // The expected colour is taken from the level's own button list before the tap, not
            // read back from the painted picture.
            picked.push_back({step.solidImage, m->level().levelName, step.selctionColors[button]});
            frames(30);
            eng::Vec2 b = at(g->colorBtns[button]->gameObject());
            tap(b);
            ASSERT_TRUE(until([&] { return g->paintingPen->isStartPainting; })) << "step " << stepsDone;
            eng::GameObject& pen = g->paintingPen->gameObject();
            // The pen is held from here until the release below, so all the drags in between form
            // one stroke.
            press(at(pen));
            // Up to six rounds over the step's areas, stopping as soon as the Next button is
            // switched on.
            for (int pass = 0; pass < 6 && !g->nextBtn_painting->activeSelf(); ++pass)
                for (auto& c : step.paintingColliders_backup) {
                    // Areas may be gone or switched off by the time a round reaches them; those
                    // need no more scrubbing.
                    if (!c || !c->isActiveAndEnabled()) continue;
                    const eng::Vec2 target = at(c->gameObject());
                    // One drag may not bring the pen all the way, so it is repeated up to 8 times
                    // until the pen is within 3 units of the area's centre.
                    for (int k = 0; k < 8 && eng::Vec2::distance(at(pen), target) > 3; ++k)
                        drag(target);
                    if (g->nextBtn_painting->activeSelf()) break;
                }
            release(at(pen));
            ASSERT_TRUE(until([&] { return g->nextBtn_painting->activeInHierarchy(); })) << "step " << stepsDone;
            frames(20);
            tap(at(*g->nextBtn_painting));
            // Now one ahead of the game's index: after step 0 this is 1, and the block stays shut
            // until the game moves on to step 1.
            ++stepsDone;
            frames(5);
            // Skips the autoplay for this pass, so it does not act on top of the input just given.
            continue;
        }
        autoplay.tick();
        engine.step();
    }
    ASSERT_EQ(engine.scenes().activeSceneName(), game::scenes::Hub);
    // With nothing recorded, the loop over the picked parts would pass without checking anything.
    ASSERT_FALSE(picked.empty());

    // The studio receives the served customer and attaches the carried drawing to it.
    game::dontDestroyLevelScript* carrier = nullptr;
    // Having a parent is the sign that the carrier has been attached to something; 600 steps are
    // allowed for it.
    for (int i = 0; i < 600 && !(carrier && carrier->gameObject().parent()); ++i) {
        engine.step();
        carrier = game::dontDestroyLevelScript::instance.get();
    }
    ASSERT_TRUE(carrier && carrier->gameObject().parent()) << "the drawing did not reach the studio";
    game::mainMenu_zavrel* menu = game::mainMenu_zavrel::instance.get();
    ASSERT_TRUE(menu);
    game::characterData* served = menu->chr_data_stand_backup.get();
    ASSERT_TRUE(served);
    EXPECT_TRUE(isAncestor(&served->gameObject(), &carrier->gameObject())) << "the drawing is on the served customer";
    EXPECT_TRUE(carrier->levelObject && carrier->levelObject->activeInHierarchy());

    for (const Picked& p : picked) {
        ASSERT_TRUE(p.part) << "a painted part was lost on the way";
        EXPECT_TRUE(isAncestor(&carrier->gameObject(), p.part.get()));
        auto* img = p.part->get<eng::Image>();
        ASSERT_TRUE(img);
        EXPECT_NEAR(img->color().r, p.colour.r, 0.01f) << p.part->name();
        EXPECT_NEAR(img->color().g, p.colour.g, 0.01f) << p.part->name();
        EXPECT_NEAR(img->color().b, p.colour.b, 0.01f) << p.part->name();
        auto saved = game::PaintedColours::load(p.levelName, p.part->name());
        ASSERT_TRUE(saved) << p.part->name();
        // The tolerance is just over half of an 8-bit step (0.5 / 255 = 0.00196), so a saved
        // colour may be rounded to 8 bits but not be off by a whole step.
        EXPECT_NEAR(saved->r, p.colour.r, 0.002f) << p.part->name();
        EXPECT_NEAR(saved->g, p.colour.g, 0.002f) << p.part->name();
        EXPECT_NEAR(saved->b, p.colour.b, 0.002f) << p.part->name();
    }
}

// Plain colour buttons either side of the rewarded one.
INSTANTIATE_TEST_SUITE_P(Buttons, ServedDrawing, ::testing::Values(0, 3));

}  // namespace
