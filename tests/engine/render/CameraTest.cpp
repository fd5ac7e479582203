// Camera projection both ways, billboards in perspective, and which camera is main.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace render_test;
using eng::Vec3;

// Checks the camera by known numbers: points are mapped to design space and back, then cards are
// drawn through a recording NullRenderer and measured. The fixture adds cameras to the shared
// scene, so a camera lives on until its object is destroyed and the engine stepped. Tests that
// draw build a RenderSystem first, move the card, call engine.step() and then read the recorded
// draws, because a transform change shows up there only after a step. The remaining tests ask for
// the main camera, the facing of a sprite and the pixel size without drawing.
void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public SceneFixture {
protected:
    // The returned reference points into the scene's object, so it must not be used once that
    // object is destroyed.
    eng::Camera& makeCamera(Vec3 at, const char* name = "camera") {
        auto& obj = scene().create(name);
        obj.transform().setLocalPosition(at);
        return obj.add<eng::Camera>();
    }
};

TEST_F(CameraTest, OrthographicBothWays) {
    struct Case {
        const char* what;
        Vec3 camera;
        float size;
        Vec3 world, design;
    };
    // The scale is 960 / size: size 480 doubles 100 to 200, and size 9.6 turns 1 unit into 100.
    // Design z is the distance in front of the camera, 0 - (-10) = 10.
    const Case cases[] = {
        {"default view: world is design", {0, 0, -10}, 960, {300, -200, 0}, {300, -200, 10}},
        {"moved camera", {100, 50, -10}, 960, {100, 50, 0}, {0, 0, 10}},
        {"zoomed in twice", {0, 0, -10}, 480, {100, -100, 0}, {200, -200, 10}},
        {"small world units", {0, 0, -10}, 9.6f, {1, 2, 0}, {100, 200, 10}},
    };
    for (const Case& c : cases) {
        auto& cam = makeCamera(c.camera);
        cam.setOrthographicSize(c.size);
        expectNear(cam.worldToScreen(c.world), c.design, 1e-3f, c.what);
        expectNear(cam.screenToWorld(c.design), c.world, 1e-3f, c.what);
        // The camera is removed before the next case makes its own, so the cases do not pile up
        // cameras in one scene.
        eng::destroy(cam.gameObject());
        engine.step();
    }
}

TEST_F(CameraTest, PerspectiveBothWays) {
    auto& cam = makeCamera({0, 0, -10});
    cam.setOrthographic(false);
    cam.setFieldOfView(60);
    // The top edge of the view at 10 units away is 10 tan(30 deg) up.
    float top = 10 * std::tan(30 * eng::kDeg2Rad);
    expectNear(cam.worldToScreen({0, top, 0}), {0, 960, 10}, 1e-2f, "top edge");
    // Depth is 10 - (-10) = 20 here, so the same offset that reached 960 at depth 10 reaches 480.
    expectNear(cam.worldToScreen({top, 0, 10}), {480, 0, 20}, 1e-2f, "twice as far, half as big");
    Vec3 w{3, -2, 25};
    // The z from worldToScreen, 25 + 10 = 35, has to be passed back in, since in perspective x and
    // y alone name a ray and not a point.
    expectNear(cam.screenToWorld(cam.worldToScreen(w)), w, 1e-3f, "round trip");
}

TEST_F(CameraTest, TurnedSpriteNarrowsInPerspective) {
    eng::NullRenderer out;
    out.setRecording(true);
    eng::RenderSystem render(&out);
    auto& cam = makeCamera({0, 0, -3000});
    cam.setOrthographic(false);
    cam.setFieldOfView(30);
    // The card sits 3000 units from the camera, so the far plane has to lie beyond that for it to
    // be drawn.
    cam.setFarClipPlane(10000);
    auto& obj = scene().create("card");
    auto& sr = obj.add<eng::SpriteRenderer>("card/front");
    sr.setSize({200, 300});

    // Turns the card about its vertical axis, renders one frame and measures the last draw, which
    // is the card.
    auto drawnWidth = [&](float yaw) {
        obj.transform().setLocalEulerAngles({0, yaw, 0});
        engine.step();
        const auto& d = out.draws().back();
        return d.maxX() - d.minX();
    };
    float flat = drawnWidth(0);
    // The width follows the cosine, cos 60 = 0.5. The tolerance leaves room for perspective, which
    // enlarges the nearer half a little and shrinks the farther one.
    EXPECT_NEAR(drawnWidth(60) / flat, 0.5f, 0.02f);
    EXPECT_LT(drawnWidth(90), flat * 0.01f) << "edge on";
    EXPECT_NEAR(drawnWidth(180), flat, 0.01f) << "from behind: full width again";
}

TEST_F(CameraTest, PerspectiveDropsWhatIsBehindTheCameraOrTooFar) {
    eng::NullRenderer out;
    out.setRecording(true);
    eng::RenderSystem render(&out);
    auto& cam = makeCamera({0, 0, -10});
    cam.setOrthographic(false);
    cam.setFarClipPlane(100);
    auto& obj = scene().create("card");
    obj.add<eng::SpriteRenderer>("card").setSize({2, 2});
    auto drawnTriangles = [&](Vec3 at) {
        obj.transform().setLocalPosition(at);
        engine.step();
        size_t n = 0;
        // Counting starts at draw 1 because draw 0 is the background. A visible card is a quad of
        // two triangles.
        for (size_t i = 1; i < out.draws().size(); ++i) n += out.draws()[i].indices.size() / 3;
        return n;
    };
    EXPECT_EQ(drawnTriangles({0, 0, 0}), 2u);
    EXPECT_EQ(drawnTriangles({0, 0, -20}), 0u) << "behind the camera";
    // With the camera at z -10 the card is 210 units away, past the far plane at 100.
    EXPECT_EQ(drawnTriangles({0, 0, 200}), 0u) << "past the far plane";
}

TEST_F(CameraTest, FacingAwayBetween90And270) {
    auto& sr = scene().create("card").add<eng::SpriteRenderer>();
    // Angles wrap: -120 is the same as 240 and faces away, while 450 is exactly 90, edge on, which
    // does not count as away.
    const std::pair<float, bool> cases[] = {{0, false},   {89, false}, {91, true},  {180, true},
                                            {269, true},  {271, false}, {-120, true}, {450, false}};
    for (auto [yaw, away] : cases) {
        sr.transform().setLocalEulerAngles({0, yaw, 0});
        EXPECT_EQ(sr.facingAway(), away) << yaw;
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    auto& a = makeCamera({}, "a");
    auto& b = makeCamera({}, "b");
    EXPECT_EQ(eng::Camera::main(), &a) << "untagged: the first enabled";
    b.gameObject().setTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), &b);
    // Deactivating the tagged camera's object takes effect without a step, and the choice falls
    // back to the untagged one.
    b.gameObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), &a);
    eng::destroy(a.gameObject());
    engine.step();
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

TEST_F(CameraTest, PixelSizeIsThePlayAreaOfTheOutput) {
    auto& cam = makeCamera({});
    // The 9:16 play area fits 1080 x 960 at scale 0.5, giving 540 x 960 pixels. The aspect is that
    // of the play area, not of the output.
    eng::Screen::setOutputSize(1080, 960);
    EXPECT_EQ(cam.pixelWidth(), 540);
    EXPECT_EQ(cam.pixelHeight(), 960);
    EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1920.0f);
}

}  // namespace
