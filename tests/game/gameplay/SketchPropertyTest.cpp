// Random human-like input on the sketch button never leaves a level stuck: after any mix of
// short and long holds, early and late releases, pauses, double taps and drags that leave
// the button, a player who then holds each path to its end and lets go finishes the sketch,
// without Restart. Every level, many seeds.
#include <algorithm>

#include "engine/spline/SplineFollower.h"
#include "gameplay/GameplayDriver.h"
#include "support/AuthoredLevels.h"
#include "support/RandomInput.h"

namespace {

using testsupport::GameplayTest;

// Watches the sketch every frame: a path may only count as done once the pen has ridden
// it (past the point where its end marker arms); a path passed over without that was skipped.
class PathWatch : public eng::Component {
public:
    int skips = 0;
    std::string where;
    void update() override {
        game::GameplayScript* g = game::GameplayScript::instance.get();
        game::LevelsManager* m = g ? g->levelManagerObj.get() : nullptr;
        if (!m || !m->hasLevel()) return;
        const auto& splines = m->level().mySplines;
        int at = 0;
        for (int i = 0; i < std::min<int>(g->mySplineIndex, static_cast<int>(splines.size())); ++i)
            at += static_cast<int>(splines[i].splinePath.size());
        at += g->splineIndex;
        if (at > last_ && last_ >= 0 && ridden_ < 0.15f) {
            ++skips;
            where += " path " + std::to_string(last_) + " counted unridden";
        }
        if (at != last_) ridden_ = 0;
        last_ = at;
        auto* f = g->DrawingPen ? g->DrawingPen->get<eng::SplineFollower>() : nullptr;
        if (g->mySplineIndex < static_cast<int>(splines.size()) && f) {
            const auto& paths = splines[g->mySplineIndex].splinePath;
            if (g->splineIndex < static_cast<int>(paths.size()) && f->path() == paths[g->splineIndex].get())
                ridden_ = std::max(ridden_, f->progress());
        }
    }

private:
    int last_ = -1;
    float ridden_ = 0;
};

using testsupport::LevelCase;
using testsupport::RandomInput;

class SketchProperty : public GameplayTest {
protected:
    bool sketchDone() { return gs().mySplineIndex >= static_cast<int>(lv().mySplines.size()); }
    void hold(eng::Vec2 p, float seconds) {
        down(p);
        frames(static_cast<int>(seconds * 60));
    }

    // One random gesture on (or leaving) the sketch button; the log names it.
    void randomGesture(RandomInput& in) {
        const eng::Vec2 btn = at(*gs().drawSketchBtn);
        std::ostringstream& log = in.log;
        const int kind = in.between(0, 6);
        switch (kind) {
            case 0: {  // a hold of any length, released on the button
                float s = 0.02f + in.unit() * 3.0f;
                log << " hold" << s;
                hold(btn, s);
                up(btn);
                break;
            }
            case 1: {  // a double tap
                log << " double";
                down(btn);
                up(btn);
                frames(in.between(1, 8));
                down(btn);
                up(btn);
                break;
            }
            case 2: {  // a hold that slides off the button and lets go elsewhere
                float s = 0.1f + in.unit() * 2.0f;
                eng::Vec2 away = in.pointWithin(400, 900);
                log << " slide" << s << "@" << away.x << "," << away.y;
                hold(btn, s);
                for (int k = 1; k <= 6; ++k) move(btn + (away - btn) * (k / 6.0f));
                up(away);
                break;
            }
            case 3: {  // a pause
                float s = in.unit() * 1.5f;
                log << " pause" << s;
                frames(static_cast<int>(s * 60));
                break;
            }
            case 4: {  // held until the pen reaches the end of its path, then a late release
                log << " toEnd";
                down(btn);
                auto* f = gs().DrawingPen->get<eng::SplineFollower>();
                until([&] { return f->atEnd(); }, 8);
                frames(in.between(0, 90));
                up(btn);
                break;
            }
            case 5: {  // a tap on undo, whenever the player feels like it
                log << " undo";
                tap(gs().undoBtn->gameObject());
                break;
            }
            default: {  // a release just before the end
                log << " nearEnd";
                down(btn);
                auto* f = gs().DrawingPen->get<eng::SplineFollower>();
                until([&] { return f->progress() > 0.8f || f->atEnd(); }, 8);
                up(btn);
                break;
            }
        }
    }
};


TEST_F(SketchProperty, RandomHoldsNeverLeaveASketchThatCannotBeFinished) {
    const auto levels = testsupport::authoredLevels();
    ASSERT_FALSE(levels.empty());
    constexpr int kSeeds = 12;
    for (const LevelCase& c : levels) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            RandomInput in(c, seed, 7919, 31);
            eng::Prefs::setInt("topLevelNumber", seed % 3 == 0 ? 0 : 1);  // first-day hints on some runs
            testsupport::chooseLevel(c);
            loadScene();
            auto& watch = scene().create("pathWatch").add<PathWatch>();
            // A level that starts with removing an old tattoo sketches after that stage.
            // A level without paths goes straight to colouring.
            if (mgr().isFirstTattoClean || mgr().complicatedLevel || lv().mySplines.empty()) break;
            ASSERT_TRUE(until([&] { return sketchReady(); })) << in.story();
            const int gestures = in.between(3, 14);
            for (int i = 0; i < gestures && !sketchDone(); ++i) randomGesture(in);

            // A patient player now finishes each path: wait for the button, hold to the
            // path's end, let go.
            for (int guard = 0; guard < 40 && !sketchDone(); ++guard) {
                ASSERT_TRUE(until([&] { return sketchReady() || sketchDone(); }, 8))
                    << in.story() << " -> the sketch button never came back (spline " << gs().mySplineIndex
                    << ", path " << gs().splineIndex << ")";
                if (sketchDone()) break;
                down(at(*gs().drawSketchBtn));
                auto* f = gs().DrawingPen->get<eng::SplineFollower>();
                ASSERT_TRUE(until([&] { return f->atEnd() || gs().drawingPenScriptOBJ->isInTriggerRange; }, 30))
                    << in.story() << " -> the held pen does not move (spline " << gs().mySplineIndex << ", path "
                    << gs().splineIndex << ")";
                frames(3);
                up(at(*gs().drawSketchBtn));
                frames(2);
            }
            ASSERT_TRUE(sketchDone()) << in.story() << " -> not finished";
            EXPECT_EQ(watch.skips, 0) << in.story() << " ->" << watch.where;
            // The colouring (or the level's end) follows.
            ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy() || gs().levelCompleteScreen->activeInHierarchy() || !lv().myPainting.empty(); }, 5))
                << in.story();
        }
    }
}

}  // namespace
