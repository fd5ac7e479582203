// Random human-like input while colouring and cleaning never leaves a level stuck: after any
// mix of colour taps, pen drags that wander off the part, pauses and early releases, a player
// who then paints each step, sprays and wipes can always press Next and reach the level
// complete screen, without Restart. Every level, several seeds.
#include "engine/platform/Prefs.h"
#include "gameplay/GameplayDriver.h"
#include "support/AuthoredLevels.h"
#include "support/RandomInput.h"

namespace {

using testsupport::GameplayTest;
using testsupport::LevelCase;
using testsupport::RandomInput;

class PaintCleanProperty : public GameplayTest {
protected:
    // A drag of `tool` from where it rests over a few random points, let go early or late.
    void wander(game::draggableScript& tool, RandomInput& in) {
        const eng::Vec2 start = at(tool.gameObject());
        down(start);
        const int points = in.between(1, 5);
        in.log << " drag" << points;
        for (int i = 0; i < points; ++i) {
            const eng::Vec2 to = in.pointWithin(500, 1000);
            for (int k = 1; k <= 4; ++k) move(start + (to - start) * (k / 4.0f));
            frames(in.between(0, 20));
        }
        up(at(tool.gameObject()));
    }

    // One random gesture while a colour step runs.
    void paintingGesture(RandomInput& in) {
        switch (in.between(0, 3)) {
            case 0: {  // a tap on any colour button, the rewarded one too
                const int i = in.between(0, static_cast<int>(gs().colorBtns.size()) - 1);
                in.log << " colour" << i;
                if (gs().colorBtns[i]->gameObject().activeInHierarchy()) tap(gs().colorBtns[i]->gameObject());
                break;
            }
            case 1:
                if (gs().paintingPen->gameObject().activeInHierarchy()) wander(*gs().paintingPen, in);
                break;
            case 2: {  // a pause
                const float s = in.unit() * 1.2f;
                in.log << " pause" << s;
                frames(static_cast<int>(s * 60));
                break;
            }
            default: {  // a stray tap on the skin or beside it (buttons that open panels are left alone)
                const eng::Vec2 p = in.pointWithin(500, 1000);
                const auto hit = events->raycast(p);
                if (hit.ui && hit.object != gs().colorsPanel.get()) break;
                in.log << " stray" << p.x << "," << p.y;
                down(p);
                up(p);
                break;
            }
        }
    }

    // Drags `tool` over every listed part until `next` shows; random detours on the way.
    void scrubUntilNext(game::draggableScript& tool, std::vector<eng::Ref<eng::CircleCollider2D>>& parts,
                        eng::GameObject& next, eng::Vec2 offset) {
        eng::GameObject& o = tool.gameObject();
        down(at(o));
        for (int pass = 0; pass < 4 && !next.activeSelf(); ++pass)
            for (auto& c : std::vector(parts)) {
                if (next.activeSelf()) break;
                if (!c) continue;
                for (int k = 0; k < 6; ++k) move(c->gameObject().transform().position().xy() + offset);
            }
        up(at(o));
    }

    // Rides the pen onto each coverage point still left, waiting for it to arrive.
    void paintRemaining(size_t step) {
        ASSERT_TRUE(until([&] { return gs().paintingPen->isStartPainting; }));
        eng::GameObject& pen = gs().paintingPen->gameObject();
        down(at(pen));
        auto& left = lv().myPainting[step].paintingColliders;
        for (int pass = 0; pass < 4 && !gs().nextBtn_painting->activeSelf(); ++pass)
            for (auto& c : std::vector(left)) {
                if (!c || !c->isActiveAndEnabled() || gs().nextBtn_painting->activeSelf()) continue;
                const eng::Vec2 target = c->gameObject().transform().position().xy();
                for (int k = 0; k < 60 && eng::Vec2::distance(at(pen), target) > 3; ++k) move(target);
            }
        up(at(pen));
    }

    bool finished() { return gs().levelCompleteScreen->activeInHierarchy(); }
};

TEST_F(PaintCleanProperty, RandomColouringAndCleaningInputNeverLeavesALevelThatCannotBeFinished) {
    const auto levels = testsupport::authoredLevels();
    ASSERT_FALSE(levels.empty());
    constexpr int kSeeds = 3;
    for (const LevelCase& c : levels) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            RandomInput in(c, seed, 104729, 17);
            eng::Prefs::setInt("topLevelNumber", seed == 0 ? 0 : 1);  // first-day hints on one run
            testsupport::chooseLevel(c);
            loadScene();
            // Levels that start with removal or run the complicated order are played elsewhere.
            if (mgr().isFirstTattoClean || mgr().complicatedLevel) break;
            sketchEverything();

            for (size_t step = 0; step < lv().myPainting.size(); ++step) {
                ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }, 8)) << in.story();
                frames(40);
                const int gestures = in.between(2, 8);
                for (int i = 0; i < gestures && !gs().nextBtn_painting->activeSelf(); ++i) paintingGesture(in);
                // A patient player picks the plain colour (again) and paints the step.
                if (gs().colorBtns[0]->gameObject().activeInHierarchy()) tap(gs().colorBtns[0]->gameObject());
                if (!gs().nextBtn_painting->activeSelf()) paintRemaining(step);
                ASSERT_TRUE(gs().nextBtn_painting->activeSelf()) << in.story() << " -> step " << step << " has no Next";
                tap(*gs().nextBtn_painting);
                ASSERT_TRUE(until([&] { return !gs().nextBtn_painting->activeSelf(); }, 2))
                    << in.story() << " -> step " << step << "'s Next takes no tap";
                frames(5);
            }
            if (!mgr().isSoapPartCleaning || lv().myPainting.empty()) {  // the level ends here
                EXPECT_TRUE(until([&] { return finished(); }, 5)) << in.story() << " -> no level complete screen";
                continue;
            }

            ASSERT_TRUE(until([&] { return gs().soapSpray->isStartPainting; }, 8)) << in.story() << " -> no spray";
            for (int i = in.between(0, 3); i > 0; --i) wander(*gs().soapSpray, in);
            scrubUntilNext(*gs().soapSpray, lv().soapColliders, *gs().nextBtn_spray, {-40, 40});
            ASSERT_TRUE(gs().nextBtn_spray->activeSelf()) << in.story() << " -> the spray's Next never shows";
            frames(in.between(0, 60));
            tap(*gs().nextBtn_spray);
            ASSERT_FALSE(gs().nextBtn_spray->activeSelf()) << in.story() << " -> the spray's Next takes no tap";

            ASSERT_TRUE(until([&] { return gs().foam_spunch->isStartPainting; }, 8)) << in.story() << " -> no sponge";
            for (int i = in.between(0, 3); i > 0; --i) wander(*gs().foam_spunch, in);
            scrubUntilNext(*gs().foam_spunch, lv().spunchColliders, *gs().nextBtn_spunch, {0, 0});
            ASSERT_TRUE(gs().nextBtn_spunch->activeSelf()) << in.story() << " -> the sponge's Next never shows";
            frames(in.between(0, 60));
            tap(*gs().nextBtn_spunch);
            EXPECT_TRUE(until([&] { return finished(); }, 5)) << in.story() << " -> the sponge's Next takes no tap";
        }
    }
}

}  // namespace
