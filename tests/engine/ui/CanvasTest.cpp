// Canvases: where their rect lies, and world canvases seen through the camera.
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class CanvasTest : public uitest::UiTest {};

TEST_F(CanvasTest, ARootOverlayCanvasCoversThePlayArea) {
    auto& obj = makeCanvas("canvas");
    obj.rect().setSizeDelta({10, 10});
    obj.rect().setAnchoredPosition({300, 300});
    auto& corner = obj.addChild("corner", eng::TransformKind::Rect);
    corner.rect().setAnchors({1, 1}, {1, 1});
    corner.rect().setPivot({1, 1});
    corner.rect().setSizeDelta({100, 100});
    engine.step();

    Vec3 c[4];
    obj.rect().worldCorners(c);
    EXPECT_EQ(c[0], (Vec3{-540, -960, 0}));
    EXPECT_EQ(c[2], (Vec3{540, 960, 0}));
    corner.rect().worldCorners(c);
    EXPECT_EQ(c[2], (Vec3{540, 960, 0}));

    obj.get<eng::Canvas>()->setScaleFactor(2);
    EXPECT_EQ(obj.rect().size(), (Vec2{540, 960}));
    corner.rect().worldCorners(c);
    EXPECT_EQ(c[2], (Vec3{540, 960, 0})) << "still the play area's corner";
    EXPECT_EQ(c[0], (Vec3{340, 760, 0})) << "but twice the size";

    obj.get<eng::Canvas>()->setScaleFactor(0);  // refused, logged
    EXPECT_EQ(obj.get<eng::Canvas>()->scaleFactor(), 2);
}

TEST_F(CanvasTest, AWorldCanvasIsHitWhereTheCameraShowsIt) {
    auto& camObj = scene().create("camera");
    camObj.setTag("MainCamera");
    camObj.transform().setLocalPosition({500, 0, -10});
    camObj.add<eng::Camera>();

    auto& character = scene().create("character");
    character.transform().setLocalPosition({500, 200, 0});
    auto& cv = character.addChild("tattooCanvas", eng::TransformKind::Rect);
    cv.add<eng::Canvas>().setMode(eng::Canvas::Mode::World);
    cv.rect().setSizeDelta({200, 200});
    record(makeBox(cv, "tattoo", {0, 0}, {200, 200}));
    engine.step();

    tap({0, 200});  // the camera sits 500 to the right: world (500, 200) is on screen at (0, 200)
    EXPECT_EQ(calls("click"), (uitest::Log{"tattoo"}));
    log.clear();
    tap({500, 200});
    EXPECT_TRUE(calls("click").empty());

    // Turned 80 degrees about Y the canvas is a thin sliver: its old right edge is gone.
    character.transform().setLocalEulerAngles({0, 80, 0});
    log.clear();
    tap({90, 200});
    EXPECT_TRUE(calls("click").empty());
    tap({0, 200});
    EXPECT_EQ(calls("click"), (uitest::Log{"tattoo"}));

    // In perspective, 110 units in front of the camera: the canvas's edge (50 units off
    // the axis) shows at 50 * focal / 110 design units from the centre.
    auto* cam = camObj.get<eng::Camera>();
    cam->setOrthographic(false);
    cam->setFieldOfView(60);
    camObj.transform().setLocalPosition({0, 0, -10});
    character.transform().setLocalEulerAngles({});
    character.transform().setLocalPosition({0, 0, 100});
    cv.rect().setSizeDelta({100, 100});
    cv.find("tattoo")->rect().setSizeDelta({100, 100});
    engine.step();
    const float edge = 50 * (960 / std::tan(30 * eng::kDeg2Rad)) / 110;
    log.clear();
    tap({edge - 20, 0});
    EXPECT_EQ(calls("click"), (uitest::Log{"tattoo"}));
    log.clear();
    tap({edge + 20, 0});
    EXPECT_TRUE(calls("click").empty());
}

}  // namespace
