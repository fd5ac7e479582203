// The hub's overlay UI: the day label, the side menu group and its no-ads button, the play,
// VIP play and skip buttons, the pose button, the request bubble with a picture per main
// tattoo, the gate speech bubbles, the tutorial overlay and the fade.
#include <algorithm>

#include "content/ads/VideoPanel.h"
#include "content/characters/TattooPictures.h"
#include "content/scenes/HubSceneParts.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/studio/mainMenu_zavrel.h"

namespace content::hub {

namespace {

using eng::Vec2;

eng::Ref<game::mainMenu_zavrel> menuRef(HubScene& hub) { return eng::Ref<game::mainMenu_zavrel>(&hub.menu); }

// The request bubble's place and size with the whole screen to itself.
constexpr Vec2 kBubbleAt{320, 530}, kBubbleSize{360, 280};
// Room kept under the top edge of the screen for the wallet (its margin, height and a gap).
constexpr float kWalletRoom = 24 + 100 + 12;

// Keeps the request bubble between the wallet and the side buttons: it sits above the
// gallery button (both keep to the middle of the screen) and, when banners leave less room
// than its height under the wallet (which keeps to the top edge), it shrinks about its
// bottom edge into what is left.
class FitUnderWallet : public eng::Component {
public:
    void lateUpdate() override {
        eng::GameObject* parent = gameObject().parent();
        if (!parent || !parent->rectTransform()) return;
        eng::Vec3 c[4];
        parent->rect().worldCorners(c);
        float lo = c[0].y, hi = c[0].y;
        for (auto& p : c) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        const float unit = parent->transform().lossyScale().y;
        if (unit <= 0) return;
        const float top = (hi - lo) / 2 / unit - kWalletRoom;  // from the middle, in layout units
        const float bottom = kBubbleAt.y - kBubbleSize.y / 2;
        const float k = std::clamp((top - bottom) / kBubbleSize.y, 0.5f, 1.0f);
        if (k == shown_) return;
        shown_ = k;
        gameObject().transform().setLocalScale(k);
        gameObject().rect().setAnchoredPosition({kBubbleAt.x, bottom + kBubbleSize.y * k / 2});
    }

private:
    float shown_ = -1;
};

// A small bubble with a line of text, shown instead of a panel that is not open yet.
eng::GameObject& gateBubble(eng::GameObject& parent, const char* name, const std::string& line, Vec2 pos, Vec2 anchor) {
    eng::GameObject& b = ui::rect(parent, name, pos, {330, 170}, anchor);
    b.add<eng::Image>("characters/speech_bubble").setRaycastTarget(false);
    ui::text(b, "text", line, 34, {0, 10}, {280, 120}, palette::ink).setBestFit(true, 18);
    b.transform().setLocalScale(0.0f);
    b.setActive(false);
    ui::popWhenShown(b, "pop");
    return b;
}

void buildPlayButtons(HubScene& hub, eng::GameObject& ui) {
    game::mainMenu_zavrel& m = hub.menu;
    auto menu = menuRef(hub);
    auto& play = ui::button(ui, "playBtn", "ui/btn_green", {0, 250}, {560, 170},
                            [menu] { if (auto* mm = menu.get()) mm->playBtnFun(); }, "PLAY", ui::kBottom);
    ui::image(play.gameObject(), "icon", "ui/icon_play", {-200, 8}, {90, 90});
    play.gameObject().setActive(false);
    m.playBtn = play;
    m.buttonScaleValue = 0.07f;

    auto& vip = ui::button(ui, "playBtn_vip", "ui/btn_yellow", {0, 270}, {600, 180},
                           [menu] { if (auto* mm = menu.get()) mm->playRewardedVideo_VIPClient(); }, "VIP CLIENT",
                           ui::kBottom);
    ui::image(vip.gameObject(), "crown", "characters/vip_badge", {0, 120}, {150, 120});
    ui::image(vip.gameObject(), "video", "ui/icon_video", {-228, 8}, {76, 76});
    if (eng::GameObject* label = vip.gameObject().find("label")) {
        label->rect().setAnchoredPosition({30, label->rect().anchoredPosition().y});
        label->rect().setSizeDelta({440, label->rect().sizeDelta().y});
    }
    vip.gameObject().setActive(false);
    m.playBtn_vip = vip;

    auto& skip = ui::button(ui, "skipBtn", "ui/btn_purple", {0, 90}, {300, 110},
                            [menu] { if (auto* mm = menu.get()) mm->skipBtnFun(); }, "SKIP", ui::kBottom);
    skip.gameObject().setActive(false);
    m.skipBtn = skip;

    auto& pose = ui::iconButton(ui, "possesBtn", "ui/btn_round_purple", "ui/icon_restart", {-40, 470}, 130,
                                [menu] { if (auto* mm = menu.get()) mm->changeChrPosses(); }, ui::kBottomRight);
    pose.setInteractable(false);
    pose.gameObject().setActive(false);
    m.possesBtn = pose;
    // The poses are a small extra the player unlocks once by watching a video.
    content::lockBehindVideo(pose, 64);
}

void buildDayLabel(HubScene& hub, eng::GameObject& ui) {
    game::mainMenu_zavrel& m = hub.menu;
    // The label comes down to below the top bar (settings and wallet), whose height the
    // parent leaves out. The parent hangs from the top edge, so a band there (a banner)
    // takes the label down with the bar.
    eng::GameObject& parent = ui::rect(ui, "dayPanelParent", {0, -kTopBar}, {0, 1920 - kTopBar}, ui::kTop);
    parent.rect().setAnchors({0, 1}, {1, 1});
    // A little left of the middle, so the customer's request bubble on the right keeps clear.
    eng::GameObject& panel = ui::rect(parent, "dayPanel", {-80, 1150}, {400, 104});
    panel.rect().setPivot({0.5f, 1});
    panel.add<eng::Image>("ui/day_label_bg").setType(eng::Image::Type::Sliced);
    auto& text = ui::text(panel, "dayText", "DAY 1", 54, {0, 6}, {340, 90}, palette::white);
    text.setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    parent.setActive(false);
    m.dayPanelParent = parent;
    m.dayPanel = panel;
    m.dayText = text;
}

void buildRequestBubble(HubScene& hub, eng::GameObject& ui) {
    game::mainMenu_zavrel& m = hub.menu;
    // Beside the customer's head, above the gallery button; its holder shrinks it from the
    // top when banners leave too little room under the wallet.
    eng::GameObject& holder = ui::rect(ui, "guessImageHolder", kBubbleAt, kBubbleSize);
    holder.add<FitUnderWallet>();
    eng::GameObject& bubble = ui::rect(holder, "guessImage", {0, 0}, kBubbleSize);
    bubble.add<eng::Image>("characters/speech_bubble").setRaycastTarget(false);
    bubble.transform().setLocalScale(0.0f);
    m.guessImage = bubble;

    auto& plain = ui::image(bubble, "guesssprite", "", {0, 16}, {200, 200});
    plain.gameObject().setActive(false);
    m.guesssprite = plain;

    int mains = TattooPictures::counts().main;
    for (int i = 0; i < mains; ++i) {
        auto& pic = ui::image(bubble, "guess_" + std::to_string(i), TattooPictures::mainPicture(i), {0, 16}, {200, 190});
        auto& wobble = pic.gameObject().add<eng::Animator>();
        wobble.addState("wobble", 1.6f, [](eng::Animator& a) {
            a.transform().setLocalScale(1.0f);
            a.track(eng::tween::scale(a.transform(), 1.07f, 0.8f).setLoops(-1, eng::LoopType::Yoyo)
                        .setEase(eng::Ease::InOutSine));
        }, {}, true);
        wobble.setDefaultState("wobble");
        wobble.setEnabled(false);
        pic.gameObject().setActive(false);
        m.levelsGuess.emplace_back(&pic.gameObject());
        m.levelsGuess_anims.emplace_back(&wobble);
        m.mainTattoos.push_back(TattooPictures::mainPicture(i));
    }

    eng::GameObject& thanks = ui::fill(bubble, "ThankYouText");
    ui::image(thanks, "hearts", "characters/happy_hearts", {0, 50}, {130, 130});
    ui::text(thanks, "text", "Thank you!", 50, {0, -50}, {300, 80}, palette::pink).setOutline(palette::white, 4);
    thanks.setActive(false);
    m.ThankYouText = thanks;
}

void buildOverlays(HubScene& hub, eng::GameObject& canvas) {
    game::mainMenu_zavrel& m = hub.menu;
    auto& tutorial = ui::block(canvas, "shopTutorial", eng::Color{0.05f, 0.02f, 0.1f, 0});
    // It only dims: the button under the focus ring stays pressable through it.
    tutorial.setRaycastTarget(false);
    tutorial.gameObject().setActive(false);
    m.shopTutorial = tutorial;
    eng::GameObject& ring = ui::rect(canvas, "tutorialFocusPoint", {0, 0}, {240, 240});
    auto& ringImg = ring.add<eng::Image>("ui/round_white");
    ringImg.setColor({1, 1, 1, 0.35f});
    ringImg.setRaycastTarget(false);
    ring.setActive(false);
    m.tutorialFocusPoint = ring;
    m.tutorialFocusPoint_Sprite = ringImg;

    eng::GameObject& panels = ui::fill(canvas, "parentOBJ");
    m.parentOBJ = panels;

    auto& fade = ui::block(canvas, "fadeScreen", eng::Color{0.05f, 0.03f, 0.1f, 0});
    fade.gameObject().setActive(false);
    m.fadeScreen = fade;
}

}  // namespace

void buildHubUi(HubScene& hub) {
    game::mainMenu_zavrel& m = hub.menu;
    eng::GameObject& canvas = ui::canvas(hub.scene, "HubCanvas", 10);
    hub.canvas = &canvas;

    eng::GameObject& ui = ui::fill(canvas, "hubUI");
    auto& group = ui.add<eng::CanvasGroup>();
    group.setAlpha(0);
    group.setInteractable(false);
    m.canvas_group = group;
    hub.ui = &ui;

    // The side buttons keep a margin from the screen's edges; their hidden places (170 out)
    // still clear the screen, the buttons being narrower than that.
    eng::GameObject& side = ui::fill(ui, "sideMenu");
    side.rect().setSizeDelta({-2 * kSideMargin, 0});
    side.add<eng::CanvasGroup>();
    m.buttonsInCanvasGroup = *side.get<eng::CanvasGroup>();
    hub.sideMenu = &side;

    auto menu = menuRef(hub);
    auto& noAds = ui::button(side, "noAdsBtn_new", "ui/btn_round_green", {170, 100}, {kSideButton, kSideButton},
                             [menu] { if (auto* mm = menu.get()) mm->removeAdsBtnFun(); }, {}, ui::kRight);
    ui::text(noAds.gameObject(), "label", "NO ADS", 34, {0, 6}, {kSideButton - 30, 110}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    m.noAdsBtn_new = noAds.gameObject();

    buildDayLabel(hub, ui);
    buildRequestBubble(hub, ui);
    buildPlayButtons(hub, ui);

    m.shop_speechText = gateBubble(ui, "shop_speechText", "Opens on day 7!", {180, 420}, ui::kLeft);
    m.store_speechText = gateBubble(ui, "store_speechText", "Opens on day 4!", {180, 240}, ui::kLeft);
    m.gallery_speechText = gateBubble(ui, "gallery_speechText", "Your tattoos!", {-180, 420}, ui::kRight);

    buildOverlays(hub, canvas);
    content::buildVideoPanel(hub.scene);
}

}  // namespace content::hub
