// The lock on items a rewarded video opens: what an item starts as, unlocking for good by
// the item's object name, and colour buttons whose lock belongs to their scene.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GameplayScript.h"
#include "game/shop/unlockedColorScript.h"
#include "support/GameTestFixture.h"

namespace {

using game::unlockedColorScript;
namespace keys = game::keys;

class ItemLockTest : public testsupport::GameTest {
protected:
    // Plain pointers into objects the scene owns, valid only while that scene lives. The free tag
    // is null when the item was made without one.
    struct Item {
        unlockedColorScript* lock;
        eng::GameObject* badge;
        eng::GameObject* freeTag;
    };
    // An item as a scene holds it: created switched off so its fields are set before it
    // starts, like a loaded scene's.
    Item makeItem(const std::string& name, bool notColor, bool colorLocked, bool withFreeTag = true) {
        // The name matters: it is also the preference key under which the item's unlock is saved.
        eng::GameObject& o = scene().create(name, eng::TransformKind::Rect);
        o.setActive(false);
        auto& lock = o.add<unlockedColorScript>();
        lock.isNotColor = notColor;
        lock.isColorLocked = colorLocked;
        eng::GameObject& badge = o.addChild("watchAdImg");
        lock.watchAdImg = &badge;
        eng::GameObject* tag = nullptr;
        if (withFreeTag) {
            tag = &o.addChild("freeTag");
            lock.freeTag = tag;
        }
        return {&lock, &badge, tag};
    }
    // Switching the object on and stepping once runs its start, where the lock state is worked
    // out. Fields changed after this come too late for it.
    void startItem(Item& it) {
        it.lock->gameObject().setActive(true);
        engine.step();
    }
};

TEST_F(ItemLockTest, StartStateFollowsAdsRemovedTheSavedKeyAndTheScene) {
    struct Case {
        const char* what;
        int adsRemoved;
        bool notColor;
        int savedKey;  // the key named like the item's object
        bool sceneLocked;
        bool itemLocked, colorLocked, badgeShown, tagShown;
    };
    // Only a saved value of exactly 1 opens an item that is not a colour; 2 leaves it locked. A
    // colour ignores the key and keeps the lock its scene gave it, with the badge on either way.
    // Removed ads open both kinds and hide both badge and tag.
    const Case cases[] = {
        {"flag, never unlocked", 0, true, 0, false, true, false, true, true},
        {"flag unlocked before", 0, true, 1, false, false, false, false, true},
        {"pen, key holds another value", 0, true, 2, false, true, false, true, true},
        {"colour keeps its scene lock", 0, false, 1, true, false, true, true, true},
        {"colour keeps its scene unlock", 0, false, 0, false, false, false, true, true},
        {"ads removed: flag opens", 1, true, 0, false, false, false, false, false},
        {"ads removed: colour opens", 1, false, 0, true, false, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own gives each case its own key, so no case sees the value another one
        // saved.
        std::string name = "item_" + std::to_string(n++);
        // This key is shared by all the cases, so it is written each time, even when it is 0.
        eng::Prefs::setInt(keys::RemoveAdsBuyForZavrel, c.adsRemoved);
        eng::Prefs::setInt(name, c.savedKey);
        Item it = makeItem(name, c.notColor, c.sceneLocked);
        startItem(it);
        EXPECT_EQ(it.lock->isItemLocked, c.itemLocked) << c.what;
        EXPECT_EQ(it.lock->isColorLocked, c.colorLocked) << c.what;
        EXPECT_EQ(it.badge->activeSelf(), c.badgeShown) << c.what;
        EXPECT_EQ(it.freeTag->activeSelf(), c.tagShown) << c.what;
    }
}

// Removed ads make the start hide the free tag, so this covers the path where there is no tag to
// hide.
TEST_F(ItemLockTest, AnItemWithoutFreeTagStartsFineWithAdsRemoved) {
    eng::Prefs::setInt(keys::RemoveAdsBuyForZavrel, 1);
    Item it = makeItem("flag_3", true, false, false);
    startItem(it);
    EXPECT_FALSE(it.lock->isItemLocked);
    EXPECT_FALSE(it.badge->activeSelf());
}

TEST_F(ItemLockTest, UnlockingIsSavedUnderTheObjectNameAndRenamingLocksAgain) {
    Item it = makeItem("flag_france", true, false);
    startItem(it);
    ASSERT_TRUE(it.lock->isItemLocked);
    // Does what a finished video does for an item: opens it, hides the badge and saves 1 under the
    // object's name.
    it.lock->callLockedItemFun();
    EXPECT_FALSE(it.lock->isItemLocked);
    EXPECT_FALSE(it.badge->activeSelf());
    EXPECT_EQ(eng::Prefs::getInt("flag_france"), 1);

    // The same flag in a later scene starts open; under another name it is locked.
    Item again = makeItem("flag_france", true, false);
    startItem(again);
    EXPECT_FALSE(again.lock->isItemLocked);
    EXPECT_FALSE(again.badge->activeSelf());
    Item renamed = makeItem("flag_france_2", true, false);
    startItem(renamed);
    EXPECT_TRUE(renamed.lock->isItemLocked);
    EXPECT_TRUE(renamed.badge->activeSelf());
}

// A colour's lock belongs to its scene, so the permanent unlock has to do nothing for it. The
// missing key shows that nothing was saved either, which would otherwise leave an entry named "1"
// behind.
TEST_F(ItemLockTest, UnlockingForGoodLeavesAColourButtonAlone) {
    Item it = makeItem("1", false, true);
    startItem(it);
    it.lock->callLockedItemFun();
    EXPECT_TRUE(it.lock->isColorLocked);
    EXPECT_TRUE(it.badge->activeSelf());
    EXPECT_FALSE(eng::Prefs::hasKey("1"));
}

// The drawing scene's rewarded colour (button 1): its badges follow the controller's lock,
// and a video's unlock does not outlive the scene.
class ColorButtonLockTest : public testsupport::GameTest {
protected:
    // The real scenes must be registered before openDay can load one by name, and the base fixture
    // has to be set up first.
    void SetUp() override {
        GameTest::SetUp();
        content::registerAll();
    }
    // Takes the saved top level, which is one less than the day: 3 opens day 4. The level is saved
    // before the load so that the new scene starts with it.
    void openDay(int topLevel) {
        eng::Prefs::setInt(keys::topLevelNumber, topLevel);
        engine.scenes().loadSceneNow(game::scenes::Gameplay);
        engine.step();
    }
    game::GameplayScript& gs() { return *game::GameplayScript::instance.get(); }
    // Looks the button up afresh on each call, because every openDay replaces the scene and its
    // objects with it.
    unlockedColorScript& rewarded() {
        return *gs().colorBtns[game::GameplayScript::kActualColorButton]->gameObject().get<unlockedColorScript>();
    }
};

TEST_F(ColorButtonLockTest, RewardedColourBadgesFollowTheDayAndAdsRemoved) {
    struct Case {
        int topLevel, adsRemoved;
        bool locked, badge, tag;
    };
    // On day 1 the colour is open and tagged as free, and on day 4 it is locked behind a video.
    // Removing ads opens day 4 and leaves neither badge nor tag.
    const Case cases[] = {{0, 0, false, false, true}, {3, 0, true, true, false}, {3, 1, false, false, false}};
    for (const Case& c : cases) {
        eng::Prefs::setInt(keys::RemoveAdsBuyForZavrel, c.adsRemoved);
        openDay(c.topLevel);
        // Called explicitly so that the lock and both badges are brought up to date before they
        // are read.
        gs().assignColorToBtns();
        unlockedColorScript& lock = rewarded();
        EXPECT_TRUE(lock.isActualColor);
        EXPECT_EQ(lock.isColorLocked, c.locked) << "day " << c.topLevel + 1;
        EXPECT_EQ(lock.watchAdImg->activeSelf(), c.badge) << "day " << c.topLevel + 1;
        EXPECT_EQ(lock.freeTag->activeSelf(), c.tag) << "day " << c.topLevel + 1;
        // The other buttons carry the lock too but never show a badge.
        auto* other = gs().colorBtns[0]->gameObject().get<unlockedColorScript>();
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->isActualColor);
        EXPECT_FALSE(other->watchAdImg->activeSelf());
    }
}

TEST_F(ColorButtonLockTest, AVideoUnlockLastsOnlyForItsScene) {
    openDay(4);
    // Set by hand in place of a watched video; it has to be set before the colours are assigned,
    // which is when the lock is decided.
    gs().isVideoWatchedForOneColor = true;
    gs().assignColorToBtns();
    EXPECT_FALSE(rewarded().isColorLocked);
    EXPECT_FALSE(rewarded().watchAdImg->activeSelf());
    // The same day again, so the only difference is the fresh scene: its controller starts without
    // the watched flag and the colour is locked once more.
    openDay(4);
    gs().assignColorToBtns();
    EXPECT_TRUE(rewarded().isColorLocked);
    EXPECT_TRUE(rewarded().watchAdImg->activeSelf());
}

}  // namespace
