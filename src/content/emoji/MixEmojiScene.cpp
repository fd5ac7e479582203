// The Mix Emoji screen: the merge area on top, two reels with their lever and search bar in
// the middle, the merge button, and the games row at the bottom. The overlay (coins, wheel,
// prompts) sits above it.
#include "content/ui/Bursts.h"
#include "content/emoji/EmojiScenes.h"
#include "content/ui/CallOn.h"

#include "content/emoji/EmojiArt.h"
#include "content/emoji/EmojiOverlayBuilder.h"
#include "content/emoji/MixTutorialBuilder.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/ReelScroller.h"
#include "game/emoji/SlotCells.h"
#include "game/studio/FindScrollViewFromChild.h"
#include "game/emoji/SnappingDemo.h"
#include "game/emoji/tutorialScript.h"

namespace content::emoji {

namespace {

using eng::GameObject;
namespace pal = content::palette;

// Prepares a source without playing it and returns it for the controller's fields. One source per
// sound gives each its own volume and lets them overlap.
eng::AudioSource& sound(GameObject& o, const char* clip, float volume = 1) {
    auto& s = o.add<eng::AudioSource>();
    s.clip = eng::SoundBank::get(clip);
    s.volume = volume;
    return s;
}

// Plain pointers to what buildReel created, for wiring the two reels together afterwards. The
// scene owns the objects, so a Reel is only useful while the scene is being built.
struct Reel {
    game::SnappingDemo* demo = nullptr;
    game::ReelScroller* list = nullptr;
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
    GameObject* lever = nullptr;
    GameObject* shuffle = nullptr;
};

// Builds one complete reel: frame, masked window, cell factory, snapping logic and shuffle button.
// mix.mergBtn and mix.mergRewardIconObject must already be set, because they are copied into the
// reel's demo here; a reel built earlier would hold empty references. Links that need both reels
// are left to buildMixEmojiScene.
Reel buildReel(GameObject& root, const char* name, float x, bool left, game::MixEmojieController& mix) {
    Reel r;
    GameObject& frame = ui::rect(root, name, {x, -140}, {340, 500});
    frame.add<eng::Image>("emoji/ui/reel_frame").setRaycastTarget(false);
    // The centre band the reel snaps onto.
    auto& band = ui::image(frame, "centreBand", "emoji/ui/cell_glow", {0, 0}, {250, 160});
    band.setPreserveAspect(false);
    band.setColor(eng::Color{1, 1, 1, 0.7f});
    // At 448 high, the window shows just under three cells of 150: the chosen one on the centre
    // band and its two neighbours. Cells outside it are cut off by the mask.
    GameObject& viewport = ui::rect(frame, "viewport", {0, 0}, {288, 448});
    auto& hit = viewport.add<eng::Image>();
    hit.setColor(eng::Color{1, 1, 1, 0});  // the reel's touch target
    viewport.add<eng::Mask>().setShowMaskGraphic(false);
    // The moving strip. The list and the demo below must be given this same object, since one lays
    // out the cells and the other snaps them.
    GameObject& content = ui::rect(viewport, "SlotsScroller", {0, 0}, {288, 150});
    // The centre tick: every slot image crossing the snap line plays its passing sound.
    GameObject& tick = ui::rect(viewport, "Scroller", {0, 0}, {250, 8});
    tick.add<eng::BoxCollider2D>().setSize({250, 8});
    tick.add<game::FindScrollViewFromChild>();
    auto& list = viewport.add<game::ReelScroller>();
    list.content = content;
    // Has to match the 150 by 150 cells made below, or the rows would overlap or drift away from
    // the band. Seven of them take 1050, well beyond the window's 448.
    list.cellSize = 150;
    list.visibleCells = 7;
    auto& controller = frame.add<game::SlotController>();
    controller.scroller = list;
    // Creates an empty cell; its picture and reward badge are set later through the SlotCellView.
    // The lambda captures nothing, so the list may call it whenever it needs another cell.
    list.makeCell = [](GameObject& parent) -> game::SlotCellView& {
        GameObject& cell = ui::rect(parent, "cell", {0, 0}, {150, 150});
        auto& view = cell.add<game::SlotCellView>();
        auto& img = ui::image(cell, "Slot Image", "", {0, 0}, {128, 128});
        // The image carries two sources, this one at its default volume and a soft one next. The
        // view keeps no reference to either, so their order on the object is what distinguishes
        // them.
        img.gameObject().add<eng::AudioSource>();
        // The passing tick repeats for every slot of a fast spin, so it stays soft.
        img.gameObject().add<eng::AudioSource>().volume = 0.3f;
        // Moves with the reel, so it is the side the centre tick pairs with.
        auto& body = img.gameObject().add<eng::BoxCollider2D>();
        // Smaller than the cell on purpose of spacing: with cells 150 apart, bodies of 100 leave
        // gaps of 50, wider than the 8 of the tick. Two neighbouring slots therefore cannot touch
        // the tick at once, and each crossing stays a separate one.
        body.setSize({100, 100});
        body.setDynamic(true);
        view.slotImage = img;
        GameObject& badge = ui::rect(cell, "RewardIcon", {52, 48}, {58, 58});
        badge.add<eng::Image>("ui/btn_round_pink").setRaycastTarget(false);
        ui::image(badge, "icon", "ui/icon_video", {0, 2}, {38, 38});
        // Hidden by default, so a cell shows the video mark only when its emoji is found to need
        // one.
        badge.setActive(false);
        view.RewardIcon = badge;
        return view;
    };
    auto& demo = frame.add<game::SnappingDemo>();
    demo.isLeftDemo = left;
    demo.SlotsScroller = content;
    demo.scroller = list;
    // Both reels refer to the same merge button and badge, so either one can lock the button when
    // it starts to move.
    demo.mergBtn = mix.mergBtn;
    demo.mergRewardIconObject = mix.mergRewardIconObject;
    demo.minVelocity = 4200;
    demo.minVelocityAudo = 3600;
    demo.maxVelocityAudo = 6200;
    // The reel's own shuffle button under it.
    eng::Ref<game::SnappingDemo> d(demo);
    // The left reel's button makes the same call as the big lever, while the right reel has an
    // entry of its own. The side is captured as a value, because the Reel and this function's
    // locals are gone when the press comes.
    auto& shuffle = ui::iconButton(frame, "shuffleBtn", "ui/btn_round_purple", "ui/icon_replay", {0, -300}, 100, [d, left] {
        if (auto* s = d.get()) {
            if (left) s->PullLeverButton_OnClick();
            else s->PullLevelButton_OnClickSlowAutoCaller();
        }
    });
    r.shuffle = &shuffle.gameObject();
    r.demo = &demo;
    r.list = &list;
    r.viewport = &viewport;
    r.content = &content;
    return r;
}

}  // namespace

// The build order carries the dependencies: controller, merge area and save button, then the merge
// button, then the reels that copy it, then the panels that refer to the reels, and the tutorial
// once all its parts exist. Within a parent, later children also draw above earlier ones.
void buildMixEmojiScene(eng::Scene& scene) {
    GameObject& root = emojiSceneBase(scene, "MixEmojie");
    const game::EmojiCatalog& cat = catalog();
    GameObject& shaker = ui::fill(root, "shakeRoot");
    auto& mix = shaker.add<game::MixEmojieController>();
    eng::Ref<game::MixEmojieController> m(mix);
    auto call = ui::caller(m);
    mix.shakeTarget = shaker;
    auto& group = shaker.add<eng::CanvasGroup>();
    mix.myCanvasGroup = group;
    titleRibbon(shaker, "MIX EMOJI");

    // The table and the two emoji lists (both reels hold every emoji, by number).
    for (const auto& row : cat.rows()) mix.emojiHolds.push_back(game::EmojiHold{row});
    // Both reels get the same emoji in the same order, so one index means one emoji on either
    // side.
    for (const auto& e : cat.emojis()) {
        mix.LeftEmoji.push_back(game::EmojiCatalog::glyphSprite(e.number));
        mix.RightEmojis.push_back(game::EmojiCatalog::glyphSprite(e.number));
    }
    mix.Coins = 10;

    // Merge area.
    GameObject& areaFrame = ui::rect(shaker, "mergeAreaFrame", {0, 430}, {480, 480});
    areaFrame.add<eng::Image>("emoji/ui/merge_circle").setRaycastTarget(false);
    auto& areaPic = ui::image(areaFrame, "MergArea", "emoji/ui/question", {0, 0}, {330, 330});
    mix.MergArea = areaPic.gameObject();
    mix.MergAreaPicImage = areaPic;
    auto& second = ui::image(areaPic.gameObject(), "MergAreaPicSprite", "", {0, 0}, {330, 330});
    // Only the image component is off; its object stays active. It lies exactly over the main
    // picture and is handed to both lists as MergaArea_SpriteRendered.
    second.setEnabled(false);
    mix.MergAreaPicSprite = second;
    auto& ps = ui::burst(areaFrame, "MergParticle", {0, 0},
                         {.count = 26, .radius = 60, .speed = {380, 820}, .size = {26, 54}, .gravity = -700,
                          .lifetime = {0.6f, 1.1f}});
    // Adjusts the burst after creation, for the settings not passed to ui::burst: pieces start at
    // any angle, spin either way at up to 300, and are slowed by drag.
    auto& s = ps.settings();
    s.startRotation = {0, 360};
    s.rotationSpeed = {-300, 300};
    s.drag = 1.4f;
    mix.MergParticle = ps;
    mix.mergeSound = sound(areaFrame, "celebration", 0.7f);
    mix.mergeSound_1 = sound(ps.gameObject(), "sparkle");

    // Save-screenshot button beside the merge area.
    auto& save = ui::iconButton(shaker, "captureBtn", "ui/btn_round_green", "ui/icon_camera", {360, 300}, 120,
                                call(&game::MixEmojieController::captureTheScreenshot));
    auto& saveGroup = save.gameObject().add<eng::CanvasGroup>();
    // Saving starts out locked: faded, not pressable and transparent to touches. All three
    // settings live on one group, which the controller, both demos and both lists receive, so
    // unlocking must undo all of them.
    saveGroup.setAlpha(0.3f);
    saveGroup.setInteractable(false);
    saveGroup.setBlocksRaycasts(false);
    auto& saveLabel = ui::text(save.gameObject(), "saveText", "SAVE", 30, {0, -84}, {160, 44}, pal::white);
    saveLabel.setOutline(eng::Color{0, 0, 0, 0.35f}, 3);
    auto& pulse = save.gameObject().add<eng::Animator>();
    eng::Ref<GameObject> saveRef(save.gameObject());
    pulse.addState("pulse", 1.6f, [saveRef](eng::Animator& a) {
        if (!saveRef) return;
        // Out and back take 0.8 seconds each, which makes up the state's 1.6, so the button ends
        // at the scale it started with.
        a.track(eng::tween::scale(saveRef->transform(), 1.08f, 0.8f).setEase(eng::Ease::InOutSine)
                    .setLoops(2, eng::LoopType::Yoyo));
    });
    pulse.setEnabled(false);
    mix.captureBtn = saveGroup;
    mix.saveText = saveLabel;
    mix.takeScreenshot = [] {
        // Screenshots go into a folder beside the preferences file. "data/prefs.txt" gives
        // "data/screenshots"; a path without a slash gives plain "screenshots", because npos + 1
        // wraps to 0 and the prefix becomes empty. The same relative folder is used when there is
        // no path at all.
        const std::string& savePath = eng::Prefs::store().path();
        std::string dir = savePath.empty() ? std::string("screenshots")
                                           : savePath.substr(0, savePath.find_last_of('/') + 1) + "screenshots";
        // The file name holds the engine time in thousandths as a whole number, so 12.5 becomes
        // 12500 and two shots in the same run get different names unless they fall within the same
        // thousandth.
        eng::Screenshot::save(dir + "/mix-emoji-" + std::to_string(static_cast<long long>(eng::Time::time() * 1000)) +
                              ".png");
    };

    // Merge button, set before the reels so they can lock it.
    // A press first lets the tutorial drop a stale reward request, then merges, then lets
    // the tutorial's merge step go on.
    auto& mergeBtn = ui::button(shaker, "mergBtn", "ui/btn_green", {0, -610}, {520, 150}, [m] {
        auto* t = game::tutorialScript::instance.get();
        if (t) t->showAdOnMergeBtn();
        if (auto* c = m.get()) c->PreMirgEmojiCaller();
        if (t) t->mergeBtnFun();
    }, "MERGE!");
    // Nothing can be merged until the reels have settled on a pair, so the button begins locked.
    mergeBtn.setInteractable(false);
    GameObject& badge = ui::rect(mergeBtn.gameObject(), "mergRewardIconObject", {230, 55}, {80, 80});
    badge.add<eng::Image>("ui/btn_round_pink").setRaycastTarget(false);
    ui::image(badge, "icon", "ui/icon_video", {0, 2}, {52, 52});
    badge.setActive(false);
    mix.mergBtn = mergeBtn;
    mix.mergRewardIconObject = badge;

    Reel left = buildReel(shaker, "leftReel", -200, true, mix);
    Reel right = buildReel(shaker, "rightReel", 200, false, mix);
    ui::text(shaker, "plus", "+", 110, {0, -140}, {120, 140}, pal::white).setOutline(eng::Color{0.3f, 0.1f, 0.6f, 0.6f}, 5);
    // The link goes one way: the left demo knows the right one and can drive it, which is why
    // lever and search below only need the left demo.
    left.demo->snappingDemoRight = right.demo;
    mix.snappingDemoLeft = left.demo;
    mix.snappingDemoRight = right.demo;
    mix.left_scroller = left.viewport;
    mix.right_scroller = right.viewport;
    mix.LeftScrollerContent = left.content;
    mix.RightScrollerContent = right.content;

    // Indicator bars: which reel is turning.
    auto& bar1 = ui::image(shaker, "barImage", "emoji/ui/bar_off", {-430, -60}, {50, 140});
    auto& bar2 = ui::image(shaker, "barImage2", "emoji/ui/bar_off", {430, -60}, {50, 140});

    // Lever (spin again) and search.
    eng::Ref<game::SnappingDemo> leftDemo(*left.demo);
    auto& lever = ui::iconButton(shaker, "pullLeverButton", "ui/round_white", "emoji/ui/lever", {430, -250}, 130, [leftDemo] {
        if (auto* d2 = leftDemo.get()) d2->PullLeverButton_OnClick();
    });
    // Enlarges the picture inside the button. The child name "icon" is given by ui::iconButton,
    // and this lookup has to follow if it changes there.
    lever.gameObject().find("icon")->rect().setSizeDelta({120, 120});
    auto& search = ui::iconButton(shaker, "searchBtn", "ui/round_white", "emoji/ui/search", {-430, -250}, 130, [leftDemo] {
        if (auto* d2 = leftDemo.get()) d2->ShowSearchBarr();
    });
    search.gameObject().find("icon")->rect().setSizeDelta({120, 120});

    // The merge panel: dimming, the flying emoji's path and the result.
    GameObject& panel = ui::fill(shaker, "PanalOfmerg");
    auto& dim = ui::block(panel, "dim", eng::Color{0.08f, 0.03f, 0.18f, 0});
    // Even at alpha 0 the dimming takes the touches, so reels and buttons beneath it cannot be
    // used while a merge is playing.
    dim.setRaycastTarget(true);
    dim.gameObject().add<eng::CoverPlayArea>();
    mix.PanalOfmerg = panel;
    // The start points are the centres of the two reels, x -200 and 200 at y -140, so a flying
    // emoji leaves from the snapped slot. They repeat the numbers given to buildReel and must move
    // with them.
    mix.leftEmojiSpownPoint = &ui::rect(panel, "leftEmojiSpownPoint", {-200, -140}, {10, 10});
    mix.RightEmojiSpownPoint = &ui::rect(panel, "RightEmojiSpownPoint", {200, -140}, {10, 10});
    GameObject& d1 = ui::rect(panel, "leftEmojiDestination_1", {-300, 120}, {10, 10});
    // A destination stands for a size as well as a place: its scale is 1.2 where a new flyer has
    // its plain size.
    d1.transform().setLocalScale(1.2f);
    GameObject& d2 = ui::rect(panel, "RightEmojiDestination_1", {300, 120}, {10, 10});
    d2.transform().setLocalScale(1.2f);
    mix.leftEmojiDestination_1 = d1;
    mix.RightEmojiDestination_1 = d2;
    // One factory serves both sides, as the two flyers differ only in the sprite and path they are
    // given later. The result belongs to the parent passed in.
    auto flyer = [](GameObject& parent) -> game::MoveEmojie& {
        GameObject& o = ui::rect(parent, "flyingEmoji", {0, 0}, {200, 200});
        auto& me = o.add<game::MoveEmojie>();
        me.ImageSp = ui::image(o, "emoji", "", {0, 0}, {200, 200});
        return me;
    };
    mix.leftEmojiPrefab = flyer;
    mix.RightEmojiPrefab = flyer;
    mix.whoopSound = sound(panel, "whoosh", 0.8f);
    panel.setActive(false);
    // The result shows above the dimmed screen.
    areaFrame.setAsLastSibling();

    // Search bar: every emoji of the left reel; a tap jumps the reel there.
    GameObject& searchBar = ui::fill(root, "SearchBar");
    ui::block(searchBar, "dim", eng::Color{0.05f, 0.02f, 0.12f, 0.65f}).gameObject().add<eng::CoverPlayArea>();
    GameObject& card = ui::rect(searchBar, "card", {0, 0}, {1000, 1160});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::text(card, "title", "PICK AN EMOJI", 52, {0, 510}, {800, 90}, pal::white).setOutline(eng::Color{0.17f, 0.1f, 0.35f, 0.55f}, 3);
    const int count = static_cast<int>(cat.emojis().size());
    for (int i = 0; i < count; ++i) {
        // Seven entries to a row, filled from left to right. Entry 9 has column 2 and row 1, which
        // puts it at x -390 + 260 = -130 and y 400 - 128 = 272.
        int col = i % 7, row = i / 7;
        // The name is the position in the catalog. It is the one thing that links a tapped entry
        // to its emoji, since the listener passes the object and no number.
        GameObject& entry = ui::rect(card, std::to_string(i), {-390 + col * 130.0f, 400 - row * 128.0f}, {118, 118});
        auto& img = entry.add<eng::Image>();
        img.setPreserveAspect(true);
        GameObject& rb = ui::rect(entry, "reward", {40, 40}, {46, 46});
        rb.add<eng::Image>("ui/btn_round_pink").setRaycastTarget(false);
        ui::image(rb, "icon", "ui/icon_video", {0, 1}, {30, 30});
        rb.setActive(false);
        auto& b = entry.add<eng::Button>();
        b.setPressScale(0.9f);
        eng::Ref<GameObject> er(entry);
        b.addListener([leftDemo, er] {
            if (auto* d2 = leftDemo.get())
                if (auto* e = er.get()) d2->FindItemsSearchBar(*e);
        });
        // Added in the order of the names, so FindImages[i] is the picture of entry i. The
        // pictures have no sprite yet; the left demo gets them to fill in.
        left.demo->FindImages.push_back(img);
    }
    eng::Ref<GameObject> sb(searchBar);
    ui::iconButton(card, "closeBtn", "ui/btn_round_pink", "ui/icon_close", {440, 530}, 100, [sb] {
        if (auto* s2 = sb.get()) s2->setActive(false);
    });
    searchBar.setActive(false);

    // Both reels share the bars, merge area and save controls, so whichever of them moves or stops
    // can update the same display.
    for (game::SnappingDemo* d : {left.demo, right.demo}) {
        d->SearchBar = searchBar;
        d->barImage = bar1;
        d->barImage2 = bar2;
        d->activeSp = "emoji/ui/bar_on";
        d->NotActiveSp = "emoji/ui/bar_off";
        d->MergaArea = areaPic;
        d->DefalutSp = "emoji/ui/question";
        d->captureBtn = saveGroup;
        d->saveText = saveLabel;
        d->pullLeverButton = lever;
    }
    left.demo->pullLeverButton = lever;

    // The shared list's additions: reward flags and sounds per emoji number.
    game::ReelScroller* shared = left.list;
    for (game::ReelScroller* l : {left.list, right.list}) {
        l->MergBtn = mergeBtn;
        l->MergRewardIcon = badge;
        l->barImage = bar1;
        l->barImage2 = bar2;
        l->activeSp = "emoji/ui/bar_on";
        l->NotActiveSp = "emoji/ui/bar_off";
        l->MergaArea = areaPic;
        l->MergaArea_SpriteRendered = second;
        l->DefalutSp = "emoji/ui/question";
        l->captureBtn = saveGroup;
        l->saveText = saveLabel;
    }
    GameObject& sounds = ui::rect(root, "emojiSounds", {0, 0}, {1, 1});
    // At least 50 slots, more if the catalog is larger: 40 emoji still give 50, and 60 give 60.
    // Flags and sounds use the same count, so an index valid for one is valid for the other.
    const int soundSlots = std::max(50, count);
    // All flags are cleared first and then set for reward emoji alone. Numbers start at 1 and
    // slots at 0, so emoji 7 sets flag 6; a number beyond the last slot is skipped so as not to
    // write past the end.
    shared->IsReward.assign(static_cast<size_t>(soundSlots), false);
    for (const auto& e : cat.emojis())
        if (e.reward && e.number - 1 < soundSlots) shared->IsReward[static_cast<size_t>(e.number - 1)] = true;
    for (int i = 0; i < soundSlots; ++i) {
        auto& src = sounds.add<eng::AudioSource>();
        // Six clips are repeated across the slots: 0, 6 and 12 all use mumble_0. Every slot still
        // has its own source, so imagesSound can be indexed by slot.
        src.clip = eng::SoundBank::get("mumble_" + std::to_string(i % 6));
        src.volume = 0.5f;
        shared->imagesSound.push_back(src);
    }
    // Both reels are given this one source, so there is a single whoosh to start and stop and not
    // one for each reel.
    auto& scrolling = sound(sounds, "whoosh", 0.35f);
    left.list->scrollingSound = scrolling;
    right.list->scrollingSound = scrolling;

    // White flash of the screenshot.
    auto& flash = ui::block(root, "flashImage", eng::Color{1, 1, 1, 0});
    // The flash covers the whole window, so it must never take touches, not even while it fades.
    flash.setRaycastTarget(false);
    flash.gameObject().add<eng::CoverPlayArea>();
    flash.gameObject().setActive(false);
    mix.flashImage = flash.gameObject();

    // Games row and the wheel.
    NavRow nav = navigationRow(shaker, call(&game::MixEmojieController::ReplayFun),
                               call(&game::MixEmojieController::LoadDrawEmoji),
                               call(&game::MixEmojieController::LoadFindEmoji),
                               call(&game::MixEmojieController::goToGameplayLevel));
    // Index 0 is mix, 1 draw and 2 find, the same order as on the Find screen. The puzzle button
    // is not highlighted and stays out.
    for (GameObject* b : {nav.mix, nav.draw, nav.find}) mix.imageOfBottombtn.push_back(b->get<eng::Image>());
    mix.slectP = "emoji/ui/nav_on";
    mix.UnSelectP = "emoji/ui/nav_off";
    auto& wheel = ui::iconButton(shaker, "spinWheelBtn", "ui/btn_round_purple", "ui/icon_gift", {-80, -180}, 110,
                                 call(&game::MixEmojieController::ShowSpinWheel), ui::kTopRight);
    // Everything that could leave the screen or disturb the reels during a merge. The merge button
    // has to remain the first entry, because the erase below removes whatever is at the front.
    for (auto* b : {&mergeBtn, &lever, &search, &wheel, nav.mix->get<eng::Button>(), nav.draw->get<eng::Button>(),
                    nav.find->get<eng::Button>(), nav.puzzle->get<eng::Button>()})
        if (b) mix.hideBtnWhenMerg.push_back(b);
    // The merge button itself is locked by the merge and freed by the next snap.
    mix.hideBtnWhenMerg.erase(mix.hideBtnWhenMerg.begin());
    if (auto* fly = overlayCoinFly()) mix.exampleCoins = fly;

    // The tutorial points at finished parts of the screen, among them both shuffle buttons and the
    // games row, so it can only be put together here, after all of them exist.
    MixTutorialParts parts{&shaker, left.demo->gameObject(), right.demo->gameObject(), *left.viewport, *right.viewport,
                           *left.shuffle, *right.shuffle, mergeBtn.gameObject(), areaFrame, nav};
    buildMixTutorial(parts, mix);
    // Comes last under root, which places the settings above the search bar and the flash.
    buildSettingsPanel(root);
}

}  // namespace content::emoji
