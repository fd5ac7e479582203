// Finding objects by name: the index that skips the tree walk must give what a
// depth-first walk gives, through renames, duplicates, moves and destruction.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

TEST(FindTest, NamesAreFoundLikeADepthFirstWalk) {
    eng::Engine engine;
    eng::SceneManager::registerScene("find", [](eng::Scene&) {});
    engine.scenes().loadSceneNow("find");
    eng::Scene& scene = *engine.scenes().activeScene();

    auto& a = scene.create("a");
    auto& b = scene.create("b");
    auto& panel = a.addChild("panel");
    auto& ok = panel.addChild("okBtn");
    EXPECT_EQ(scene.find("okBtn"), &ok);
    EXPECT_EQ(a.findDeep("okBtn"), &ok);
    EXPECT_EQ(b.findDeep("okBtn"), nullptr);  // only below the object searched from
    EXPECT_EQ(ok.findDeep("okBtn"), nullptr);  // not the object itself
    EXPECT_EQ(scene.find("nothing"), nullptr);

    // A second object of the name earlier in the tree wins, as in a walk.
    auto& early = scene.create("okBtn");
    early.setSiblingIndex(0);
    EXPECT_EQ(scene.find("okBtn"), &early);
    EXPECT_EQ(a.findDeep("okBtn"), &ok);

    // Renamed: found by the new name only.
    early.setName("cancelBtn");
    EXPECT_EQ(scene.find("okBtn"), &ok);
    EXPECT_EQ(scene.find("cancelBtn"), &early);

    // Moved out from under the searched object.
    ok.setParent(&b);
    EXPECT_EQ(a.findDeep("okBtn"), nullptr);
    EXPECT_EQ(b.findDeep("okBtn"), &ok);

    // Destroyed objects are gone once the frame ends.
    eng::destroy(ok);
    engine.step();
    EXPECT_EQ(scene.find("okBtn"), nullptr);
    auto& again = panel.addChild("okBtn");
    EXPECT_EQ(scene.find("okBtn"), &again);
}

}  // namespace
