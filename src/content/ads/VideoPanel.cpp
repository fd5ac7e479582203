#include "content/ads/VideoPanel.h"

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAdScript.h"

namespace content {

namespace {

// Hands the waiting button to the ad facade and forgets it here, so a video that ends
// without a reward leaves no button waiting to be pressed by some later, unrelated unlock.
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
}

}  // namespace

game::VideoPanals& buildVideoPanel(eng::GameObject& canvas) {
    eng::GameObject& root = ui::fill(canvas, "videoPanels");
    auto& panels = root.add<game::VideoPanals>();
    root.add<game::WatchVideo>();
    panels.YPos = 0;
    panels.yPosUp = 1500;

    auto& dim = ui::block(root, "VidePanal", eng::Color{0.05f, 0.02f, 0.1f, 0});
    eng::GameObject& backdrop = dim.gameObject();
    panels.VidePanal = backdrop;

    eng::GameObject& card = ui::rect(backdrop, "VideoTopDown", {0, panels.yPosUp}, {860, 760});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    panels.VideoTopDown = card;
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 330}, {680, 150});
    ui::text(card, "title", "FREE UNLOCK", 56, {0, 338}, {560, 100}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    ui::image(card, "icon", "ui/icon_video", {0, 140}, {170, 170}).setColor(palette::purple);
    auto& line = ui::text(card, "message", "Watch a short video to unlock this for good.", 44, {0, -40},
                          {720, 160}, palette::ink, false);
    line.setWrap(true);

    eng::Ref<game::VideoPanals> self(&panels);
    auto& watch = ui::button(card, "watchBtn", "ui/btn_green", {0, -200}, {520, 130}, [self] {
        game::VideoPanals* p = self.get();
        if (!p) return;
        watchForWaitingButton(*p);
        p->ShowVideo();
    }, "WATCH");
    ui::image(watch.gameObject(), "video", "ui/icon_video", {-190, 6}, {70, 70});
    ui::button(card, "noThanksBtn", "ui/btn_grey", {0, -330}, {400, 100}, [self] {
        if (game::VideoPanals* p = self.get()) {
            p->ReferenceNull();
            p->ClosepenVideoPanal();
        }
    }, "NO THANKS");

    backdrop.setActive(false);
    return panels;
}

game::RewardedVideoAdScript& lockBehindVideo(eng::Button& button, float badgeSize) {
    auto& lock = button.gameObject().add<game::RewardedVideoAdScript>();
    eng::Ref<game::RewardedVideoAdScript> ref(&lock);
    auto& badge = ui::iconButton(button.gameObject(), "videoLock", "ui/btn_round_pink", "ui/icon_video", {0, 0},
                                 badgeSize, [ref] {
                                     if (auto* l = ref.get()) l->WatchRewardedVideo();
                                 });
    badge.gameObject().setActive(false);
    lock.videoicon = badge.gameObject();
    lock.checkRewardOnStart();
    return lock;
}

}  // namespace content
