// "Splash": the studio's logo and a loading bar; the persistent managers are made here.
// When the bar has filled, the splash animation's end event routes the player.
#include "content/scenes/SceneBuilders.h"

#include "content/scenes/PersistentManagers.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/studio/colorBook_Splash.h"

namespace content {

namespace {
constexpr float kSplashLength = 3.6f;
}

void buildSplashScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    eng::GameObject& root = ui::canvas(scene, "SplashCanvas", 0);
    auto& splash = root.add<game::colorBook_Splash>();

    ui::image(root, "background", "ui/splash_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    auto& logo = ui::image(root, "logo", "logo/studio_logo", {0, 260}, {640, 640});
    auto& title = ui::text(root, "title", "Tattoo Studio", 120, {0, -150}, {1000, 170}, palette::white);
    title.setOutline(palette::ink, 6);
    ui::text(root, "tagline", "Ink your own masterpieces", 50, {0, -270}, {1000, 80}, palette::cream, false);

    eng::GameObject& bar = ui::rect(root, "loadingBar", {0, -640}, {640, 64});
    bar.add<eng::Image>("ui/loading_bar_bg").setType(eng::Image::Type::Sliced);
    auto& fill = ui::sliced(bar, "fill", "ui/loading_bar_fill", {0, 0}, {640, 64});
    fill.setType(eng::Image::Type::Filled);
    fill.setFillMethod(eng::FillMethod::Horizontal);
    fill.setFillAmount(0);
    ui::text(root, "loadingLabel", "Loading...", 44, {0, -730}, {600, 70}, palette::white, false);

    // The splash animation: the logo pops in and breathes, the bar fills, and the last
    // frame's event routes the player.
    auto& anim = root.add<eng::Animator>();
    eng::Ref<eng::Image> logoRef(logo), fillRef(fill);
    anim.addState("splash", kSplashLength, [logoRef, fillRef](eng::Animator& a) {
        if (logoRef) {
            logoRef->transform().setLocalScale(0.2f);
            a.track(eng::tween::scale(logoRef->transform(), 1.0f, 0.6f).setEase(eng::Ease::OutBack));
            a.track(eng::tween::scale(logoRef->transform(), 1.05f, 0.9f).setDelay(0.6f).setEase(eng::Ease::InOutSine)
                        .setLoops(-1, eng::LoopType::Yoyo));
        }
        if (fillRef) a.track(eng::tween::fillAmount(*fillRef, 1.0f, kSplashLength - 0.3f).setEase(eng::Ease::InOutQuad));
    });
    eng::Ref<game::colorBook_Splash> s(splash);
    anim.addEvent("splash", kSplashLength, [s] { if (s) s->loadTheScene(); });
    splash.loading_anim = anim;
}

}  // namespace content
