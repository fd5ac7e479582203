// Images as the backend sees them: fill geometry, aspect fitting, native size.
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Mask.h"

namespace {

// Output is 540 x 960, half the design size: the 400 x 400 image at the origin covers
// pixels 170..370 across and 380..580 down.
constexpr float kLeft = 170, kRight = 370, kTop = 380, kBottom = 580, kFull = 200 * 200;

// Draws one image into a recording renderer and measures the triangles that come out: number of
// draws, total area and outer bounds in output pixels. The fixture puts a 400 x 400 image in the
// middle of the canvas, frame() clears the target, draws the image and hands the result to
// measure(), and the tests compare that with the expected pixels. The bounds start inverted, so
// any vertex replaces them; they mean nothing while the draw count is zero.
struct Drawn {
    int draws = 0;
    float area = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

Drawn measure(const eng::NullRenderer& r) {
    Drawn d;
    for (auto& draw : r.draws()) {
        ++d.draws;
        for (size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
            const auto& a = draw.vertices[draw.indices[i]];
            const auto& b = draw.vertices[draw.indices[i + 1]];
            const auto& c = draw.vertices[draw.indices[i + 2]];
            // Half the cross product of two edges is the triangle's area. The absolute value makes
            // the winding irrelevant; overlapping triangles would be counted twice, so the area
            // check also catches those.
            d.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        d.minX = std::min(d.minX, draw.minX());
        d.maxX = std::max(d.maxX, draw.maxX());
        d.minY = std::min(d.minY, draw.minY());
        d.maxY = std::max(d.maxY, draw.maxY());
    }
    return d;
}

// The image draws into a context of its own, so only its triangles are seen.
class ImageTest : public uitest::UiTest {
protected:
    // The texture cache and the draw context both refer to target, so it has to be declared before
    // them; members are built in declaration order.
    ImageTest() : textures(target), ctx(target, textures, nullptr, eng::Letterbox::fit(540, 960)) {
        target.setRecording(true);
        ctx.setState(1, std::nullopt, eng::CameraView::identity(), true);
        auto& canvas = makeCanvas("canvas");
        obj = &makeBox(canvas, "image", {0, 0}, {400, 400});
        image = obj->get<eng::Image>();
    }
    Drawn frame() {
        // Starts from an empty target, so that a frame's draws are not added to those of the
        // previous one.
        target.clear(eng::Color::black());
        image->draw(ctx);
        return measure(target);
    }
    eng::NullRenderer target;
    eng::TextureCache textures;
    eng::DrawContext ctx;
    eng::GameObject* obj = nullptr;
    eng::Image* image = nullptr;
};

TEST_F(ImageTest, FilledImagesCoverTheirShareOfTheRect) {
    using M = eng::FillMethod;
    struct Case {
        const char* what;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float left, right, top, bottom;  // expected bounds
    };
    const float midX = (kLeft + kRight) / 2, midY = (kTop + kBottom) / 2;
    // A radial eighth is a 45 degree wedge from the top middle to the top right corner: a triangle
    // of 100 x 100 / 2 = 5000 pixels, 0.125 of 40000, bounded by the top right quadrant. Three
    // quarters already touch all four sides, so only the area tells that case from a full image.
    const Case cases[] = {
        {"a quarter from the left", M::Horizontal, 0, true, 0.25f, kLeft, kLeft + 50, kTop, kBottom},
        {"a quarter from the right", M::Horizontal, 1, true, 0.25f, kRight - 50, kRight, kTop, kBottom},
        {"half from the bottom", M::Vertical, 0, true, 0.5f, kLeft, kRight, midY, kBottom},
        {"half from the top", M::Vertical, 1, true, 0.5f, kLeft, kRight, kTop, midY},
        {"radial half, clockwise from the bottom", M::Radial360, 0, true, 0.5f, kLeft, midX, kTop, kBottom},
        {"radial half, anticlockwise from the bottom", M::Radial360, 0, false, 0.5f, midX, kRight, kTop, kBottom},
        {"radial eighth from the top", M::Radial360, 2, true, 0.125f, midX, kRight, kTop, midY},
        {"radial three quarters", M::Radial360, 1, true, 0.75f, kLeft, kRight, kTop, kBottom},
        {"full", M::Radial360, 3, true, 1.0f, kLeft, kRight, kTop, kBottom},
    };
    image->setType(eng::Image::Type::Filled);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        image->setFillMethod(k.method);
        image->setFillOrigin(k.origin);
        image->setFillClockwise(k.clockwise);
        image->setFillAmount(k.amount);
        Drawn d = frame();
        ASSERT_EQ(d.draws, 1);
        // The tolerance is 80 of the 40000 pixels.
        EXPECT_NEAR(d.area, k.amount * kFull, kFull * 0.002f);
        EXPECT_NEAR(d.minX, k.left, 0.5f);
        EXPECT_NEAR(d.maxX, k.right, 0.5f);
        EXPECT_NEAR(d.minY, k.top, 0.5f);
        EXPECT_NEAR(d.maxY, k.bottom, 0.5f);
    }

    // Negative amounts are clamped to zero, and zero gives no draw at all rather than an empty
    // one.
    image->setFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0);
    EXPECT_EQ(frame().draws, 0) << "nothing shows at zero";
}

TEST_F(ImageTest, PreserveAspectFitsThePictureInsideTheRect) {
    eng::DynamicTexture picture{eng::Bitmap(100, 50, eng::Color::white())};
    image->setTexture(&picture);
    Drawn stretched = frame();
    EXPECT_NEAR(stretched.maxY - stretched.minY, 200, 0.5f);

    // The 2:1 picture takes the full 400 units of width and 200 of height, which is 200 x 100
    // pixels at half scale.
    image->setPreserveAspect(true);
    Drawn fitted = frame();
    EXPECT_NEAR(fitted.maxX - fitted.minX, 200, 0.5f);
    EXPECT_NEAR(fitted.maxY - fitted.minY, 100, 0.5f) << "2:1 picture in a square";
    EXPECT_NEAR((fitted.minY + fitted.maxY) / 2, (kTop + kBottom) / 2, 0.5f) << "centred";

    image->setNativeSize();
    // One unit per texture pixel, whatever size the rect had before.
    EXPECT_EQ(obj->rect().size(), (eng::Vec2{100, 50}));
}

TEST_F(ImageTest, AHiddenMaskGraphicIsNotDrawnButStillTakesTaps) {
    auto& mask = obj->add<eng::Mask>();
    record(*obj);
    EXPECT_EQ(frame().draws, 1);
    mask.setShowMaskGraphic(false);
    EXPECT_EQ(frame().draws, 0);
    // Goes through the fixture's engine and event system, not through ctx: hit testing does not
    // depend on whether the graphic is drawn.
    tap({0, 0});
    EXPECT_EQ(calls("click"), (uitest::Log{"image"}));
}

}  // namespace
