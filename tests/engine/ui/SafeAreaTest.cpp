// The safe area: the bands its sources hold, and how root canvases and fitted sheets keep
// inside what the bands leave of the play area.
#include "UiTestSupport.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using eng::SafeArea;
using eng::Vec3;

class SafeAreaTest : public uitest::UiTest {
protected:
    void TearDown() override {
        SafeArea::reset();
        ::testing::Test::TearDown();
    }
    // A child of `parent` pinned to one of its corners, 100 x 100.
    eng::GameObject& corner(eng::GameObject& parent, const char* name, eng::Vec2 at) {
        auto& c = parent.addChild(name, eng::TransformKind::Rect);
        c.rect().setAnchors(at, at);
        c.rect().setPivot(at);
        c.rect().setSizeDelta({100, 100});
        return c;
    }
    static Vec3 topRight(eng::GameObject& o) {
        Vec3 c[4];
        o.rect().worldCorners(c);
        return c[2];
    }
    static Vec3 bottomLeft(eng::GameObject& o) {
        Vec3 c[4];
        o.rect().worldCorners(c);
        return c[0];
    }
};

TEST_F(SafeAreaTest, BandsAreTheLargestAnySourceHoldsAndGoWithTheirSource) {
    int banner = 0, notch = 0;
    SafeArea::hold(&banner, {0, 150});
    SafeArea::hold(&notch, {80, 40});
    EXPECT_EQ(SafeArea::bands().top, 80);
    EXPECT_EQ(SafeArea::bands().bottom, 150);
    SafeArea::hold(&banner, {0, 300});  // a banner that opens up
    EXPECT_EQ(SafeArea::bands().bottom, 300);
    SafeArea::release(&banner);
    EXPECT_EQ(SafeArea::bands().bottom, 40);
    SafeArea::hold(&notch, {0, 0});
    EXPECT_EQ(SafeArea::bands().top, 0);
    EXPECT_EQ(SafeArea::bands().bottom, 0);
}

// With 150 at the top and 300 at the bottom, 1470 of the 1920 are left, centred 75 up.
TEST_F(SafeAreaTest, RootCanvasesShrinkScaleOrIgnoreTheBandsAsTheyAreSet) {
    using Fit = eng::Canvas::SafeAreaFit;
    struct Case {
        Fit fit;
        Vec3 topRight, bottomLeft;  // of the corner children, with the bands held
    };
    const float s = 1470.0f / 1920.0f;
    const Case cases[] = {
        {Fit::Shrink, {540, 810, 0}, {-540, -660, 0}},
        {Fit::Scale, {540 * s, 810, 0}, {-540 * s, -660, 0}},
        {Fit::Ignore, {540, 960, 0}, {-540, -960, 0}},
    };
    int banner = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        auto& canvas = makeCanvas("canvas");
        canvas.get<eng::Canvas>()->setSafeAreaFit(c.fit);
        auto& tr = corner(canvas, "topRight", {1, 1});
        auto& bl = corner(canvas, "bottomLeft", {0, 0});
        engine.step();
        EXPECT_EQ(topRight(tr), (Vec3{540, 960, 0})) << "no bands: the whole play area";
        SafeArea::hold(&banner, {150, 300});
        engine.step();
        EXPECT_NEAR(topRight(tr).x, c.topRight.x, 0.01f);
        EXPECT_NEAR(topRight(tr).y, c.topRight.y, 0.01f);
        EXPECT_NEAR(bottomLeft(bl).x, c.bottomLeft.x, 0.01f);
        EXPECT_NEAR(bottomLeft(bl).y, c.bottomLeft.y, 0.01f);
        SafeArea::release(&banner);
        engine.step();
        EXPECT_EQ(topRight(tr), (Vec3{540, 960, 0})) << "back when the band goes";
        eng::destroy(canvas);
        engine.step();
    }
}

TEST_F(SafeAreaTest, AFittedSheetScalesDownToStayWholeAndBackWhenThereIsRoom) {
    auto& canvas = makeCanvas("canvas");
    auto& sheet = canvas.addChild("sheet", eng::TransformKind::Rect);
    sheet.rect().stretchToParent();
    sheet.add<eng::ScaleToFit>();
    auto& tr = corner(sheet, "topRight", {1, 1});
    engine.step();
    EXPECT_EQ(topRight(tr), (Vec3{540, 960, 0}));
    int banner = 0;
    SafeArea::hold(&banner, {150, 150});
    engine.step();
    const float s = 1620.0f / 1920.0f;
    EXPECT_NEAR(topRight(tr).x, 540 * s, 0.01f) << "narrower by the same scale";
    EXPECT_NEAR(topRight(tr).y, 810, 0.01f) << "its top at the band's edge";
    SafeArea::release(&banner);
    engine.step();
    EXPECT_EQ(topRight(tr), (Vec3{540, 960, 0}));
}

// A backdrop keeps the whole window while its canvas fits the bands, also under a parent that
// is moved (a shaking board); the strips beside scaled content are its own, for input too.
TEST_F(SafeAreaTest, ABackdropCoversThePlayAreaWhateverItsCanvasDoes) {
    using Fit = eng::Canvas::SafeAreaFit;
    int banner = 0;
    for (Fit fit : {Fit::Shrink, Fit::Scale, Fit::Ignore}) {
        SCOPED_TRACE(static_cast<int>(fit));
        auto& canvas = makeCanvas("canvas");
        canvas.get<eng::Canvas>()->setSafeAreaFit(fit);
        auto& shaker = canvas.addChild("shaker", eng::TransformKind::Rect);
        shaker.rect().stretchToParent();
        shaker.rect().setAnchoredPosition({30, -20});
        auto& backdrop = makeBox(shaker, "backdrop", {0, 0}, {1080, 1920});
        backdrop.add<eng::CoverPlayArea>();
        for (eng::SafeArea::Bands b : {eng::SafeArea::Bands{150, 300}, eng::SafeArea::Bands{540, 150}, eng::SafeArea::Bands{}}) {
            SCOPED_TRACE(b.top);
            SafeArea::hold(&banner, b);
            engine.step();
            EXPECT_NEAR(topRight(backdrop).x, 540, 0.01f);
            EXPECT_NEAR(topRight(backdrop).y, 960, 0.01f);
            EXPECT_NEAR(bottomLeft(backdrop).x, -540, 0.01f);
            EXPECT_NEAR(bottomLeft(backdrop).y, -960, 0.01f);
            EXPECT_EQ(eng::UiRaycaster::raycast({535, 0}).object, &backdrop) << "the strip beside the content";
        }
        SafeArea::release(&banner);
        eng::destroy(canvas);
        engine.step();
    }
}

}  // namespace
