// Plays the drawing scene like a player: finds objects by name, presses, holds, drags and
// releases the pointer through eng::Input, and steps the engine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/scenes/GameplaySceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/drawingPenScript.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/GameTestFixture.h"

namespace testsupport {

class GameplayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        input = std::make_unique<eng::Input>();
        events = std::make_unique<eng::EventSystem>();
        content::registerGameplayScene(TS_ASSET_DIR "/levels");
    }
    void TearDown() override {
        events.reset();
        input.reset();
        GameTest::TearDown();
    }

    void loadScene() {
        engine.scenes().loadSceneNow("GameplayScene");
        engine.step();
    }
    game::GameplayScript& gs() { return *game::GameplayScript::instance.get(); }
    game::LevelsManager& mgr() { return *gs().levelManagerObj.get(); }
    game::LevelsManager::levels& lv() { return mgr().level(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Steps until the condition holds; false after `seconds` without it.
    bool until(const std::function<bool()>& cond, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (cond()) return true;
            engine.step();
        }
        return cond();
    }
    static eng::Vec2 at(const eng::GameObject& o) { return o.transform().position().xy(); }
    void down(eng::Vec2 p) { input->injectPointer(0, eng::PointerPhase::Down, p); engine.step(); }
    void move(eng::Vec2 p) { input->injectPointer(0, eng::PointerPhase::Move, p); engine.step(); }
    void up(eng::Vec2 p) { input->injectPointer(0, eng::PointerPhase::Up, p); engine.step(); }
    void tap(const eng::GameObject& o) {
        down(at(o));
        up(at(o));
    }

    // The sketch button is shown and takes touches, and the pen accepts a press.
    bool sketchReady() {
        auto* img = gs().drawSketchBtn->get<eng::Image>();
        return gs().sketchButtonShown() && img && img->raycastTarget() && gs().drawingPenScriptOBJ->isSketchPenActiveNow;
    }
    // Holds the sketch button until the pen rests at the end of the current path.
    void holdToPathEnd() {
        ASSERT_TRUE(until([&] { return sketchReady(); }));
        down(at(*gs().drawSketchBtn));
        auto* f = gs().DrawingPen->get<eng::SplineFollower>();
        ASSERT_TRUE(until([&] { return f->atEnd(); }, 30));
        frames(3);
    }
    void releaseSketch() { up(at(*gs().drawSketchBtn)); frames(2); }
    void sketchEverything() {
        int guard = 0;
        while (gs().mySplineIndex < static_cast<int>(lv().mySplines.size()) && guard++ < 40) {
            holdToPathEnd();
            releaseSketch();
        }
    }
    // Scrubs over the current step's coverage points until Next shows.
    void paintCurrentStep() {
        auto& step = lv().myPainting[gs().currentStepIndexPainting];
        ASSERT_TRUE(until([&] { return gs().paintingPen->isStartPainting; }));
        eng::GameObject& pen = gs().paintingPen->gameObject();
        down(at(pen));
        for (int pass = 0; pass < 6 && !gs().nextBtn_painting->activeSelf(); ++pass)
            for (auto& c : step.paintingColliders_backup) {
                if (!c || !c->isActiveAndEnabled()) continue;
                eng::Vec2 target = c->gameObject().transform().position().xy();
                for (int k = 0; k < 60 && eng::Vec2::distance(at(pen), target) > 3; ++k) {
                    eng::Vec2 before = at(pen);
                    move(target);
                    if (eng::Vec2::distance(at(pen), before) < 0.25f) break;  // held at the edge of the drag area
                }
                if (gs().nextBtn_painting->activeSelf()) break;
            }
        up(at(pen));
    }
    // Colours and paints every step, pressing each step's Next (plain colour 0 throughout).
    void paintAllSteps() {
        for (size_t i = 0; i < lv().myPainting.size(); ++i) {
            pickColor(0);
            paintCurrentStep();
            ASSERT_TRUE(gs().nextBtn_painting->activeSelf()) << "step " << i;
            tap(*gs().nextBtn_painting);
            frames(5);
        }
    }
    // Drags a tool that was pressed at its own position until its trigger (on the tool's
    // object) sits on `target`.
    void dragToolTo(game::draggableScript& tool, eng::Vec2 target) {
        for (int k = 0; k < 40 && eng::Vec2::distance(at(tool.gameObject()), target) > 2; ++k) move(target);
    }
    void pickColor(int index) {
        ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }));
        frames(40);
        tap(gs().colorBtns[index]->gameObject());
    }

    std::unique_ptr<eng::Input> input;
    std::unique_ptr<eng::EventSystem> events;
};

}  // namespace testsupport
