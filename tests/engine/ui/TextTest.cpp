// Texts: the texture is rendered again only when its pixels would change.
#include "UiTestSupport.h"
#include "engine/assets/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// The constructor builds a 300 x 100 label reading "Hello" at 40 px, and the tests' expected sizes
// and counts start from that state.
class TextTest : public uitest::UiTest {
protected:
    TextTest() {
        auto& canvas = makeCanvas("canvas");
        obj = &canvas.addChild("label", eng::TransformKind::Rect);
        obj->rect().setSizeDelta({300, 100});
        text = &obj->add<eng::Text>("Hello", 40);
    }
    // A skip in SetUp keeps the test body from running, so without a font no check on glyph sizes
    // is reached.
    void SetUp() override {
        if (!eng::Text::fonts().hasTextFont()) GTEST_SKIP() << "no text font on this machine";
    }
    eng::GameObject* obj = nullptr;
    eng::Text* text = nullptr;
};

// renderCount only adds up over the test, so each row's number includes the renders of the rows
// above it. Moving or adding a row shifts the numbers of those that follow.
TEST_F(TextTest, RendersAgainOnlyWhenItsPixelsChange) {
    eng::NullRenderer target;
    eng::RenderSystem render(&target);
    engine.step();
    engine.step();
    ASSERT_EQ(text->renderCount(), 1);
    EXPECT_FALSE(text->texture().bitmap().empty());

    struct Step {
        const char* what;
        std::function<void()> change;
        int renders;  // after the change and two frames
    };
    // Alpha changes must leave the count alone, while a new red, green or blue must not. The wider
    // rect counts as a change while wrapping is on because the line breaks depend on the width.
    const Step steps[] = {
        {"the same string", [&] { text->setText("Hello"); }, 1},
        {"alpha only", [&] { text->setColor(eng::Color::white().withAlpha(0.5f)); }, 1},
        {"a fade", [&] { eng::tween::fade(*text, 1.0f, 0.02f); }, 1},
        {"the same font size", [&] { text->setFontSize(40); }, 1},
        {"a new string", [&] { text->setText("World"); }, 2},
        {"a new colour", [&] { text->setColor({1, 0, 0, 1}); }, 3},
        {"a new font size", [&] { text->setFontSize(30); }, 4},
        {"bold", [&] { text->setBold(true); }, 5},
        {"an outline", [&] { text->setOutline(eng::Color::black(), 3); }, 6},
        {"the same outline", [&] { text->setOutline(eng::Color::black(), 3); }, 6},
        {"a wider rect while wrapping", [&] { obj->rect().setSizeDelta({320, 100}); }, 7},
        {"a wider rect without wrapping or fitting",
         [&] {
             text->setWrap(false);
             text->setBestFit(false);
             // This frame uses up the one render owed to the two switches, 7 to 8. The resize then
             // stands alone, and a render caused by it would show as 9.
             engine.step();
             obj->rect().setSizeDelta({340, 100});
         },
         8},  // one for the two switches, none for the size
        {"several changes in one frame",
         [&] {
             // Three setters before the next frame cost one render, 8 to 9, so a setter must not
             // render by itself.
             text->setText("a");
             text->setText("b");
             text->setFontSize(20);
         },
         9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        engine.step();
        // The second frame catches a text that stays marked as changed and renders again every
        // frame.
        engine.step();
        EXPECT_EQ(text->renderCount(), s.renders);
    }
}

TEST_F(TextTest, LongTextWrapsOrShrinksToItsRect) {
    const std::string longText = "a string far too long to stay on one line of this label";
    text->setText(longText);
    text->setBestFit(false);
    // rebuild brings the texture up to date at once, so this test reads it without stepping the
    // engine.
    text->rebuild();
    float oneLine = text->texture().bitmap().height;
    EXPECT_GT(oneLine, 0);
    EXPECT_LE(text->texture().bitmap().width, 300) << "wrapped within the rect's width";
    // With best fit off the font stays at 40 px, so text held within 300 has to grow taller than a
    // single line.
    EXPECT_GT(text->texture().bitmap().height, eng::Text::fonts().lineHeight(40)) << "on several lines";

    text->setBestFit(true, 8);
    text->rebuild();
    EXPECT_LT(text->resolvedFontSize(), 40);
    EXPECT_GE(text->resolvedFontSize(), 8);
    EXPECT_LE(text->texture().bitmap().width, 300);
    // The rect is 100 tall; one pixel more is allowed for rounding.
    EXPECT_LE(text->texture().bitmap().height, 101);

    text->setText("Hi");
    text->rebuild();
    // The fit has to start from the 40 that was set, not from the size the long text was shrunk
    // to.
    EXPECT_EQ(text->resolvedFontSize(), 40) << "short text keeps its size";
}

TEST_F(TextTest, AWordTooWideForTheRectShrinksInsteadOfBreaking) {
    obj->rect().setSizeDelta({220, 160});
    text->setText("Awesome!");
    text->setFontSize(120);
    text->setOutline(eng::Color::black(), 3);
    text->rebuild();
    EXPECT_LT(text->resolvedFontSize(), 120);
    EXPECT_FALSE(text->overflows());
    eng::Rect letters = text->letterRect();
    EXPECT_LE(letters.w, 220.5f);
    EXPECT_LE(letters.h, eng::Text::fonts().lineHeight(text->resolvedFontSize(), true) + 1) << "on one line";
    // The texture carries the 3 px outline on both sides, so it may be 226 wide, while the letters
    // alone must keep to the rect's 220.
    EXPECT_LE(text->texture().bitmap().width, 220 + 2 * 3);
}

}  // namespace
