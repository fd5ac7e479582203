// The saved colour of a painted part: "r,g,b" in 0..255, read back or refused.
#include <gtest/gtest.h>

#include <optional>

#include "game/studio/TattooColours.h"

namespace {

TEST(TattooColoursTest, ReadsWhatThePaintingWritesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<eng::Color> colour;
    };
    // Each number is divided by 255, so 127.5 gives 0.5. Fractions and surrounding blanks are
    // accepted and both ends of the range count as valid, but there must be exactly three complete
    // numbers.
    const Case cases[] = {
        {"255,128,0", eng::Color{1, 128 / 255.0f, 0, 1}},
        {"0,0,0", eng::Color{0, 0, 0, 1}},
        {" 12 , 34 ,56 ", eng::Color{12 / 255.0f, 34 / 255.0f, 56 / 255.0f, 1}},
        {"127.5,0,255", eng::Color{0.5f, 0, 1, 1}},
        {"", std::nullopt},
        {"255,128", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"red,0,0", std::nullopt},
        {"12,,3", std::nullopt},
        {"256,0,0", std::nullopt},
        {"-1,0,0", std::nullopt},
        {"10,20,30x", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = game::parseTattooColour(c.text);
        // Stops the test on a mismatch, since the lines below read both optionals. A text that was
        // rightly refused has nothing more to compare.
        ASSERT_EQ(got.has_value(), c.colour.has_value()) << '"' << c.text << '"';
        if (!got) continue;
        EXPECT_NEAR(got->r, c.colour->r, 1e-5f) << c.text;
        EXPECT_NEAR(got->g, c.colour->g, 1e-5f) << c.text;
        EXPECT_NEAR(got->b, c.colour->b, 1e-5f) << c.text;
        EXPECT_FLOAT_EQ(got->a, 1) << c.text;
    }
}

TEST(TattooColoursTest, WrittenTextReadsBackAsTheSameColour) {
    // Alpha is not written, so it is left out of the comparison: a colour with alpha 0.5 reads
    // back with 1.
    for (eng::Color c : {eng::Color{0.2f, 0.4f, 0.6f, 0.5f}, eng::Color{1, 0, 1, 1}, eng::Color{0, 0, 0, 0}}) {
        auto back = game::parseTattooColour(game::tattooColourText(c));
        ASSERT_TRUE(back);
        // Writing rounds to whole numbers, which can shift a channel by up to half a step of
        // 1/255.
        EXPECT_NEAR(back->r, c.r, 0.5f / 255) << game::tattooColourText(c);
        EXPECT_NEAR(back->g, c.g, 0.5f / 255);
        EXPECT_NEAR(back->b, c.b, 0.5f / 255);
    }
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(game::tattooColourText({1, 0.5f, 0, 1}), "255,128,0");
}

}  // namespace
