// Widget tweens reach their end values, belong to the widget's object, and survive the
// widget being removed.
#include <functional>

#include "UiTestSupport.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Starts tweens on an image, a text and a canvas group, runs the engine for a set time and reads
// the animated property back. The widgets are shared by the cases of a test, so a tween starts
// from the value the previous one left behind. The later checks cover what happens when tweens are
// killed through their object, or when the component they animate is destroyed midway.
class UiTweensTest : public uitest::UiTest {
public:
    UiTweensTest() {
        auto& canvas = makeCanvas("canvas");
        obj = &makeBox(canvas, "widget", {0, 0}, {100, 100});
        image = obj->get<eng::Image>();
        text = &obj->addChild("label").add<eng::Text>("x");
        group = &obj->add<eng::CanvasGroup>();
    }
    eng::GameObject* obj = nullptr;
    eng::Image* image = nullptr;
    eng::Text* text = nullptr;
    eng::CanvasGroup* group = nullptr;
};

TEST_F(UiTweensTest, EachTweenEndsAtItsTarget) {
    const eng::Color teal{0, 0.5f, 0.5f, 0.8f};
    struct Case {
        const char* what;
        std::function<void(UiTweensTest&)> start;
        std::function<float(UiTweensTest&)> read;
        float mid, end;  // halfway (linear) and at the end
    };
    // The fades come first and leave the alphas at 0, so the colour cases read red and green,
    // which are still 1. Towards teal, green goes from 1 to 0.5 and is 0.75 halfway.
    const Case cases[] = {
        {"image fade", [](auto& t) { eng::tween::fade(*t.image, 0.0f, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.image->color().a; }, 0.5f, 0.0f},
        {"text fade", [](auto& t) { eng::tween::fade(*t.text, 0.0f, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.text->color().a; }, 0.5f, 0.0f},
        {"group fade", [](auto& t) { eng::tween::fade(*t.group, 0.0f, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.group->alpha(); }, 0.5f, 0.0f},
        {"fill amount", [](auto& t) { eng::tween::fillAmount(*t.image, 0.0f, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.image->fillAmount(); }, 0.5f, 0.0f},
        {"image colour",
         [teal](auto& t) { eng::tween::colour(*t.image, teal, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.image->color().r; }, 0.5f, 0.0f},
        {"text colour", [teal](auto& t) { eng::tween::colour(*t.text, teal, 1.0f).setEase(eng::Ease::Linear); },
         [](auto& t) { return t.text->color().g; }, 0.75f, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.start(*this);
        engine.runFor(0.5f);
        // Linear easing makes the halfway value the plain average; the tolerance is a little over
        // one frame's change.
        EXPECT_NEAR(k.read(*this), k.mid, 0.02f);
        // 1.1 s in all, past the 1 s duration, so the end value must be exact and the tween gone.
        engine.runFor(0.6f);
        EXPECT_FLOAT_EQ(k.read(*this), k.end);
        EXPECT_FALSE(engine.tweens().isTweening(*obj));
    }
}

TEST_F(UiTweensTest, TweensBelongToTheWidgetsObject) {
    eng::tween::fade(*group, 0.0f, 1.0f);
    engine.runFor(0.2f);
    EXPECT_TRUE(engine.tweens().isTweening(*obj));
    eng::tween::kill(*obj);
    // Killing leaves the value where it was after 0.2 s; it neither jumps to the end nor returns
    // to the start.
    float stopped = group->alpha();
    engine.runFor(1.0f);
    EXPECT_EQ(group->alpha(), stopped);

    // The widget goes while its object stays: the tween runs on harmlessly.
    eng::tween::fade(*image, 0.0f, 1.0f);
    engine.runFor(0.2f);
    eng::destroy(*image);
    // Runs beyond the 0.8 s the tween had left, so its remaining updates and its end both happen
    // without the image.
    engine.runFor(1.0f);
    EXPECT_EQ(obj->get<eng::Image>(), nullptr);
}

}  // namespace
