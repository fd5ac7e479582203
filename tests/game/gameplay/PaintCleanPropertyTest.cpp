// Random human-like input while colouring and cleaning never leaves a level stuck: after any
// mix of colour taps, pen drags that wander off the part, pauses and early releases, a player
// who then paints each step, sprays and wipes can always press Next and reach the level
// complete screen, without Restart. Every level, several seeds.
#include <random>
#include <sstream>

#include "engine/platform/Prefs.h"
#include "game/levels/LevelCatalog.h"
#include "support/AuthoredLevels.h"
#include "gameplay/GameplayDriver.h"

namespace {

using testsupport::GameplayTest;
using testsupport::LevelCase;

class PaintCleanProperty : public GameplayTest {
protected:
    void choose(LevelCase c) {
        game::GameManager::currentLevel = c.folder == game::LevelFolder::Main ? c.index : 0;
        game::GameManager::isFlagsLevel = c.folder == game::LevelFolder::Flags;
        game::GameManager::flagsLevel_index = game::GameManager::isFlagsLevel ? c.index : -1;
        game::GameManager::isSmallLevelStart = c.folder == game::LevelFolder::Small;
        game::GameManager::smallLevel_levelIndex = game::GameManager::isSmallLevelStart ? c.index : -1;
    }

    // A drag of `tool` from where it rests over a few random points, let go early or late.
    void wander(game::draggableScript& tool, std::mt19937& rng, std::ostringstream& log) {
        std::uniform_real_distribution<float> u(0, 1);
        const eng::Vec2 start = at(tool.gameObject());
        down(start);
        const int points = std::uniform_int_distribution<int>(1, 5)(rng);
        log << " drag" << points;
        for (int i = 0; i < points; ++i) {
            eng::Vec2 to{-500 + u(rng) * 1000, -1000 + u(rng) * 2000};
            for (int k = 1; k <= 4; ++k) move(start + (to - start) * (k / 4.0f));
            frames(std::uniform_int_distribution<int>(0, 20)(rng));
        }
        up(at(tool.gameObject()));
    }

    // One random gesture while a colour step runs.
    void paintingGesture(std::mt19937& rng, std::ostringstream& log) {
        std::uniform_real_distribution<float> u(0, 1);
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0: {  // a tap on any colour button, the rewarded one too
                const int i = std::uniform_int_distribution<int>(0, static_cast<int>(gs().colorBtns.size()) - 1)(rng);
                log << " colour" << i;
                if (gs().colorBtns[i]->gameObject().activeInHierarchy()) tap(gs().colorBtns[i]->gameObject());
                break;
            }
            case 1:
                if (gs().paintingPen->gameObject().activeInHierarchy()) wander(*gs().paintingPen, rng, log);
                break;
            case 2: {  // a pause
                const float s = u(rng) * 1.2f;
                log << " pause" << s;
                frames(static_cast<int>(s * 60));
                break;
            }
            default: {  // a stray tap on the skin or beside it (buttons that open panels are left alone)
                const eng::Vec2 p{-500 + u(rng) * 1000, -1000 + u(rng) * 2000};
                const auto hit = events->raycast(p);
                if (hit.ui && hit.object != gs().colorsPanel.get()) break;
                log << " stray" << p.x << "," << p.y;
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
            std::mt19937 rng(static_cast<unsigned>(seed * 104729 + c.index * 17 + static_cast<int>(c.folder)));
            eng::Prefs::setInt("topLevelNumber", seed == 0 ? 0 : 1);  // first-day hints on one run
            choose(c);
            loadScene();
            std::ostringstream log;
            log << game::LevelCatalog::folderName(c.folder) << "/" << c.index << " seed " << seed << ":";
            // Levels that start with removal or run the complicated order are played elsewhere.
            if (mgr().isFirstTattoClean || mgr().complicatedLevel) break;
            sketchEverything();

            for (size_t step = 0; step < lv().myPainting.size(); ++step) {
                ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }, 8)) << log.str();
                frames(40);
                const int gestures = std::uniform_int_distribution<int>(2, 8)(rng);
                for (int i = 0; i < gestures && !gs().nextBtn_painting->activeSelf(); ++i) paintingGesture(rng, log);
                // A patient player picks the plain colour (again) and paints the step.
                if (gs().colorBtns[0]->gameObject().activeInHierarchy()) tap(gs().colorBtns[0]->gameObject());
                if (!gs().nextBtn_painting->activeSelf()) paintRemaining(step);
                ASSERT_TRUE(gs().nextBtn_painting->activeSelf()) << log.str() << " -> step " << step << " has no Next";
                tap(*gs().nextBtn_painting);
                ASSERT_TRUE(until([&] { return !gs().nextBtn_painting->activeSelf(); }, 2))
                    << log.str() << " -> step " << step << "'s Next takes no tap";
                frames(5);
            }
            if (!mgr().isSoapPartCleaning || lv().myPainting.empty()) {  // the level ends here
                EXPECT_TRUE(until([&] { return finished(); }, 5)) << log.str() << " -> no level complete screen";
                continue;
            }

            ASSERT_TRUE(until([&] { return gs().soapSpray->isStartPainting; }, 8)) << log.str() << " -> no spray";
            for (int i = std::uniform_int_distribution<int>(0, 3)(rng); i > 0; --i) wander(*gs().soapSpray, rng, log);
            scrubUntilNext(*gs().soapSpray, lv().soapColliders, *gs().nextBtn_spray, {-40, 40});
            ASSERT_TRUE(gs().nextBtn_spray->activeSelf()) << log.str() << " -> the spray's Next never shows";
            frames(std::uniform_int_distribution<int>(0, 60)(rng));
            tap(*gs().nextBtn_spray);
            ASSERT_FALSE(gs().nextBtn_spray->activeSelf()) << log.str() << " -> the spray's Next takes no tap";

            ASSERT_TRUE(until([&] { return gs().foam_spunch->isStartPainting; }, 8)) << log.str() << " -> no sponge";
            for (int i = std::uniform_int_distribution<int>(0, 3)(rng); i > 0; --i) wander(*gs().foam_spunch, rng, log);
            scrubUntilNext(*gs().foam_spunch, lv().spunchColliders, *gs().nextBtn_spunch, {0, 0});
            ASSERT_TRUE(gs().nextBtn_spunch->activeSelf()) << log.str() << " -> the sponge's Next never shows";
            frames(std::uniform_int_distribution<int>(0, 60)(rng));
            tap(*gs().nextBtn_spunch);
            EXPECT_TRUE(until([&] { return finished(); }, 5)) << log.str() << " -> the sponge's Next takes no tap";
        }
    }
}

}  // namespace
