// Tattoo removal: when each done button shows, what done does, the hand-over to the
// drawing, and both flows played through the drawing scene with the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ScratchSurface.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/studio/RemovalMask.h"
#include "game/studio/tattoToRemoveScript.h"
#include "gameplay/GameplayDriver.h"
#include "support/GameTestFixture.h"

namespace {

using eng::GameObject;
using game::tattoToRemoveScript;

// A removal module without machines: patches under holders, done buttons on a controller
// that never starts.
class RemovalTest : public testsupport::GameTest {
protected:
    // The base fixture is set up first because buildModule creates its objects in the scene that
    // the fixture provides.
    void SetUp() override {
        GameTest::SetUp();
        buildModule();
    }
    // Can run more than once in a test. Each run overwrites `gameplay` and `module`, so pointers
    // taken from an earlier build must not be used after its scene has been unloaded.
    void buildModule() {
        GameObject& ctl = scene().create("controller");
        // Switched off before the component is added, so GameplayScript is there for its button
        // fields without its start code running.
        ctl.setActive(false);
        gameplay = &ctl.add<game::GameplayScript>();
        // Set by hand, and again on each rebuild, so that the static pointer follows the
        // controller of the current scene.
        game::GameplayScript::instance = gameplay;
        // Loops over the addresses of the three fields so that each can be filled in place. The
        // buttons start hidden, which makes a later activeSelf() the sign that a threshold was
        // reached.
        for (auto* b : {&gameplay->laserDoneBtn, &gameplay->safteyDoneBtn, &gameplay->ointmentDoneBtn}) {
            GameObject& o = scene().create("doneBtn");
            o.setActive(false);
            *b = &o;
        }
        GameObject& m = scene().create("tattoCleaningModule");
        module = &m.add<tattoToRemoveScript>();
        module->actualTattoPng = &m.addChild("oldTattoo", eng::TransformKind::Rect);
        module->actualTattoPng->add<eng::Image>();
    }

    // Puts every new patch in two places: the module's `list`, which shrinks as patches are
    // touched, and the returned vector, which stays complete. Tests can therefore still reach a
    // patch by its original index after the module has dropped it.
    std::vector<eng::CircleCollider2D*> patches(const char* holderName, const char* tag, int n,
                                                std::vector<eng::Ref<GameObject>>& list) {
        GameObject& holder = module->gameObject().addChild(holderName);
        std::vector<eng::CircleCollider2D*> out;
        for (int i = 0; i < n; ++i) {
            GameObject& p = holder.addChild("patch_" + std::to_string(i));
            // The tag decides which flow a touch belongs to, and so which done button it can bring
            // up.
            p.setTag(tag);
            auto& c = p.add<eng::CircleCollider2D>();
            c.setRadius(10);
            // The mask starts disabled so that a test can see the touch switch it on.
            p.add<game::RemovalMask>().setEnabled(false);
            out.push_back(&c);
            list.push_back(&p);
        }
        return out;
    }
    // Touches patches in order; returns the touch after which the button first showed (0: never).
    static int touchesUntilShown(const std::vector<eng::CircleCollider2D*>& cs, GameObject& button) {
        // Stops at the first touch that shows the button, so the list is left exactly as it was at
        // the threshold. The index counts from 0, hence the + 1: a button shown by cs[5] gives 6.
        for (size_t i = 0; i < cs.size(); ++i) {
            tattoToRemoveScript::toolTouched(*cs[i]);
            if (button.activeSelf()) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    game::GameplayScript* gameplay = nullptr;
    tattoToRemoveScript* module = nullptr;
};

TEST_F(RemovalTest, DoneButtonsShowAtTheirThresholds) {
    // The laser button needs 14 or fewer patches left (20 - 6 = 14, while 15 is not enough), the
    // ointment button 29 or fewer (40 - 11 = 29), and the razor button none. The cases that start
    // at 14 and 30 show that the check runs on a touch, not when the list is filled.
    struct Case {
        const char* what;
        const char* tag;
        int patches;
        int shownAfter;
    };
    const Case cases[] = {
        {"laser, 20 patches: 14 left after the 6th", "laserMask", 20, 6},
        {"laser, 14 patches: at the first touch", "laserMask", 14, 1},
        {"razor: only the very last patch", "scratchColliders", 12, 12},
        {"ointment, 40 patches: 29 left after the 11th", "ointmentColliders", 40, 11},
        {"ointment, 30 patches: at the first touch", "ointmentColliders", 30, 1},
    };
    for (const Case& c : cases) {
        // An empty scene drops the objects of the previous case, so a button already shown or a
        // half-used list can't leak into the next one.
        engine.scenes().loadSceneNow("test-empty");
        buildModule();
        // Made a std::string because == on two const char* would compare addresses instead of
        // text.
        std::string tag = c.tag;
        // Laser and razor share one list, and only the ointment has its own. The reference
        // matters: the patches must go into the module's own list for touches to shrink it.
        auto& list = tag == "ointmentColliders" ? module->ointmentMasksList : module->spriteMasksForTattoRemove;
        auto cs = patches("holder", c.tag, c.patches, list);
        GameObject& button = tag == "laserMask"          ? *gameplay->laserDoneBtn
                             : tag == "scratchColliders" ? *gameplay->safteyDoneBtn
                                                         : *gameplay->ointmentDoneBtn;
        EXPECT_EQ(touchesUntilShown(cs, button), c.shownAfter) << c.what;
        // Confirms that each touch took exactly one patch off the list: 20 patches and 6 touches
        // leave 14.
        EXPECT_EQ(list.size(), static_cast<size_t>(c.patches - c.shownAfter)) << c.what;
    }
}

TEST_F(RemovalTest, ATouchedPatchGrowsItsMaskAndIsCountedOnce) {
    // Twenty patches leave room to catch double counting. One patch touched three times plus four
    // others must leave 15, one above the laser's threshold. If the repeats counted, 13 would be
    // left and the button would show.
    auto cs = patches("patches", "laserMask", 20, module->spriteMasksForTattoRemove);
    GameObject& p = cs[0]->gameObject();
    tattoToRemoveScript::toolTouched(*cs[0]);
    EXPECT_FALSE(cs[0]->enabled());
    EXPECT_TRUE(p.get<game::RemovalMask>()->enabled());
    // Right after the touch the patch is at scale zero, since growth starts from nothing and needs
    // time to pass. The full size is checked after 0.3 seconds.
    EXPECT_FLOAT_EQ(p.transform().localScale().x, 0);
    run(0.3f);
    EXPECT_FLOAT_EQ(p.transform().localScale().x, tattoToRemoveScript::kLaserPatchScale);
    // The same patch reported again changes nothing.
    tattoToRemoveScript::toolTouched(*cs[0]);
    tattoToRemoveScript::toolTouched(*cs[0]);
    EXPECT_EQ(module->spriteMasksForTattoRemove.size(), 19u);
    for (int i = 1; i < 5; ++i) tattoToRemoveScript::toolTouched(*cs[i]);
    EXPECT_FALSE(gameplay->laserDoneBtn->activeSelf()) << "15 left";

    // Ointment patches grow to their own, smaller size.
    auto oint = patches("ointment", "ointmentColliders", 3, module->ointmentMasksList);
    tattoToRemoveScript::toolTouched(*oint[0]);
    run(0.3f);
    EXPECT_FLOAT_EQ(oint[0]->gameObject().transform().localScale().x, tattoToRemoveScript::kOintmentPatchScale);
}

TEST_F(RemovalTest, LaserDoneCleansEveryPatchLeftThenHidesTheOldTattoo) {
    // Six touches bring up the button and leave 14 patches untouched, and these are the ones done
    // has to finish.
    auto cs = patches("patches", "laserMask", 20, module->spriteMasksForTattoRemove);
    // A separate child stands in for the mask holder, because that reference must be empty at the
    // end while the patches' colliders are still being read through raw pointers.
    module->laserSpriteMaskObj = &cs[0]->gameObject().parent()->addChild("maskHolder");
    for (int i = 0; i < 6; ++i) tattoToRemoveScript::toolTouched(*cs[i]);
    ASSERT_TRUE(gameplay->laserDoneBtn->activeSelf());

    module->laserDoneBtnFun();
    EXPECT_FALSE(gameplay->laserDoneBtn->activeSelf());
    for (auto* c : cs) EXPECT_FALSE(c->enabled());
    run(0.3f);
    // The size applies to all twenty, both the six the tool touched and the fourteen that done
    // took over.
    for (auto* c : cs) EXPECT_FLOAT_EQ(c->gameObject().transform().localScale().x, 150);
    // No ointment layer: the old tattoo goes at once, the laser's mask holder with it.
    EXPECT_FALSE(module->actualTattoPng->activeSelf());
    EXPECT_FALSE(module->laserSpriteMaskObj.get());
}

TEST_F(RemovalTest, RazorThenOintmentFadeTheOldTattooAlmostAway) {
    // The razor has no margin, so all five patches must be touched before the scratching counts as
    // completed.
    auto razor = patches("patches", "scratchColliders", 5, module->spriteMasksForTattoRemove);
    GameObject& hair = module->gameObject().addChild("hairs", eng::TransformKind::Rect);
    module->hairsImage = &hair.add<eng::Image>();
    module->scratchManager = &hair;
    GameObject& cream = module->gameObject().addChild("ointmentLayer", eng::TransformKind::Rect);
    // The cream layer starts off, as does the holder of its patches below, so that the test can
    // see the razor's done step switch both on.
    cream.setActive(false);
    cream.add<eng::Image>();
    // In this mode the cleared part is the part that shows, which is why a fraction of 1 later
    // means full cover.
    cream.add<eng::ScratchSurface>().setMode(eng::ScratchSurface::Mode::Reveal);
    module->ointmentImage = &cream;
    auto oint = patches("ointment", "ointmentColliders", 40, module->ointmentMasksList);
    module->ointmentMaskObj = oint[0]->gameObject().parent();
    module->ointmentMaskObj->setActive(false);

    for (auto* c : razor) tattoToRemoveScript::toolTouched(*c);
    EXPECT_TRUE(module->isScratchCompleted);
    run(0.6f);
    EXPECT_FALSE(hair.activeSelf()) << "the hair faded out and went";

    module->safetyDoneBtnFun();
    run(0.1f);
    EXPECT_TRUE(cream.activeSelf());
    EXPECT_TRUE(module->ointmentMaskObj->activeSelf());
    EXPECT_TRUE(module->spriteMasksForTattoRemove.empty());

    // Eleven touches leave 40 - 11 = 29 patches, the first count at which the ointment button
    // shows.
    for (int i = 0; i < 11; ++i) tattoToRemoveScript::toolTouched(*oint[i]);
    ASSERT_TRUE(gameplay->ointmentDoneBtn->activeSelf());
    module->ointmentDoneBtnFun();
    // The full cover and the emptied list are checked before any time passes, so done must do both
    // at once. The fades that follow are given 0.6 seconds.
    EXPECT_FLOAT_EQ(cream.get<eng::ScratchSurface>()->clearedFraction(), 1.0f) << "the cream covers its whole layer";
    EXPECT_TRUE(module->ointmentMasksList.empty());
    run(0.6f);
    EXPECT_FALSE(gameplay->ointmentDoneBtn->activeSelf());
    EXPECT_TRUE(module->actualTattoPng->activeSelf());
    // Unlike after the laser without an ointment layer, the old tattoo stays active here and is
    // only faded to a faint trace.
    EXPECT_NEAR(module->actualTattoPng->get<eng::Image>()->alpha(), 0.025f, 0.001f);
    EXPECT_FALSE(cream.activeSelf());
}

// ---- through the drawing scene --------------------------------------------------------------

class RemovalSceneTest : public testsupport::GameplayTest {
protected:
    // Loads a main level on the second day.
    void loadLevel(int level) {
        // Days count from 0, so 1 is the second day. Day and level are both set before the load so
        // that the scene's start code already finds them.
        eng::Prefs::setInt(game::keys::topLevelNumber, 1);
        game::GameManager::currentLevel = level;
        loadScene();
    }
    // Gives null when there is no such object or it has no draggableScript, so callers assert the
    // result before using it.
    game::draggableScript* machine(const char* name) {
        GameObject* o = engine.scenes().find(name);
        return o ? o->get<game::draggableScript>() : nullptr;
    }
    // Drags the machine over every patch under `holder` that still has its trigger on,
    // until `done` shows; false when it never does.
    bool scrub(game::draggableScript& m, GameObject& holder, GameObject& done) {
        // The machine has to be ready before the pointer goes down. If it isn't within 3 seconds,
        // scrub gives up without pressing.
        if (!until([&] { return m.isStartPainting; }, 3)) return false;
        down(at(m.gameObject()));
        // A touched patch has its collider switched off, so a later pass visits just the ones that
        // were missed. The limit of four keeps a patch that can't be reached from looping forever.
        for (int pass = 0; pass < 4 && !done.activeSelf(); ++pass)
            for (auto& ch : holder.children()) {
                auto* c = ch->get<eng::CircleCollider2D>();
                if (!c || !c->enabled()) continue;
                eng::Vec2 target = at(*ch);
                // One move may not bring the machine all the way, so its position is read again
                // after each until it is within 4 units of the patch, with at most ten tries.
                for (int k = 0; k < 10 && eng::Vec2::distance(at(m.gameObject()), target) > 4; ++k) move(target);
                // Leaves the inner loop only; the condition of the outer loop then ends the
                // passes.
                if (done.activeSelf()) break;
            }
        up(at(m.gameObject()));
        return done.activeSelf();
    }
    // An active pen alone is not enough: the spline must also not have ended.
    bool drawingStarted() { return gs().DrawingPen->activeInHierarchy() && !gs().isSplineEnd; }
};

TEST_F(RemovalSceneTest, LaserLevelIsCleanedThenSketched) {
    loadLevel(4);
    // Gives the scene's start code time to run before the removal flow is looked up.
    frames(2);
    tattoToRemoveScript* r = tattoToRemoveScript::instance.get();
    ASSERT_NE(r, nullptr) << "the removal level got its removal flow";
    EXPECT_FALSE(r->safteyMachine) << "a laser level has no razor";
    game::draggableScript* laser = machine("laserMachine");
    ASSERT_NE(laser, nullptr);
    GameObject* holder = r->laserSpriteMaskObj.get();
    ASSERT_NE(holder, nullptr);
    const size_t total = r->spriteMasksForTattoRemove.size();
    // With 14 patches or fewer the button would show at the first touch, and the scrub below would
    // prove little.
    ASSERT_GT(total, 14u);
    EXPECT_FALSE(gs().DrawingPen->activeInHierarchy()) << "no sketching before the old tattoo is gone";

    ASSERT_TRUE(scrub(*laser, *holder, *gs().laserDoneBtn));
    // At most 14 rather than exactly 14, because a single move of the machine can pass over
    // several patches.
    EXPECT_LE(r->spriteMasksForTattoRemove.size(), 14u);
    auto* ink = r->actualTattoPng->get<eng::ScratchSurface>();
    ASSERT_NE(ink, nullptr);
    EXPECT_GT(ink->clearedFraction(), 0.05f) << "the laser takes the ink off where it went";

    tap(*gs().laserDoneBtn);
    EXPECT_TRUE(until([&] { return drawingStarted(); }, 5)) << "the sketch starts once the laser has left";
    EXPECT_FALSE(laser->gameObject().activeSelf());
    EXPECT_FALSE(r->actualTattoPng->activeInHierarchy());
}

TEST_F(RemovalSceneTest, RazorLevelIsShavedSoothedThenSketched) {
    loadLevel(8);
    frames(2);
    tattoToRemoveScript* r = tattoToRemoveScript::instance.get();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->laserMachine) << "a razor level has no laser";
    game::draggableScript* razor = machine("safteyMachine");
    game::draggableScript* cream = machine("ointmentMachine");
    ASSERT_TRUE(razor && cream);
    // The razor's patches hang under the same field that holds the laser's patches on a laser
    // level.
    GameObject* patches = r->laserSpriteMaskObj.get();
    GameObject* ointment = r->ointmentMaskObj.get();
    ASSERT_TRUE(patches && ointment);
    EXPECT_FALSE(ointment->activeInHierarchy()) << "the ointment waits for the razor";

    ASSERT_TRUE(scrub(*razor, *patches, *gs().safteyDoneBtn));
    EXPECT_TRUE(r->isScratchCompleted);
    EXPECT_TRUE(r->spriteMasksForTattoRemove.empty()) << "done shows only after the very last patch";
    tap(*gs().safteyDoneBtn);
    ASSERT_TRUE(until([&] { return cream->isStartPainting; }, 3)) << "the ointment comes in after the razor";
    // Checked again because the hand-over has run since the first check. The scrub goes through
    // the reference, not through the raw pointer taken earlier.
    ASSERT_TRUE(r->ointmentMaskObj);
    ASSERT_TRUE(scrub(*cream, *r->ointmentMaskObj, *gs().ointmentDoneBtn));
    // Matches the ointment's threshold of 29 patches left.
    EXPECT_LT(r->ointmentMasksList.size(), 30u);

    tap(*gs().ointmentDoneBtn);
    EXPECT_TRUE(until([&] { return drawingStarted(); }, 5));
    // Sketching may begin while the old tattoo is still fading, so the fade gets its own time
    // before the alpha is read.
    run(0.6f);
    EXPECT_NEAR(r->actualTattoPng->get<eng::Image>()->alpha(), 0.025f, 0.001f);
    EXPECT_FALSE(r->ointmentImage->activeSelf());
}

}  // namespace
