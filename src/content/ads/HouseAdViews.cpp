/*
 * Draws what a house ad network has on screen and passes the player's presses back to it.
 * buildHouseAdViews() makes the banner layer, reward veil, full-screen ad and consent form once;
 * after that the ad, form and veil are only filled and switched on or off. The network calls in
 * when an ad, the form or a banner changes, and the state stays on its side: these views read
 * showState() and banners() and keep no copy. update() polls for what moves with time, namely the
 * countdown, the close button and the veil. Banner views are instead rebuilt on each change, along
 * with the screen edges held for them.
 */
#include "content/ads/HouseAdViews.h"

#include <algorithm>
#include <cmath>

#include "content/ads/HouseAdNetwork.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "game/ads/AdsManager.h"

namespace content {

namespace {
const HouseCreative kCreatives[] = {
    {"ads/creative_tools", "New tattoo guns!", "Fresh machines are waiting in the Tool Shop."},
    {"ads/creative_studio", "Make the studio yours", "New walls and floors in the Decor Store."},
    {"ads/creative_emoji", "Mix Emoji", "Merge two emoji into a brand new one!"},
    {"ads/creative_vip", "VIP customers", "Serve a VIP and earn more for every tattoo."},
};
constexpr float kBannerHeight = HouseAdViews::kStripHeight, kExpandedHeight = HouseAdViews::kExpandedHeight;
// Over the scenes and the store panels, under the full-screen ads.
constexpr int kBannerOrder = 4500;
}  // namespace

// An index outside the table is clamped to the nearest row: -1 gives the first creative, 9 the
// last. The bound 3 goes with the four rows here and with the network's draw of 0 to 3, so a new
// row appears only once both are raised.
const HouseCreative& houseCreative(int index) {
    return kCreatives[static_cast<size_t>(std::clamp(index, 0, 3))];
}

// Links both sides before building anything: without net.views the network would change its state
// with nothing drawn, and without v.network update() returns at once. mediationStyle changes just
// the accent and the sponsor wording; the layout is the same for both networks.
HouseAdViews& buildHouseAdViews(eng::GameObject& root, HouseAdNetwork& net, bool mediationStyle) {
    auto& v = root.add<HouseAdViews>();
    v.network = &net;
    net.views = &v;
    if (mediationStyle) {
        v.accent = eng::Color{0.27f, 0.84f, 0.71f, 1};
        v.sponsor = "Sponsored";
    }
    // Banners draw under every full-screen ad and panel of either network.
    // The network's own canvas covers the whole play area, under the bands it holds too.
    if (auto* c = root.get<eng::Canvas>()) c->setSafeAreaFit(eng::Canvas::SafeAreaFit::Ignore);
    eng::GameObject& banners = ui::fill(root, "bannerLayer");
    auto& layer = banners.add<eng::Canvas>();
    layer.setOverrideSorting(true);
    layer.setSortingOrder(kBannerOrder);
    v.bannerLayer = &banners;

    // A clear veil that holds input while a reward is on its way.
    auto& veil = ui::block(root, "rewardVeil", eng::Color{0.05f, 0.03f, 0.1f, 0.35f});
    ui::text(veil.gameObject(), "label", "Collecting your reward...", 52, {0, 0}, {900, 90}, palette::white);
    // Starts hidden, and update() is the one place that switches it.
    veil.gameObject().setActive(false);
    v.veil = &veil.gameObject();

    // ---- the full-screen ad ----
    auto& fs = ui::block(root, "houseFullScreenAd", eng::Color{0.06f, 0.04f, 0.12f, 0.94f});
    eng::GameObject& screen = fs.gameObject();
    auto& card = ui::sliced(screen, "adCard", "ui/panel", {0, 40}, {900, 1240});
    ui::sliced(card.gameObject(), "adTag", "ads/ad_tag", {90, -60}, {110, 60}, ui::kTopLeft);
    auto& tag = ui::text(card.gameObject(), "adTagText", "AD", 34, {90, -60}, {100, 56}, palette::ink, true,
                         eng::Text::Align::MiddleCenter, ui::kTopLeft);
    (void)tag;
    v.kind = &ui::text(card.gameObject(), "adKind", "", 44, {0, -88}, {560, 70}, palette::white, true,
                       eng::Text::Align::MiddleCenter, ui::kTop);
    v.kind->setWrap(false);
    v.kind->setBestFit(true, 28);
    v.creative = &ui::image(card.gameObject(), "adCreative", "ads/creative_tools", {0, 130}, {680, 510});
    v.title = &ui::text(card.gameObject(), "adTitle", "", 64, {0, -200}, {800, 100}, palette::ink);
    v.body = &ui::text(card.gameObject(), "adBody", "", 42, {0, -310}, {780, 130}, palette::ink, false);
    v.sponsorLine = &ui::text(card.gameObject(), "adSponsor", "", 32, {0, 60}, {700, 50}, palette::ink, false,
                              eng::Text::Align::MiddleCenter, ui::kBottom);
    // The buttons hold a Ref and test it on each press, so a press after the network is gone does
    // nothing.
    ui::button(card.gameObject(), "adCta", "ui/btn_green", {0, -460}, {460, 120}, [n = eng::Ref<HouseAdNetwork>(&net)] {
        if (n) n->ctaClicked();
    }, "Take a look");
    eng::GameObject& bar = ui::rect(screen, "adProgress", {0, -700}, {760, 48});
    bar.add<eng::Image>("ui/loading_bar_bg").setType(eng::Image::Type::Sliced);
    auto& fillImg = ui::sliced(bar, "fill", "ui/loading_bar_fill", {0, 0}, {760, 48});
    // Switched from sliced to filled because update() moves the bar by its fill amount, from 0 to
    // 1.
    fillImg.setType(eng::Image::Type::Filled);
    fillImg.setFillMethod(eng::FillMethod::Horizontal);
    v.progress = &fillImg;
    v.countdown = &ui::text(screen, "adCountdown", "", 46, {0, -780}, {900, 80}, palette::white);
    eng::Ref<HouseAdNetwork> nref(&net);
    auto& close = ui::iconButton(screen, "adCloseBtn", "ui/btn_round_pink", "ui/icon_close", {-80, -110}, 110,
                                 [nref] {
                                     if (nref) nref->closeClicked();
                                 },
                                 ui::kTopRight);
    // Kept so that update() can hide the button until the ad may be closed. closeClicked() makes
    // the same test itself, so an early press has no effect.
    v.closeBtn = &close.gameObject();
    screen.setActive(false);
    v.fullScreen = &screen;

    // ---- the consent form (direct network only) ----
    auto& cf = ui::block(root, "consentForm", eng::Color{0.06f, 0.04f, 0.12f, 0.8f});
    eng::GameObject& form = cf.gameObject();
    auto& panel = ui::sliced(form, "consentPanel", "ui/panel", {0, 0}, {900, 1100});
    ui::text(panel.gameObject(), "consentTitle", "Your privacy", 60, {0, -85}, {700, 90}, palette::white, true,
             eng::Text::Align::MiddleCenter, ui::kTop);
    ui::image(panel.gameObject(), "consentIcon", "ui/icon_privacy", {0, 250}, {170, 170});
    ui::text(panel.gameObject(), "consentText",
             "Tattoo Studio shows ads to stay free. May we use data from this device to choose ads that "
             "suit you? You can change your answer later in the settings.",
             40, {0, -10}, {760, 330}, palette::ink, false);
    // Either answer ends in consentAnswered(), which saves it, hides the form and reports the
    // dismissal. The form has no other control, so it stays up until one of the two is pressed.
    ui::button(panel.gameObject(), "consentAccept", "ui/btn_green", {0, -250}, {560, 120}, [nref] {
        if (nref) nref->consentAnswered(true);
    }, "Accept");
    ui::button(panel.gameObject(), "consentRefuse", "ui/btn_purple", {0, -400}, {560, 120}, [nref] {
        if (nref) nref->consentAnswered(false);
    }, "Non-personalised ads");
    form.setActive(false);
    v.consent = &form;
    return v;
}

// fill() reads the network's show state, so show() must have set format and creative before it
// calls here. Hiding leaves the old texts in place; the next show overwrites them.
void HouseAdViews::showFullScreen(bool on) {
    if (eng::GameObject* f = fullScreen.get()) f->setActive(on);
    if (on) fill();
}

void HouseAdViews::showConsent(bool on) {
    if (eng::GameObject* c = consent.get()) c->setActive(on);
}

void HouseAdViews::fill() {
    HouseAdNetwork* n = network.get();
    if (!n) return;
    const auto& s = n->showState();
    const HouseCreative& c = houseCreative(s.creative);
    if (auto* i = creative.get()) i->setSprite(c.sprite);
    if (auto* t = title.get()) t->setText(c.title);
    if (auto* t = body.get()) t->setText(c.line);
    const char* what = s.format == game::AdFormat::Interstitial   ? "Advertisement"
                       : s.format == game::AdFormat::AppOpen      ? "Welcome back"
                                                                  : "Rewarded video";
    if (auto* t = kind.get()) t->setText(what);
    // The word "Sponsored" doubles as the mark of the mediation style set in buildHouseAdViews().
    // Changing it there alone would turn this line into "From the makers of" followed by the new
    // word.
    if (auto* t = sponsorLine.get()) t->setText(sponsor == "Sponsored" ? "Sponsored by our partners" : "From the makers of " + sponsor);
}

void HouseAdViews::update() {
    HouseAdNetwork* n = network.get();
    if (!n) return;
    if (n->showing()) {
        const auto& s = n->showState();
        // The floor of 0.01 keeps the division below valid when the wait is zero. With 0.5 s left
        // of an interstitial's 2.5 s, the bar stands at 0.8 and the text, rounded up, reads "Close
        // in 1 s", so it does not show 0 while time remains.
        double total = std::max(0.01, s.closableAt - s.startedAt);
        double left = n->secondsLeft();
        bool rewarded = s.format == game::AdFormat::Rewarded || s.format == game::AdFormat::RewardedInterstitial;
        if (auto* p = progress.get()) p->setFillAmount(static_cast<float>(1.0 - left / total));
        if (auto* t = countdown.get()) {
            int secs = static_cast<int>(std::ceil(left));
            if (left > 0) t->setText(rewarded ? "Reward in " + std::to_string(secs) + " s" : "Close in " + std::to_string(secs) + " s");
            else t->setText(rewarded ? "Reward earned!" : "");
        }
        // A new ad starts out not closable, so this also hides the button that the previous ad
        // left active. Comparing first limits setActive() to real changes.
        if (eng::GameObject* c = closeBtn.get(); c && c->activeSelf() != n->closable()) c->setActive(n->closable());
    }
    bool hold = false;
    // The veil covers the gap in which AdsManager still waits for a reward and no full-screen ad
    // is up, as when the reward report comes after the close. Without an AdsManager hold stays
    // false. The showing() test below keeps the veil off this network's own ad.
    if (auto* ads = game::AdsManager::Instance.get()) hold = ads->rewardPending() && !game::AdsManager::fullScreenAdOnScreen();
    if (eng::GameObject* v = veil.get(); v && v->activeSelf() != hold) v->setActive(hold && !n->showing());
}

// Visible banners are destroyed and built anew on each call, so a change of place or fold needs no
// code of its own to adjust a view. Afterwards bannerViews_ has one entry for each visible banner
// and none for the others. The network calls this after it has changed its records.
void HouseAdViews::bannersChanged() {
    HouseAdNetwork* n = network.get();
    eng::GameObject* layer = bannerLayer.get();
    if (!n || !layer) return;
    const auto& banners = n->banners();
    // The bands are held before they are read back, so middle already takes this change into
    // account. With 200 held at the bottom and nothing at the top, middle is 100 and a centred
    // banner moves up by 100.
    holdEdgeBands();
    // The middle of what the edge bands leave: where the screens' centred widgets are.
    const eng::SafeArea::Bands bands = eng::SafeArea::bands();
    const float middle = (bands.bottom - bands.top) / 2;
    // Drop views of banners that are gone or hidden.
    for (auto it = bannerViews_.begin(); it != bannerViews_.end();) {
        auto b = banners.find(it->first);
        bool keep = b != banners.end() && b->second.visible;
        if (!keep) {
            if (eng::GameObject* o = it->second.get()) eng::destroy(*o);
            // erase() hands back the next entry, so the loop steps forward by hand only when an
            // entry is kept.
            it = bannerViews_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [handle, b] : banners) {
        if (!b.visible) continue;
        if (auto old = bannerViews_.find(handle); old != bannerViews_.end()) {
            if (eng::GameObject* o = old->second.get()) eng::destroy(*o);
            bannerViews_.erase(old);
        }
        const HouseCreative& c = houseCreative(b.creative);
        bool big = b.size == game::BannerSize::MediumRectangle;
        eng::GameObject* view = nullptr;
        if (big) {
            eng::Vec2 anchor = b.place == game::BannerPlace::Center ? ui::kCenter : ui::kTop;
            eng::Vec2 pos = b.place == game::BannerPlace::Center ? eng::Vec2{0, middle} : eng::Vec2{0, -kBigBannerGap};
            auto& card = ui::sliced(*layer, "bigBanner", "ads/banner_bg", pos, {kBigBannerSize.x, kBigBannerSize.y},
                                    anchor);
            card.setColor(eng::Color{1, 1, 1, 1});
            ui::image(card.gameObject(), "art", c.sprite, {0, 55}, {520, 370});
            ui::text(card.gameObject(), "title", c.title, 40, {0, -195}, {540, 70}, palette::ink);
            ui::sliced(card.gameObject(), "tag", "ads/ad_tag", {50, -36}, {80, 48}, ui::kTopLeft);
            ui::text(card.gameObject(), "tagText", "AD", 28, {50, -36}, {76, 44}, palette::ink, true,
                     eng::Text::Align::MiddleCenter, ui::kTopLeft);
            view = &card.gameObject();
        } else {
            view = &edgeBanner(*layer, handle, b, c);
        }
        bannerViews_[handle] = view;
    }
}

// The screens keep their controls clear of the edge banners on show: their bands are held
// in the safe area while they are up.
void HouseAdViews::holdEdgeBands() {
    // Worked out afresh on each call, so a banner that was hidden, moved or folded leaves nothing
    // behind. Banners on the same edge share one band as tall as the tallest, not the sum: an open
    // collapsible banner and a strip together hold kExpandedHeight.
    eng::SafeArea::Bands bands;
    if (HouseAdNetwork* n = network.get())
        for (const auto& [handle, b] : n->banners()) {
            // A big banner in the middle of the screen is over a panel that made room for it.
            if (!b.visible || b.place == game::BannerPlace::Center) continue;
            bool top = b.place == game::BannerPlace::Top || b.place == game::BannerPlace::TopLeft ||
                       b.place == game::BannerPlace::TopRight;
            // A big banner counts its gap twice, once between the screen edge and the card and
            // once between the card and the screen's own controls.
            float h = b.size == game::BannerSize::MediumRectangle ? kBigBannerSize.y + 2 * kBigBannerGap
                      : b.collapsible && !b.collapsed             ? kExpandedHeight
                                                                  : kBannerHeight;
            float& edge = top ? bands.top : bands.bottom;
            edge = std::max(edge, h);
        }
    eng::SafeArea::hold(this, bands);
}

// The bands were held under this object's pointer, so they are given back under the same one;
// otherwise the screens would go on leaving room for banners that are no longer drawn.
void HouseAdViews::onDestroy() { eng::SafeArea::release(this); }

// A banner on the top or bottom edge: the strip, or a collapsible banner opened up, with
// the creative larger and a control on its corner that folds it down to the strip.
eng::GameObject& HouseAdViews::edgeBanner(eng::GameObject& layer, game::AdHandle handle,
                                          const HouseAdNetwork::Banner& b, const HouseCreative& c) {
    bool top = b.place == game::BannerPlace::Top || b.place == game::BannerPlace::TopLeft ||
               b.place == game::BannerPlace::TopRight;
    // The same test picks the height in holdEdgeBands(). The two must agree, or the bar would
    // cover controls or leave an empty stretch beside it.
    bool expanded = b.collapsible && !b.collapsed;
    float h = expanded ? kExpandedHeight : kBannerHeight;
    auto& bar = ui::sliced(layer, top ? "topBanner" : expanded ? "collapsibleBanner" : "bottomBanner",
                           "ads/banner_bg", {0, 0}, {1080, h}, top ? ui::kTop : ui::kBottom);
    if (expanded) {
        // Creative on the left, the title and its line beside it, the tag under the
        // collapse control in the right-hand corners.
        ui::image(bar.gameObject(), "art", c.sprite, {60, 0}, {320, 230}, ui::kLeft);
        auto& title = ui::text(bar.gameObject(), "title", c.title, 52, {130, 50}, {460, 70}, palette::ink, true,
                               eng::Text::Align::MiddleLeft, ui::kCenter);
        title.setBestFit(true, 36);
        auto& line = ui::text(bar.gameObject(), "line", c.line, 32, {130, -40}, {460, 100}, palette::ink, false,
                              eng::Text::Align::MiddleLeft, ui::kCenter);
        line.setWrap(true);
    } else {
        // The art is sized from the bar's height, so it follows a change of kBannerHeight; a strip
        // 100 high would get art of 120 by 86. The text offsets are fixed and would need checking
        // by hand.
        ui::image(bar.gameObject(), "art", c.sprite, {130, 0}, {h * 1.2f, h * 0.86f}, ui::kLeft);
        ui::text(bar.gameObject(), "title", c.title, 44, {120, 22}, {620, 64}, palette::ink, true,
                 eng::Text::Align::MiddleLeft, ui::kCenter);
        ui::text(bar.gameObject(), "line", c.line, 30, {120, -32}, {620, 50}, palette::ink, false,
                 eng::Text::Align::MiddleLeft, ui::kCenter);
    }
    const eng::Vec2 tagAt = expanded ? eng::Vec2{-70, 40} : eng::Vec2{-60, 0};
    const eng::Vec2 tagAnchor = expanded ? ui::kBottomRight : ui::kRight;
    ui::sliced(bar.gameObject(), "tag", "ads/ad_tag", tagAt, {80, 48}, tagAnchor);
    ui::text(bar.gameObject(), "tagText", "AD", 28, tagAt, {76, 44}, palette::ink, true,
             eng::Text::Align::MiddleCenter, tagAnchor);
    if (expanded) {
        // The press carries the handle and not the banner's record, which the network may erase in
        // the meantime; collapseBanner() ignores a handle it no longer knows. A successful press
        // leads back to bannersChanged(), which replaces the bar this button sits on.
        eng::Ref<HouseAdNetwork> net = network;
        ui::iconButton(bar.gameObject(), "collapseBtn", "ui/btn_round_purple", "ads/banner_collapse", {-70, -60}, 90,
                       [net, handle] {
                           if (HouseAdNetwork* n = net.get()) n->collapseBanner(handle);
                       },
                       ui::kTopRight);
    }
    return bar.gameObject();
}

// Counts the views whose object still exists, so an entry whose object was destroyed elsewhere is
// left out. Hidden banners have no entry, since bannersChanged() removes them.
int HouseAdViews::visibleBanners() const {
    int n = 0;
    for (auto& [h, v] : bannerViews_)
        if (v) ++n;
    return n;
}

}  // namespace content
