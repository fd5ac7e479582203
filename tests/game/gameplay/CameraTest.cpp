// The play-area fit of the drawing camera and the camera shake.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gameplay/FitCamera2D.h"
#include "game/gameplay/ShakeCamera.h"
#include "support/GameTestFixture.h"

namespace {

using game::FitCamera2D;
using Fit = FitCamera2D::FitType;

// Checks the rule with plain numbers, without a camera: A is the area's width / height, S the
// screen's. Fitting the width shows 1080 / S of height, fitting the height shows 1920. The
// orthographic size is half the shown height divided by pixels per unit.
TEST(FitCamera2DTest, SizeForEachFitAndScreenShape) {
    struct Case {
        const char* what;
        Fit type;
        int ppu;
        float w, h;
        float height, ortho;
    };
    // First row: S = 1080 / 2400 = 0.45, so the height is 1080 / 0.45 = 2400 and the size 2400 / 2
    // / 100 = 12. In the exact-shape row both rules agree on 1920.
    const Case cases[] = {
        // A = 0.5625 > S = 0.45: a tall phone shows the whole width, so more height.
        {"tall screen, safe fit", Fit::SafeFit, 100, 1080, 2400, 2400, 12},
        {"tall screen, fit height", Fit::FitHeight, 100, 1080, 2400, 1920, 9.6f},
        {"tall screen, fit width", Fit::FitWidth, 100, 1080, 2400, 2400, 12},
        // S = 0.675 > A: a wider screen keeps the whole height under safe fit.
        {"wide screen, safe fit", Fit::SafeFit, 100, 1080, 1600, 1920, 9.6f},
        {"wide screen, fit width", Fit::FitWidth, 100, 1080, 1600, 1600, 8},
        {"exact shape", Fit::SafeFit, 100, 540, 960, 1920, 9.6f},
        {"one unit per pixel", Fit::SafeFit, 1, 540, 960, 1920, 960},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FitCamera2D::heightToShow(c.type, 1080, 1920, c.w, c.h), c.height, 0.01f) << c.what;
        EXPECT_NEAR(FitCamera2D::orthographicSizeFor(c.type, c.ppu, 1080, 1920, c.w, c.h), c.ortho, 0.001f) << c.what;
    }
    // A screen with no size yet leaves the area's own height rather than dividing by zero.
    EXPECT_FLOAT_EQ(FitCamera2D::heightToShow(Fit::SafeFit, 1080, 1920, 0, 0), 1920);
}

class CameraComponentsTest : public testsupport::GameTest {
protected:
    // The output size is shared by the whole program, so it is reset here to keep one test's
    // screen from reaching the next.
    void TearDown() override {
        eng::Screen::reset();
        GameTest::TearDown();
    }
};

TEST_F(CameraComponentsTest, FitFollowsTheCameraWhenTheScreenChanges) {
    // Set before the camera exists, so the first fit already sees this size. The shape equals that
    // of the area, so at one pixel per unit the size is 1920 / 2 = 960.
    eng::Screen::setOutputSize(540, 960);
    auto& obj = scene().create("Main Camera");
    auto& cam = obj.add<eng::Camera>();
    // A wrong size on purpose: reading 960 later proves that the fit wrote it.
    cam.setOrthographicSize(5);
    auto& fit = obj.add<FitCamera2D>();
    fit.pixelsPerUnit = 1;
    engine.step();
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 960) << "fitted as soon as the scene starts";
    EXPECT_EQ(fit.lastWidth(), cam.pixelWidth());

    // A resize is noticed at the next check, within one update interval.
    eng::Screen::setOutputSize(1080, 2400);
    // Spoils the size again, so the check below can pass only if the resize caused a new fit.
    cam.setOrthographicSize(5);
    run(0.15f);
    EXPECT_EQ(fit.lastWidth(), cam.pixelWidth());
    EXPECT_EQ(fit.lastHeight(), cam.pixelHeight());
    // The expected size comes from the pixels the camera reports, not from 1080x2400, so it
    // follows whatever area the camera covers.
    EXPECT_FLOAT_EQ(cam.orthographicSize(),
                    FitCamera2D::orthographicSizeFor(Fit::SafeFit, 1, 1080, 1920, static_cast<float>(cam.pixelWidth()),
                                                     static_cast<float>(cam.pixelHeight())));
}

TEST_F(CameraComponentsTest, ShakeStaysWithinIntensityAndSettlesBack) {
    auto& obj = scene().create("camera");
    auto& shake = obj.add<game::ShakeCamera>();
    EXPECT_EQ(game::ShakeCamera::Instance.get(), &shake);
    const eng::Vec3 home{10, 20, -10};
    // Moved after the component was added, so the shake has to settle on the place held when
    // OnShakeCamera is called, not on the one at creation.
    obj.transform().setLocalPosition(home);

    shake.OnShakeCamera(0.5f, 8);
    bool moved = false;
    // The first pass looks before a step has run. Staying within the limit alone would also hold
    // for a camera that never moves, hence the moved flag.
    for (int i = 0; i < 20; ++i) {
        eng::Vec3 p = obj.transform().localPosition();
        EXPECT_LE(eng::Vec3::distance(p, home), 8.001f);
        moved = moved || eng::Vec3::distance(p, home) > 0.01f;
        engine.step();
    }
    EXPECT_TRUE(moved);
    run(0.5f);
    EXPECT_FALSE(shake.isShaking());
    // Exact equality: the position is put back, not merely approached.
    EXPECT_EQ(obj.transform().localPosition(), home);
}

TEST_F(CameraComponentsTest, ShakeRestartedMidwaySettlesWhereItWasRestarted) {
    auto& obj = scene().create("camera");
    auto& shake = obj.add<game::ShakeCamera>();
    obj.transform().setLocalPosition({0, 0, 0});
    shake.OnShakeCamera(0.5f, 10);
    run(0.2f);
    const eng::Vec3 displaced = obj.transform().localPosition();
    // The new shake begins from the current, displaced place and returns there.
    shake.OnShakeCamera(0.5f, 0.1f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_LE(eng::Vec3::distance(obj.transform().localPosition(), displaced), 0.1001f);
        engine.step();
    }
    run(0.6f);
    // Settles on the displaced place, not on the origin where the first shake began, so
    // overlapping shakes can leave the camera shifted.
    EXPECT_EQ(obj.transform().localPosition(), displaced);
}

}  // namespace
