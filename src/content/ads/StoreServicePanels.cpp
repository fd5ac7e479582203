/*
 * Builds the rate-us, review and no-internet panels and the connection notice under one canvas
 * that is kept across scene changes. The panels and the notice start hidden, while the components
 * that run them sit on the canvas root and hold references to what they show. Button handlers
 * reach those components through refs that are tested before use. A review goes through request,
 * launch and answer: the launch stores a callback and shows the panel, and the player's choice
 * hides the panel and passes that callback a result code.
 */
#include "content/ads/StoreServicePanels.h"

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/services/ABTest_Script.h"

namespace content {

namespace {
// Over the scenes and the wallet, under the ads.
constexpr int kServicesOrder = 4000;
// The rate-us and review panels sit low, clear of a big banner at the top edge and of the
// bottom banner.
constexpr float kPanelY = -330;

// Returns the dim layer, which is the object to show or hide, not the card on it. The builders
// below find the card by the name "panel", so the name must stay the same in both places. The line
// of text sits 260 units under the card's top edge at any height: 900 gives y 190, 760 gives y
// 120.
eng::GameObject& modal(eng::GameObject& root, const char* name, float height, const char* title, const char* line) {
    auto& dim = ui::block(root, name, eng::Color{0.05f, 0.03f, 0.1f, 0.6f});
    eng::GameObject& o = dim.gameObject();
    auto& panel = ui::sliced(o, "panel", "ui/panel", {0, kPanelY}, {900, height});
    ui::text(panel.gameObject(), "title", title, 58, {0, -85}, {700, 90}, palette::white, true,
             eng::Text::Align::MiddleCenter, ui::kTop);
    ui::text(panel.gameObject(), "line", line, 42, {0, height / 2 - 260}, {760, 130}, palette::ink, false);
    o.setActive(false);
    return o;
}

void stars(eng::GameObject& panel, float y) {
    // The centres run -280, -140, 0, 140, 280, so the row is centred on the card, and pictures 120
    // wide leave gaps of 20.
    for (int i = 0; i < 5; ++i) ui::image(panel, "star" + std::to_string(i), "ui/star_on", {-280.0f + i * 140, y}, {120, 120});
}

void buildRateUs(eng::GameObject& root) {
    eng::GameObject& o = modal(root, "rateUsPanel", 900, "Rate us", "Do you like your tattoos? Tell the store with five stars!");
    // The component sits on the always-active services root, so it is there to be asked
    // while its panel is hidden.
    auto& rate = root.add<game::rateusPanel>();
    rate.panelObject = &o;
    // The search starts at this modal and not at the root, because the other modals have a child
    // called "panel" too. The result is dereferenced untested, which relies on modal() having just
    // made it.
    eng::GameObject& panel = *o.findDeep("panel");
    stars(panel, -30);
    eng::Ref<game::rateusPanel> r(rate);
    ui::button(panel, "rateUsRate", "ui/btn_yellow", {0, -250}, {520, 130}, [r] {
        if (r) r->rateInAppFun();
    }, "Rate now");
    auto& close = ui::iconButton(panel, "rateUsClose", "ui/btn_round_pink", "ui/icon_close", {-40, -40}, 110, [r] {
        if (r) r->closeRateUsPanel();
    }, ui::kTopRight);
    rate.closeBtn = close.gameObject().get<eng::Image>();
    auto& anim = panel.add<eng::Animator>();
    eng::Ref<eng::GameObject> p(&panel);
    // The tween lasts as long as its state, 0.35 s here and 0.3 s for closing. Opening sets the
    // scale to 0.7 first, so the card grows from the same size however the last closing ended.
    anim.addState("openPanel", 0.35f, [p](eng::Animator& a) {
        if (!p) return;
        p->transform().setLocalScale(0.7f);
        a.track(eng::tween::scale(p->transform(), 1.0f, 0.35f).setEase(eng::Ease::OutBack));
    });
    anim.addState("closePanel", 0.3f, [p](eng::Animator& a) {
        if (p) a.track(eng::tween::scale(p->transform(), 0.7f, 0.3f).setEase(eng::Ease::InBack));
    });
    rate.panelParent = &anim;
}

void buildReview(eng::GameObject& root) {
    eng::GameObject& o = modal(root, "reviewPanel", 820, "Enjoying Tattoo Studio?", "Tap a star to rate it on the store.");
    auto& review = root.add<HouseStoreReview>();
    review.panel = &o;
    eng::GameObject& panel = *o.findDeep("panel");
    stars(panel, -40);
    eng::Ref<HouseStoreReview> r(review);
    ui::button(panel, "reviewSubmit", "ui/btn_green", {-190, -250}, {340, 120}, [r] {
        if (r) r->answer(true);
    }, "Submit");
    ui::button(panel, "reviewLater", "ui/btn_purple", {190, -250}, {340, 120}, [r] {
        if (r) r->answer(false);
    }, "Not now");
    root.add<game::InAppReview>().setService(review, review);
}

void buildNoInternet(eng::GameObject& root) {
    eng::GameObject& o = modal(root, "noInternetPanel", 760, "No internet", "Check your connection and try again.");
    auto& checker = root.add<game::InternetConnectionChecker>();
    checker.noInternetPanel = &o;
    eng::GameObject& panel = *o.findDeep("panel");
    eng::Ref<game::InternetConnectionChecker> c(checker);
    ui::button(panel, "wifiSettingsBtn", "ui/btn_green", {0, -130}, {520, 120}, [c] {
        if (c) c->OpenWifiSettings();
    }, "Wi-Fi settings");
    ui::button(panel, "noInternetClose", "ui/btn_purple", {0, -270}, {520, 120}, [c] {
        if (c) c->closePanel();
    }, "Close");

    // The periodic notice: a small strip under the top row of buttons that lets every touch
    // through except on its own Wi-Fi button, so play goes on while it informs.
    auto& watcher = root.add<game::NoInernetCheckScripts>();
    auto& strip = ui::sliced(root, "internetPopup", "ads/banner_bg", {0, -232}, {760, 96}, ui::kTop);
    strip.setRaycastTarget(false);
    strip.setColor(eng::Color{1, 0.93f, 0.93f, 0.92f});
    auto& t = ui::text(strip.gameObject(), "label", "No internet connection", 36, {-95, 0}, {500, 70}, palette::ink, true);
    t.setWrap(false);
    t.setBestFit(true, 24);
    t.setRaycastTarget(false);
    eng::Ref<game::NoInernetCheckScripts> w(watcher);
    ui::button(strip.gameObject(), "popupWifiBtn", "ui/btn_green", {-20, 0}, {190, 76}, [w] {
        if (w) w->OpenWifiSettingsPanel();
    }, "Wi-Fi", ui::kRight);
    strip.gameObject().setActive(false);
    watcher.internetPopup = &strip.gameObject();
}
}  // namespace

// Reachability alone decides the result: 0 when online, 1 when not. It is read at the time of the
// call and delivered 0.3 s later, so a connection that changes in between does not alter the
// answer.
void HouseStoreReview::requestReviewFlow(std::function<void(int)> done) {
    int error = eng::Device::isReachable() ? 0 : 1;
    invoke("request", 0.3f, [done, error] { done(error); });
}

// `done` is not called here; it waits in pending_ until answer() runs. One callback is held at a
// time.
void HouseStoreReview::launchReviewFlow(std::function<void(int)> done) {
    pending_ = std::move(done);
    if (eng::GameObject* p = panel.get()) p->setActive(true);
}

void HouseStoreReview::answer(bool submitted) {
    if (eng::GameObject* p = panel.get()) p->setActive(false);
    // The callback is taken out and pending_ cleared before the call, so a callback that launches
    // another review keeps its newly stored one, and a second press finds nothing left to call.
    // Submit passes 0 and Not now passes 2, which stays distinct from the offline code 1 of the
    // request.
    auto done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(submitted ? 0 : 2);
}

// Can be called again from later scenes: each part is built only when its static instance is not
// there yet.
void ensureStoreServices(eng::Scene& scene) {
    auto& sm = eng::Engine::get().scenes();
    if (!game::ABTest_Script::instance) {
        eng::GameObject& ab = scene.create("ABTest_Script");
        ab.add<game::ABTest_Script>();
    }
    // This one instance stands for the whole canvas, since the panels are built together. The A/B
    // test object has its own check above, so one can be present without the other.
    if (game::InAppReview::Instance) return;
    eng::GameObject& root = ui::canvas(scene, "StoreServices", kServicesOrder);
    buildRateUs(root);
    buildReview(root);
    buildNoInternet(root);
    sm.dontDestroyOnLoad(root);
}

}  // namespace content
