// "LoadingScene": the word-mark flies together, then the loading group fades in and its
// animation, when it ends, loads the scene that was asked for.
#include "content/scenes/SceneBuilders.h"

#include "content/scenes/LogoWordmark.h"
#include "content/scenes/PersistentManagers.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/loadingScene.h"

namespace content {

namespace {
constexpr float kLoadingLength = 1.6f;
}

game::LogoParts buildLogoWordmark(eng::GameObject& root, eng::Vec2 at) {
    game::LogoParts parts;
    eng::GameObject& logo = ui::rect(root, "logo", at, {900, 700});
    auto part = [&](const char* name, const char* sprite, eng::Vec2 size, eng::Vec2 start, float scale) -> eng::GameObject& {
        auto& img = ui::image(logo, name, sprite, start, size);
        img.transform().setLocalScale(scale);
        return img.gameObject();
    };
    parts.MIX = part("MIX", "logo/MIX", {490, 240}, {0, 260}, 0.2f);
    parts.EM = part("EM", "logo/EM", {300, 200}, {-900, -289}, 1);
    parts.Smiley = part("Smiley", "logo/Smiley", {250, 250}, {33, -290}, 0);
    parts.J_ = part("J_", "logo/J_", {170, 264}, {900, -331}, 1);
    parts.I_ = part("I_", "logo/I_", {170, 216}, {1100, -313}, 1);
    parts.glasses = part("glasses", "logo/glasses", {320, 130}, {33, -258}, 0);
    return parts;
}

LoadingGroup buildLoadingGroup(eng::GameObject& root, eng::Vec2 at) {
    LoadingGroup out;
    eng::GameObject& group = ui::rect(root, "loadingCanvasGroup", at, {700, 300});
    group.add<eng::CanvasGroup>().setAlpha(0);
    out.group = &group;
    out.spinner = &ui::image(group, "spinner", "ui/loading_spinner", {0, 90}, {110, 110});
    eng::GameObject& bar = ui::rect(group, "bar", {0, -40}, {640, 64});
    bar.add<eng::Image>("ui/loading_bar_bg").setType(eng::Image::Type::Sliced);
    auto& fill = ui::sliced(bar, "fill", "ui/loading_bar_fill", {0, 0}, {640, 64});
    fill.setType(eng::Image::Type::Filled);
    fill.setFillMethod(eng::FillMethod::Horizontal);
    fill.setFillAmount(0);
    out.fill = &fill;
    ui::text(group, "label", "Loading...", 44, {0, -120}, {600, 70}, palette::white, false);
    return out;
}

eng::Animator& addLoadingAnimation(const LoadingGroup& lg, float length) {
    auto& anim = lg.group->add<eng::Animator>();
    eng::Ref<eng::Image> spinRef(*lg.spinner), fillRef(*lg.fill);
    anim.addState("loading", length, [spinRef, fillRef, length](eng::Animator& a) {
        if (spinRef)
            a.track(eng::tween::rotateLocal(spinRef->transform(), {0, 0, -360}, 0.8f).setEase(eng::Ease::Linear).setLoops(-1));
        if (fillRef) a.track(eng::tween::fillAmount(*fillRef, 1.0f, length - 0.2f).setEase(eng::Ease::OutQuad));
    });
    anim.setEnabled(false);
    return anim;
}

void buildLoadingScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    eng::GameObject& root = ui::canvas(scene, "LoadingCanvas", 0);
    // The logo and the bar are one picture: with banners up it shrinks whole into the room
    // they leave, instead of sliding its bottom line under the bottom banner.
    root.get<eng::Canvas>()->setSafeAreaFit(eng::Canvas::SafeAreaFit::Scale);
    auto& loading = root.add<game::loadingScene>();
    auto& bg = ui::image(root, "background", "ui/loading_bg", {0, 0}, {1080, 1920});
    bg.setPreserveAspect(false);
    bg.gameObject().add<eng::CoverPlayArea>();  // the backdrop keeps filling the window

    loading.logo = buildLogoWordmark(root, {0, 290});
    LoadingGroup lg = buildLoadingGroup(root, {0, -560});
    loading.logo.loadingCanvasGroup = *lg.group->get<eng::CanvasGroup>();
    // The loading animation, switched on by the logo animation; its end loads the scene.
    eng::Animator& anim = addLoadingAnimation(lg, kLoadingLength);
    eng::Ref<game::loadingScene> l(loading);
    anim.addEvent("loading", kLoadingLength, [l] { if (l) l->loadTheScene(); });
}

}  // namespace content
