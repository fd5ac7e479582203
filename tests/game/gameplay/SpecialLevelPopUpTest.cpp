// The special-level pop-up as an emoji scene carries it: it opens by itself once the stored
// unlock level is reached (with its sound), closes from its button and reopens slower, and
// silently, from the star.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "support/SceneTestFixture.h"

namespace {

class SpecialLevelPopUpTest : public testsupport::SceneTest {
protected:
    eng::GameObject& popUp() {
        eng::GameObject* p = find("SpecialLvelPopUP");
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

TEST_F(SpecialLevelPopUpTest, OpensInTheFindGameOnlyFromTheUnlockLevel) {
    const std::string sound = eng::SoundBank::get("pop")->name();
    eng::Prefs::setInt(game::keys::SpecialLvlOpenIndux, 99);
    load(game::scenes::MixEmojieFindMatch);
    run(1);
    EXPECT_FALSE(popUp().activeSelf()) << "below the unlock level it stays shut";
    const int popsBefore = eng::AudioDevice::playCount(sound);

    eng::Prefs::setInt(game::keys::SpecialLvlOpenIndux, 1);
    load(game::scenes::MixEmojieFindMatch);
    run(1);
    ASSERT_TRUE(popUp().activeSelf());
    EXPECT_EQ(eng::AudioDevice::playCount(sound), popsBefore + 1) << "opening by itself it pops";
    auto* anim = popUp().get<eng::Animator>();
    EXPECT_FLOAT_EQ(anim->speed(), 1);

    ASSERT_TRUE(tapNamed("gotIt"));
    EXPECT_FALSE(popUp().activeSelf());

    ASSERT_TRUE(tapNamed("specialLevelBtn"));
    EXPECT_TRUE(popUp().activeSelf()) << "the star opens it again by hand";
    EXPECT_FLOAT_EQ(anim->speed(), 0.4f);
    EXPECT_EQ(anim->currentState(), "SpecialLvlAnimAgain");
    EXPECT_EQ(eng::AudioDevice::playCount(sound), popsBefore + 1);
}

}  // namespace
