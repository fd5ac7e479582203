#include "content/ads/VideoPanel.h"

#include <functional>

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAdScript.h"

namespace content {

namespace {

// Hands the waiting button to the ad facade and forgets it here, so a video that ends
// without a reward leaves no button waiting to be pressed by some later, unrelated unlock.
// When no video comes up (neither network had one), the no-video notice says so.
void watchForWaitingButton(game::VideoPanals& panel) {
    eng::Ref<eng::GameObject> target = game::WatchVideo::callBackObject;
    game::WatchVideo::callBackObject = nullptr;
    auto* ads = game::AdsManager::Instance.get();
    if (!ads || !target) return;
    ads->ShowRewardedVideoFor(panel, "unlock_button", [target] {
        eng::GameObject* o = target.get();
        auto* lock = o ? o->get<game::RewardedVideoAdScript>() : nullptr;
        if (!lock) return;
        game::WatchVideo::callBackObject = target;
        lock->VideoWatches();
    });
    // Offline, the store's no-internet panel answers instead.
    if (!ads->rewardPending() && !game::AdsManager::fullScreenAdOnScreen() && eng::Device::isReachable())
        panel.NoVideoMessage();
}

// A small card over a dim layer, hidden, with its title, a line and the buttons `add` puts
// on it.
eng::GameObject& noticeCard(eng::GameObject& root, const char* name, const char* title, const char* line,
                            const std::function<void(eng::GameObject& card)>& add) {
    auto& dim = ui::block(root, name, eng::Color{0.05f, 0.02f, 0.1f, 0.6f});
    eng::GameObject& card = ui::rect(dim.gameObject(), "card", {0, 0}, {820, 560});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 250}, {640, 140});
    ui::text(card, "title", title, 52, {0, 256}, {540, 90}, palette::white).setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    auto& text = ui::text(card, "message", line, 44, {0, 40}, {700, 200}, palette::ink, false);
    text.setWrap(true);
    add(card);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

}  // namespace

game::VideoPanals& buildVideoPanel(eng::Scene& scene) {
    // Over every panel a screen opens (they draw below 1000), under the store panels.
    eng::GameObject& root = ui::canvas(scene, "videoPanels", 990);
    auto& panels = root.add<game::VideoPanals>();
    root.add<game::WatchVideo>();
    panels.YPos = 0;
    panels.yPosUp = 1500;

    auto& dim = ui::block(root, "VidePanal", eng::Color{0.05f, 0.02f, 0.1f, 0});
    eng::GameObject& backdrop = dim.gameObject();
    panels.VidePanal = backdrop;

    eng::GameObject& card = ui::rect(backdrop, "VideoTopDown", {0, panels.yPosUp}, {860, 800});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    panels.VideoTopDown = card;
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 350}, {680, 150});
    ui::text(card, "title", "FREE UNLOCK", 56, {0, 358}, {560, 100}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    ui::image(card, "icon", "ui/icon_video", {0, 170}, {170, 170}).setColor(palette::purple);
    auto& line = ui::text(card, "message", "Watch a short video to unlock this for good.", 44, {0, 0},
                          {720, 160}, palette::ink, false);
    line.setWrap(true);

    eng::Ref<game::VideoPanals> self(&panels);
    auto& watch = ui::button(card, "watchBtn", "ui/btn_green", {0, -165}, {520, 130}, [self] {
        game::VideoPanals* p = self.get();
        if (!p) return;
        watchForWaitingButton(*p);
        p->ShowVideo();
    }, "WATCH");
    ui::image(watch.gameObject(), "video", "ui/icon_video", {-190, 6}, {70, 70});
    ui::button(card, "noThanksBtn", "ui/btn_grey", {0, -295}, {400, 100}, [self] {
        if (game::VideoPanals* p = self.get()) {
            p->ReferenceNull();
            p->ClosepenVideoPanal();
        }
    }, "NO THANKS");

    backdrop.setActive(false);

    // The notices and the exit confirmation, over the panel.
    auto ok = [self](eng::GameObject& card) {
        ui::button(card, "okBtn", "ui/btn_green", {0, -170}, {400, 120}, [self] {
            if (game::VideoPanals* p = self.get()) p->CloseMessages();
        }, "OK");
    };
    panels.no_internet = noticeCard(root, "no_internet", "NO INTERNET",
                                    "Connect to the internet to watch a video, then try again.", ok);
    panels.no_video = noticeCard(root, "no_video", "NO VIDEO", "No video is ready right now. Try again later!", ok);
    panels.ExitPanal = noticeCard(root, "ExitPanal", "LEAVE THE GAME?", "Your studio is saved and waits for you.",
                                  [self](eng::GameObject& card) {
                                      ui::button(card, "yesBtn", "ui/btn_pink", {-180, -170}, {300, 120}, [self] {
                                          if (game::VideoPanals* p = self.get()) p->Eixtt();
                                      }, "Quit");
                                      ui::button(card, "noBtn", "ui/btn_green", {180, -170}, {300, 120}, [self] {
                                          if (game::VideoPanals* p = self.get()) p->Eixtofff();
                                      }, "Stay");
                                  });
    return panels;
}

game::RewardedVideoAdScript& lockBehindVideo(eng::Button& button, float badgeSize) {
    auto& lock = button.gameObject().add<game::RewardedVideoAdScript>();
    eng::Ref<game::RewardedVideoAdScript> ref(&lock);
    // The badge takes the whole button's touches (the locked button itself is disabled) and
    // shows a small video mark on its corner, so the button's own picture stays in view.
    const float r = button.gameObject().rect().sizeDelta().x;
    auto& badge = ui::button(button.gameObject(), "videoLock", "ui/round_white", {0, 0}, {r, r}, [ref] {
        if (auto* l = ref.get()) l->WatchRewardedVideo();
    });
    if (auto* img = badge.gameObject().get<eng::Image>()) img->setColor({1, 1, 1, 0});
    eng::GameObject& mark = ui::rect(badge.gameObject(), "mark", {badgeSize * 0.35f, badgeSize * 0.35f},
                                     {badgeSize, badgeSize});
    mark.add<eng::Image>("ui/btn_round_pink").setRaycastTarget(false);
    ui::image(mark, "icon", "ui/icon_video", {0, 0}, {badgeSize * 0.6f, badgeSize * 0.6f}).setRaycastTarget(false);
    badge.gameObject().setActive(false);
    lock.videoicon = badge.gameObject();
    lock.checkRewardOnStart();
    return lock;
}

}  // namespace content
