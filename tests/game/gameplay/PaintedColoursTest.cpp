// The saved colour of a painted part: written as 0-1 decimals, read in both that form and
// the older 0-255 form, and kept under level name + part name.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/characters/PaintedTattoo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/gameplay/PaintedColours.h"
#include "support/GameTestFixture.h"

namespace {

using game::PaintedColours;
namespace colourtext = game::colourtext;

TEST(PaintedColourText, ReadsBothFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<eng::Color> colour;
    };
    const Case cases[] = {
        {"0.8,0.2,0.1", eng::Color{0.8f, 0.2f, 0.1f, 1}},
        {" 0.25 , 0.5 ,1 ", eng::Color{0.25f, 0.5f, 1, 1}},
        {"1,1,1", eng::Color{1, 1, 1, 1}},  // every channel at most 1: the decimal form
        {"0,0,0", eng::Color{0, 0, 0, 1}},
        // One channel above 1 makes the whole value the older 0-255 form.
        {"255,128,0", eng::Color{1, 128 / 255.0f, 0, 1}},
        {"204,1,0.5", eng::Color{0.8f, 1 / 255.0f, 0.5f / 255, 1}},
        {"", std::nullopt},
        {"0.5,0.5", std::nullopt},
        {"0.1,0.2,0.3,0.4", std::nullopt},
        {"red,0,0", std::nullopt},
        {"0.1,,0.3", std::nullopt},
        {"256,0,0", std::nullopt},
        {"-0.1,0,0", std::nullopt},
        {"nan,0,0", std::nullopt},
        {"0.1,0.2,0.3x", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = colourtext::parse(c.text);
        ASSERT_EQ(got.has_value(), c.colour.has_value()) << '"' << c.text << '"';
        if (!got) continue;
        EXPECT_NEAR(got->r, c.colour->r, 1e-5f) << c.text;
        EXPECT_NEAR(got->g, c.colour->g, 1e-5f) << c.text;
        EXPECT_NEAR(got->b, c.colour->b, 1e-5f) << c.text;
        EXPECT_FLOAT_EQ(got->a, 1) << c.text;
    }
}

TEST(PaintedColourText, WritesThreeDecimalsThatReadBackAsTheSameColour) {
    EXPECT_EQ(colourtext::format({0.8f, 0.2f, 0.2f, 0.3f}), "0.800,0.200,0.200");
    EXPECT_EQ(colourtext::format({2, -1, 1, 1}), "1.000,0.000,1.000") << "out-of-range channels are clamped";
    // A dark value (all channels at most 1/255 apart from 0) must not be read back as bytes.
    for (eng::Color c : {eng::Color{0.9f, 0.1f, 0.3f, 1}, eng::Color{0.004f, 0.002f, 0.001f, 1}, eng::Color{1, 0, 1, 1}}) {
        auto back = colourtext::parse(colourtext::format(c));
        ASSERT_TRUE(back) << colourtext::format(c);
        EXPECT_NEAR(back->r, c.r, 0.0005f) << colourtext::format(c);
        EXPECT_NEAR(back->g, c.g, 0.0005f);
        EXPECT_NEAR(back->b, c.b, 0.0005f);
    }
}

class PaintedColoursStore : public testsupport::GameTest {};

TEST_F(PaintedColoursStore, SavesUnderLevelAndPartNameAndLoadsTheSameChannels) {
    PaintedColours::save("heart", "heart_fill", {0.9f, 0.1f, 0.3f, 1});
    EXPECT_EQ(eng::Prefs::getString("heartheart_fill"), "0.900,0.100,0.300");
    auto c = PaintedColours::load("heart", "heart_fill");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->r, 0.9f, 1e-4f);
    EXPECT_NEAR(c->g, 0.1f, 1e-4f);
    EXPECT_NEAR(c->b, 0.3f, 1e-4f);

    // A save from an earlier build keeps its colour.
    eng::Prefs::setString("starstar", "0,0,255");
    auto old = PaintedColours::load("star", "star");
    ASSERT_TRUE(old);
    EXPECT_NEAR(old->b, 1, 1e-5f);
    EXPECT_NEAR(old->r, 0, 1e-5f);

    EXPECT_FALSE(PaintedColours::load("heart", "never_painted"));
    eng::Prefs::setString("heartbroken", "0.1;0.2;0.3");
    EXPECT_FALSE(PaintedColours::load("heart", "broken")) << "an unreadable value falls back to the tattoo's colour";
}

}  // namespace

namespace {

// Without the carried drawing the studio redraws the served tattoo from its level file: each
// part in the colour saved for it, the parts never painted in the level's own colour.
TEST_F(PaintedColoursStore, TheRedrawnTattooWearsTheSavedColours) {
    game::PaintedColours::save("heart", "heart", {0.1f, 0.2f, 0.9f, 1});
    eng::GameObject& canvas = scene().create("canvas", eng::TransformKind::Rect);
    eng::GameObject* art = content::buildPaintedTattoo(canvas, game::LevelFolder::Main, 0, 150);
    ASSERT_TRUE(art);
    eng::GameObject* heart = art->find("heart");
    eng::GameObject* shine = art->find("shine");
    ASSERT_TRUE(heart && shine);
    const eng::Color c = heart->get<eng::Image>()->color();
    EXPECT_NEAR(c.r, 0.1f, 0.002f);
    EXPECT_NEAR(c.g, 0.2f, 0.002f);
    EXPECT_NEAR(c.b, 0.9f, 0.002f);
    const eng::Color own = shine->get<eng::Image>()->color();
    EXPECT_FALSE(std::abs(own.b - 0.9f) < 0.002f && std::abs(own.r - 0.1f) < 0.002f) << "an unpainted part keeps its own colour";
}

}  // namespace
