// The drawing scene's rewards: the level complete screen (stars, reference and result
// panels, the day's cash, gift bar, multiplier meter, claim box), the first-day gift
// panel, the cash flight into the wallet and the praise burst of a finished path.
//
// Layout of the level complete screen (design px, y up, centre origin):
//   banner y 720 · stars y 455-480 · panels y 130 · cash y -170 · gift bar y -320
//   meter y -450 · claim button y -620 · no thanks y -750 (above the bottom banner's band);
//   the banner and the stars scale down into the room under the wallet while banners are up
#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/GameplaySceneParts.h"
#include "content/ui/CashFlight.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "content/characters/PaintedTattoo.h"
#include "game/core/GameManager.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/core/dontDestroyScript.h"
#include "game/emoji/EmojiTextShowScripts.h"
#include "game/gameplay/GameplayScript.h"
#include "game/studio/MultiplierMeter.h"
#include "game/gameplay/canvasParticles.h"
#include "game/services/StoreServices.h"
#include "game/studio/levelCompleteScreen.h"

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;
using game::levelCompleteScreen;

constexpr int kPraiseOrder = 15;    // between the game interface and the screens

// Puts the sound on a child object of its own, so one parent can hold several. The source is only
// set up here; whoever keeps the returned reference plays it.
eng::AudioSource& sfx(GameObject& parent, const std::string& name, const std::string& clip, float volume = 1) {
    auto& s = parent.addChild(name).add<eng::AudioSource>();
    s.clip = eng::SoundBank::get(clip);
    s.volume = volume;
    return s;
}

// A one-shot burst of sprites flung up and out, falling back with gravity.
eng::ParticleSystem& sparkBurst(GameObject& parent, const std::string& name, const std::string& sprite, int count,
                                float speed, bool playOnShow) {
    GameObject& o = ui::rect(parent, name, {0, 0}, {10, 10});
    auto& ps = o.add<eng::ParticleSystem>();
    auto& s = ps.settings();
    s.sprite = sprite;
    // True lets the burst start with its object, which suits bursts placed under a parent that is
    // inactive at first. False leaves the start to the holder of the returned system, as the stars
    // need.
    s.playOnAwake = playOnShow;
    s.loop = false;
    s.duration = 0.4f;
    // With no steady rate and no looping, the single burst at time 0 is the whole effect: one play
    // gives exactly `count` sprites.
    s.rateOverTime = 0;
    s.bursts = {{0.0f, count}};
    s.shapeRadius = 20;
    // Speeds spread from 40% of the given value up to all of it, so a speed of 700 gives sprites
    // between 280 and 700.
    s.startSpeed = {speed * 0.4f, speed};
    s.startSize = {22, 46};
    s.startRotation = {0, 360};
    s.rotationSpeed = {-300, 300};
    s.gravity = {0, -900};
    s.drag = 1.2f;
    s.lifetime = {0.7f, 1.2f};
    s.alphaOverLifetime = {1, 0};
    s.sizeOverLifetime = {1, 0.5f};
    return ps;
}

// A labelled button whose action goes to the screen while it is alive.
eng::Button& screenButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                          levelCompleteScreen& screen, void (levelCompleteScreen::*action)(),
                          const std::string& label = {}) {
    // The lambda runs long after this function has returned, so it copies the Ref and the member
    // pointer instead of capturing the screen by reference. A click after the screen is destroyed
    // does nothing.
    eng::Ref<levelCompleteScreen> ref(&screen);
    return ui::button(parent, name, sprite, pos, size, [ref, action] {
        if (auto* s = ref.get()) (s->*action)();
    }, label);
}

eng::Text& label(GameObject& parent, const std::string& name, const std::string& str, int px, Vec2 pos, Vec2 size,
                 eng::Color colour = palette::white) {
    auto& t = ui::text(parent, name, str, px, pos, size, colour);
    // Light text gets a dark rim. Blue is left out of the test so that a yellow such as (1, 1, 0)
    // counts as light just as white does.
    if (colour.r > 0.9f && colour.g > 0.9f) t.setOutline(palette::ink, 4);
    return t;
}

// Keeps a picture of any pixel size inside its holder's rect by scaling the picture.
class FitInside : public eng::Component {
public:
    eng::Ref<eng::Image> picture;
    // Fits again each frame, after the updates, so a picture swapped in or resized while the
    // screen is up is handled without anyone telling this component.
    void lateUpdate() override {
        eng::Image* img = picture.get();
        eng::RectTransform* box = gameObject().rectTransform();
        if (!img || !box || !img->gameObject().rectTransform()) return;
        Vec2 size = img->gameObject().rect().sizeDelta();
        Vec2 room = box->sizeDelta();
        // An empty size would make the divisions below meaningless, so the last scale is kept
        // until the picture has a real size.
        if (size.x <= 0 || size.y <= 0) return;
        // The tighter side decides, and the cap of 1 keeps small pictures from being enlarged. A
        // 600x400 picture in a 300x300 holder gives min(0.5, 0.75) = 0.5 and shows at 300x200.
        float k = std::min(1.0f, std::min(room.x / size.x, room.y / size.y));
        // Only the scale changes. Writing the result into sizeDelta would alter the very value the
        // next frame measures.
        img->transform().setLocalScale(k);
    }
};

// ---- the main panel ------------------------------------------------------------------------

void buildStars(GameObject& root, levelCompleteScreen& screen) {
    GameObject& row = ui::rect(root, "stars", {0, 460}, {700, 240});
    // A slow glow behind the stars.
    auto& glow = ui::image(row, "glow", "gameplay/sparkle", {0, 10}, {560, 560});
    glow.setColor({1, 0.93f, 0.6f, 0.55f});
    // Linear easing keeps the speed even, so the join between one full turn and the next does not
    // show.
    eng::tween::rotateLocal(glow.transform(), {0, 0, -360}, 9).setEase(eng::Ease::Linear).setLoops(-1);
    const Vec2 at[3] = {{-205, -10}, {0, 22}, {205, -10}};
    const float size[3] = {170, 215, 170};
    const char* clips[3] = {"pop", "sparkle", "pop"};
    for (int k = 0; k < 3; ++k) {
        // The empty star sits at the same place and size as the lit one, so it is what the player
        // sees while the lit star is still at scale zero.
        ui::image(row, "slot_" + std::to_string(k), "ui/star_off", at[k], {size[k], size[k]});
        auto& star = ui::image(row, "star_" + std::to_string(k), "ui/star_on", at[k], {size[k], size[k]});
        GameObject& s = star.gameObject();
        s.transform().setLocalScale(0.0f);
        // Once all three are in, each star sways gently.
        auto& anim = s.add<eng::Animator>();
        // Starts the sway at 0, 0.15 and 0.3 s from left to right, so the stars do not move in
        // step.
        float phase = 0.15f * static_cast<float>(k);
        // The angle is set to -5 first so the swing runs between -5 and 5 degrees. An even number
        // of legs brings it back to -5, and without a delay four legs of 0.6 s fill the 2.4 s
        // state.
        anim.addState("shine", 2.4f, [phase](eng::Animator& a) {
            a.transform().setLocalEulerAngles({0, 0, -5});
            a.track(eng::tween::rotateLocal(a.transform(), {0, 0, 5}, 0.6f)
                        .setEase(eng::Ease::InOutSine)
                        .setDelay(phase)
                        .setLoops(4, eng::LoopType::Yoyo));
        }, {}, true);
        // Left off here; the sway begins when the screen's code enables the animator.
        anim.setEnabled(false);
        // The middle star throws sparkles; the outer ones use k + 2, which gives confetti_2 on the
        // left and confetti_4 on the right.
        auto& fx = sparkBurst(s, "burst", k == 1 ? "gameplay/sparkle" : "gameplay/confetti_" + std::to_string(k + 2), 18,
                              700, false);
        fx.gameObject().setActive(false);
        // The lists are parallel: one pass adds one entry to each, so index k means the same star
        // in all of them, counted from the left. stars and stars_new hold the same objects.
        screen.stars_new.push_back(&s);
        screen.stars_par.push_back(&fx);
        screen.stars_sound.push_back(&sfx(s, "sound", clips[k], 0.8f));
        screen.stars.push_back(&s);
    }
    // Reuses the first star's "pop" source. This has to follow the loop, since front() on an empty
    // list is undefined.
    screen.starPlaceSound = screen.stars_sound.front();
}

GameObject& buildPanel(GameObject& root, const std::string& name, const std::string& title) {
    GameObject& p = ui::rect(root, name, {0, 130}, {360, 440});
    p.add<eng::Image>("gameplay/lc_panel").setType(eng::Image::Type::Sliced);
    p.get<eng::Image>()->setRaycastTarget(false);
    label(p, "title", title, 40, {0, 150}, {270, 50}, palette::purple);
    return p;
}

// The "yours" card: when the screen first shows, the tattoo is drawn from its level file
// in the colours just painted (they are saved by then), in place of the badge.
class PaintedTattooCard : public eng::Component {
public:
    eng::Ref<GameObject> badge;
    void onEnable() override {
        if (built_) return;
        built_ = true;
        std::optional<game::PlayedLevel> played = game::PlayedLevel::lastPlaced();
        if (!played || played->index < 0) return;
        if (GameObject* art = buildPaintedTattoo(gameObject(), played->folder, played->index, 210)) {
            art->rect().setAnchoredPosition({0, -5});
            if (GameObject* b = badge.get()) b->setActive(false);
        }
    }

private:
    bool built_ = false;
};

void buildPanels(GameObject& root, levelCompleteScreen& screen) {
    GameObject& todo = buildPanel(root, "toDoPanel", "REFERENCE");
    // The picture takes the level's art at its own pixel size; its holder fits it in.
    GameObject& holder = ui::rect(todo, "pictureHolder", {0, -15}, {240, 240});
    auto& picture = ui::image(holder, "toDoImage", "logo/studio_logo", {0, 0}, {240, 240});
    picture.setPreserveAspect(true);
    holder.add<FitInside>().picture = &picture;
    GameObject& done = buildPanel(root, "haveDonePanel", "YOURS");
    auto& badge = ui::image(done, "tick", "ui/star_on", {0, -20}, {150, 150});
    done.add<PaintedTattooCard>().badge = &badge.gameObject();
    label(done, "caption", "Great job!", 40, {0, -158}, {280, 50}, palette::pink);
    screen.toDoPanel = &todo;
    screen.haveDonePanel = &done;
    screen.toDoImage = &picture;
}

void buildRewardRow(GameObject& root, levelCompleteScreen& screen, GameObject*& centre) {
    GameObject& row = ui::rect(root, "rewardRow", {0, -170}, {420, 110});
    ui::image(row, "cash", "ui/cash", {-95, 0}, {126, 90});
    label(row, "amount", "+" + std::to_string(levelCompleteScreen::kLevelReward), 72, {70, 0}, {240, 100}, palette::yellow)
        .setOutline(palette::ink, 5);
    centre = &row;

    // Low enough that its gift stays clear of the big banner the screen shows in the middle.
    GameObject& gift = ui::rect(root, "giftBar", {-40, -320}, {600, 64});
    ui::sliced(gift, "track", "gameplay/progress_bar_bg", {0, 0}, {600, 64});
    auto& fill = ui::sliced(gift, "fill", "gameplay/progress_bar_fill", {0, 0}, {600, 64});
    fill.setType(eng::Image::Type::Filled);
    fill.setFillMethod(eng::FillMethod::Horizontal);
    fill.setFillOrigin(0);
    fill.setFillAmount(0);
    auto& percent = label(gift, "percent", "0%", 40, {0, 2}, {300, 60});
    // The gift at the end of the bar opens the claim box.
    auto& giftBtn = screenButton(gift, "giftIcon", "gameplay/gift_box", {350, 6}, {130, 130}, screen,
                                 &levelCompleteScreen::showClaimScreen);
    giftBtn.gameObject().get<eng::Image>()->setType(eng::Image::Type::Simple);
    screen.giftBar = &fill;
    screen.giftBarPercenage = &percent;
}

void buildMeter(GameObject& root, levelCompleteScreen& screen) {
    GameObject& meter = ui::rect(root, "multiplierMeter", {0, -450}, {900, 140});
    auto& group = meter.add<eng::CanvasGroup>();
    group.setAlpha(0);
    group.setInteractable(false);
    auto& anim = meter.add<eng::Animator>();
    auto& m = meter.add<game::MultiplierMeter>();

    GameObject& bar = ui::image(meter, "bar", "gameplay/multiplier_bar", {0, 0}, {900, 140}).gameObject();
    m.zones = {{16, 186}, {186, 356}, {356, 544}, {544, 714}, {714, 884}};
    const int factor[5] = {2, 3, 5, 3, 2};
    for (size_t i = 0; i < m.zones.size(); ++i) {
        float mid = (m.zones[i].from + m.zones[i].to) * 0.5f - 450;
        auto& glow = ui::image(bar, "zoneGlow_" + std::to_string(i), "ui/white", {mid, 4},
                               {m.zones[i].to - m.zones[i].from - 8, 96});
        glow.setColor({1, 1, 1, 0.35f});
        glow.gameObject().setActive(false);
        m.zoneGlow.push_back(&glow.gameObject());
        label(bar, "zone_" + std::to_string(i), "x" + std::to_string(factor[i]), 46, {mid, 4}, {150, 80});
    }
    auto& needle = ui::image(bar, "needle", "gameplay/multiplier_needle", {0, 4}, {64, 190});
    needle.gameObject().rect().setPivot({0.5f, 0.37f});
    m.needle = &needle.gameObject();

    // Take the lit amount: a rewarded video pays it on top of the day's cash.
    auto& claim = screenButton(meter, "claimMultiplied", "ui/btn_yellow", {0, -170}, {620, 150}, screen,
                               &levelCompleteScreen::rewardedVideoForDoublePoints);
    ui::pulseWhilePressable(claim.gameObject());
    ui::image(claim.gameObject(), "video", "ui/icon_video", {-215, 8}, {96, 96});
    ui::image(claim.gameObject(), "cash", "ui/cash", {195, 8}, {112, 80});
    std::vector<int> amounts;
    for (size_t i = 0; i < m.zones.size(); ++i) {
        amounts.push_back(levelCompleteScreen::kLevelReward * factor[i]);
        auto& t = label(claim.gameObject(), "points_" + std::to_string(i), "", 64, {-10, 8}, {280, 110});
        m.pointsText.push_back(&t);
        screen.pointsText.push_back(&t);
    }
    m.setPoints(std::move(amounts));
    m.placeAt(m.zones.front().from);
    m.addSwing(anim);

    auto& no = screenButton(meter, "noThanksBtn", "ui/btn_purple", {0, -300}, {400, 110}, screen,
                            &levelCompleteScreen::claim_no_thanksFun, "No thanks");
    no.transform().setLocalScale(0.0f);
    screen.noThanksBtn = &no.gameObject();
    screen.meterAnim = &anim;
}

// ---- the claim box -------------------------------------------------------------------------

void buildClaimScreen(GameObject& root, levelCompleteScreen& screen) {
    GameObject& claim = ui::fill(root, "claimScreen");
    auto& group = claim.add<eng::CanvasGroup>();
    group.setAlpha(0);
    claim.setActive(false);
    ui::block(claim, "dim", {0.08f, 0.04f, 0.16f, 0.8f});
    label(claim, "title", "Mystery box!", 84, {0, 560}, {900, 130});
    auto& items = ui::image(claim, "dummyBox_items", "gameplay/sparkle", {0, 120}, {620, 620});
    items.setColor({1, 0.9f, 0.5f, 0.7f});
    eng::tween::rotateLocal(items.transform(), {0, 0, 360}, 6).setEase(eng::Ease::Linear).setLoops(-1);
    auto& box = ui::image(claim, "dummyBox", "gameplay/claim_box", {0, 120}, {340, 340});
    auto& wobble = box.gameObject().add<eng::Animator>();
    wobble.addState("idle", 1.2f, [](eng::Animator& a) {
        a.transform().setLocalEulerAngles({0, 0, -4});
        a.track(eng::tween::rotateLocal(a.transform(), {0, 0, 4}, 0.3f).setEase(eng::Ease::InOutSine).setLoops(4, eng::LoopType::Yoyo));
    }, {}, true);
    GameObject& opened = ui::rect(claim, "boxToOpen", {0, 120}, {400, 400});
    ui::image(opened, "gift", "gameplay/gift_box", {0, 0}, {320, 320});
    sparkBurst(opened, "confetti", "gameplay/confetti_1", 40, 1100, true);
    opened.setActive(false);

    auto& claimBtn = screenButton(claim, "claimBtn", "ui/btn_yellow", {0, -260}, {560, 150}, screen,
                                  &levelCompleteScreen::rewardedVideoForClaimReward, "Open");
    ui::pulseWhilePressable(claimBtn.gameObject());
    ui::image(claimBtn.gameObject(), "video", "ui/icon_video", {-200, 8}, {90, 90});
    auto& front = ui::image(claim, "claimBtn_front", "gameplay/sparkle", {230, -200}, {120, 120});
    auto& noFront = label(claim, "noThanks_front", "Free gifts inside!", 44, {0, -370}, {800, 70});
    auto& again = ui::iconButton(claim, "restartBtn", "ui/btn_round_pink", "ui/icon_replay", {-380, 800}, 120, {});
    {
        eng::Ref<levelCompleteScreen> ref(&screen);
        again.addListener([ref] {
            if (auto* s = ref.get()) s->noThanksCliam_fun();
        });
    }
    auto& noClaim = screenButton(claim, "noThanks_claim", "ui/btn_purple", {0, -500}, {400, 110}, screen,
                                 &levelCompleteScreen::noThanksCliam_fun, "No thanks");
    auto& next = screenButton(claim, "nextBtn_claim", "gameplay/btn_next", {0, -420}, {420, 150}, screen,
                              &levelCompleteScreen::claim_nextBtnFun, "Next");
    next.gameObject().setActive(false);

    screen.claimScreen = &group;
    screen.dummyBox = &box.gameObject();
    screen.dummyBox_items = &items.gameObject();
    screen.boxToOpen = &opened;
    screen.claimBtn = &claimBtn.gameObject();
    screen.claimBtn_front = &front.gameObject();
    screen.noThanks_front = &noFront.gameObject();
    screen.restartBtn = &again.gameObject();
    screen.noThanks_claim = &noClaim.gameObject();
    screen.nextBtn_claim = &next.gameObject();
}

// ---- the first-day gift panel --------------------------------------------------------------

// The gift box slides in; OPEN turns it into the open box, which bursts with its sound, and
// Continue shows a moment later (GameplayScript::tapToOpenFun runs that timeline).
void buildFlagsPanel(GameObject& screens, levelCompleteScreen& screen, game::GameplayScript& gameplay) {
    GameObject& panel = ui::fill(screens, "flagsSegmnetPanel");
    panel.setActive(false);
    ui::block(panel, "dim", {0.08f, 0.04f, 0.16f, 0.75f});
    GameObject& card = ui::rect(panel, "card", {0, 40}, {900, 1100});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    card.get<eng::Image>()->setRaycastTarget(false);
    label(card, "title", "A gift for you!", 70, {0, 462}, {800, 110});
    label(card, "text", "Flag tattoos are now open in your studio.", 46, {0, -230}, {760, 140}, palette::ink)
        .setWrap(true);
    auto& glow = ui::image(card, "glow", "gameplay/sparkle", {0, 90}, {560, 560});
    glow.setColor({1, 0.9f, 0.55f, 0.8f});
    eng::tween::rotateLocal(glow.transform(), {0, 0, 360}, 8).setEase(eng::Ease::Linear).setLoops(-1);
    // The box waits off to the right and slides in when the panel opens.
    auto& box = ui::image(card, "giftBox", "gameplay/gift_box", {1200, 90}, {340, 340});
    // The open box: a brighter glow behind it, a pop as it appears, a burst of confetti.
    GameObject& chest = ui::rect(card, "chestBox", {0, 90}, {420, 420});
    auto& rays = ui::image(chest, "rays", "gameplay/sparkle", {0, 0}, {720, 720});
    rays.setColor({1, 0.95f, 0.6f, 1});
    eng::tween::rotateLocal(rays.transform(), {0, 0, -360}, 5).setEase(eng::Ease::Linear).setLoops(-1);
    ui::image(chest, "gift", "gameplay/gift_box", {0, 0}, {400, 400});
    sparkBurst(chest, "confetti", "gameplay/confetti_2", 36, 1000, true);
    auto& pop = chest.add<eng::Animator>();
    pop.addState("pop", 0.5f, [](eng::Animator& a) {
        a.transform().setLocalScale(0.6f);
        a.track(eng::tween::scale(a.transform(), 1.0f, 0.45f).setEase(eng::Ease::OutBack));
    });
    pop.setDefaultState("pop");
    chest.setActive(false);
    auto& sound = sfx(card, "giftOpenSound", "celebration");

    eng::Ref<game::GameplayScript> g(&gameplay);
    auto& open = ui::button(card, "tapToOpenBtn", "ui/btn_yellow", {0, -420}, {520, 150}, [g] {
        if (auto* s = g.get()) s->tapToOpenFun();
    }, "Open");
    ui::pulseWhilePressable(open.gameObject());
    auto& next = screenButton(card, "tapToContinue", "gameplay/btn_next", {0, -420}, {520, 150}, screen,
                              &levelCompleteScreen::tapToContinueFun, "Continue");
    next.gameObject().setActive(false);

    screen.flagsSegmnetPanel = &panel;
    screen.giftBox = &box.gameObject();
    gameplay.giftBoxObj = &box.gameObject();
    gameplay.chestBox = &chest;
    gameplay.giftOpenSound = &sound;
    gameplay.tapToOpenBtn = &open.gameObject();
    gameplay.tapToContinueBtn = &next.gameObject();
}

// ---- the cash flight and the praise --------------------------------------------------------

void buildPraise(GameplaySceneContext& ctx) {
    GameObject& root = ui::canvas(ctx.scene, "EmojiTextShowScripts", kPraiseOrder);
    auto& praise = root.add<game::EmojiTextShowScripts>();
    praise.GameplayScriptOBJ = &ctx.gameplay;
    const char* bursts[3][2] = {{"gameplay/sparkle", "gameplay/confetti_1"},
                                {"gameplay/confetti_4", "gameplay/glitter"},
                                {"gameplay/confetti_2", "gameplay/sparkle"}};
    for (int i = 0; i < 3; ++i) {
        GameObject& fx = ui::rect(root, "ParticelEmoji_" + std::to_string(i), {0, 0}, {10, 10});
        sparkBurst(fx, "a", bursts[i][0], 16, 650, true);
        sparkBurst(fx, "b", bursts[i][1], 12, 450, true);
        fx.setActive(false);
        praise.ParticelEmoji.push_back(&fx);
    }
    // Under the top bar, moving down with it when a banner holds the top edge.
    GameObject& word = ui::rect(root, "praise", {0, -400}, {500, 300}, ui::kTop);
    auto& picture = word.add<eng::Image>("gameplay/praise_burst");
    picture.setRaycastTarget(false);
    auto& text = ui::text(word, "word", "Great!", 86, {0, 6}, {460, 140}, palette::white);
    text.setOutline(palette::pink, 6);
    word.setActive(false);
    praise.rectTransform = &word;
    praise.ImageSp = &picture;
    praise.Sp = {"gameplay/praise_burst"};
    praise.praiseWord = &text;
    praise.words = {"Great!", "Awesome!", "Perfect!", "Nice!", "Super!", "Wow!"};
    praise.hideAfter = 0.9f;
    // The step sound is the drawing controller's praise sound, played by both.
    praise.stepDoneSound = ctx.gameplay.stepDoneSound_praise;
    eng::Ref<game::EmojiTextShowScripts> ref(&praise);
    ctx.gameplay.hooks.playPraise = [ref](eng::Vec3 at) {
        if (auto* p = ref.get()) p->PlayParticleEffectAt(at);
    };
}

}  // namespace

// Beside the cards: the way to the emoji games and a photo of the tattoo (the bottom of the
// screen belongs to the meter's buttons).
void buildGameLinks(GameObject& root, GameplaySceneContext& ctx) {
    game::GameplayScript& g = ctx.gameplay;
    eng::Ref<game::GameplayScript> gp(g);
    GameObject& row = ui::fill(root, "gameLinks");
    auto link = [&](const char* name, const char* round, const char* icon, eng::Vec2 at, const char* caption,
                    std::function<void()> fn) -> eng::Button& {
        auto& b = ui::iconButton(row, name, round, icon, at, 112, std::move(fn));
        label(b.gameObject(), "caption", caption, 32, {0, -80}, {220, 46});
        return b;
    };
    auto& mix = link("mixBtn", "ui/btn_round_pink", "logo/Smiley", {-440, 300}, "MIX",
                     [gp] { if (gp) gp->LoadEmojiMix(); });
    auto& shot = link("screenShotBtn", "ui/btn_round_green", "ui/icon_camera", {440, 300}, "PHOTO",
                      [gp] { if (gp) gp->captureTheScreenshot(); });
    auto& find = link("findBtn", "ui/btn_round_purple", "ui/icon_star_rate", {-440, 110}, "FIND",
                      [gp] { if (gp) gp->LoadFindMatch(); });
    g.mixBtn = &mix.gameObject().add<eng::CanvasGroup>();
    g.findBtn = &find.gameObject().add<eng::CanvasGroup>();
    // The photo button breathes until a picture has been taken.
    auto& pulse = shot.gameObject().add<eng::Animator>();
    eng::Ref<GameObject> shotRef(shot.gameObject());
    pulse.addState("pulse", 1.6f, [shotRef](eng::Animator& a) {
        if (!shotRef) return;
        shotRef->transform().setLocalScale(1.0f);
        a.track(eng::tween::scale(shotRef->transform(), 1.08f, 0.8f).setEase(eng::Ease::InOutSine)
                    .setLoops(2, eng::LoopType::Yoyo));
    }, {}, true);
    g.screenShotBtn = &pulse;
    auto& flash = ui::block(ctx.screens, "flashImage", eng::Color::white());
    flash.setRaycastTarget(false);
    flash.gameObject().setActive(false);
    g.flashImage = &flash.gameObject();
}

namespace {

// The header and the stars stand between the wallet's row at the top edge and the line
// above the cards (y 340 from the screen's centre, which a big banner in the middle leaves
// clear). While banners take bands off the screen that room gets shorter and they are
// scaled down whole into it, so the header keeps clear of the wallet, which keeps to the top
// edge. Returns the rect to lay them out in, with the play area's coordinates.
GameObject& headerSheet(GameObject& root) {
    constexpr float kWalletRow = 124;  // the wallet's 100 and its 24 from the top edge
    constexpr float kCardsTop = 340;
    // From the centre line up to the top edge, less the cards' part and the wallet's row.
    GameObject& room = ui::rect(root, "headerRoom", {0, (kCardsTop - kWalletRow) / 2}, {0, -(kCardsTop + kWalletRow)});
    room.rect().setAnchors({0, 0.5f}, {1, 1});
    const float tall = 960 - kWalletRow - kCardsTop;
    GameObject& sheet = ui::rect(room, "sheet", {0, 0}, {1080, tall});
    sheet.add<eng::ScaleToFit>().designSize = {1080, tall};
    return ui::rect(sheet, "content", {0, -(kCardsTop + tall / 2)}, {1080, 1920});
}

}  // namespace

void buildLevelCompleteScreen(GameplaySceneContext& ctx) {
    GameObject& screens = ctx.screens;
    auto* main = screens.get<eng::CanvasGroup>();
    if (!main) main = &screens.add<eng::CanvasGroup>();

    GameObject& screenRoot = ui::fill(screens, "levelCompleteScreen");
    screenRoot.setActive(false);
    auto& group = screenRoot.add<eng::CanvasGroup>();
    auto& screen = screenRoot.add<levelCompleteScreen>();
    ui::block(screenRoot, "dim", {0.08f, 0.04f, 0.16f, 0.45f});
    GameObject& root = screenRoot;
    GameObject& top = headerSheet(root);

    auto& banner = ui::image(top, "banner", "gameplay/level_complete_banner", {0, 720}, {900, 260});
    auto& title = label(banner.gameObject(), "title", "TATTOO DONE!", 72, {0, 30}, {700, 100});
    title.setWrap(false);
    title.setBestFit(true, 40);
    screen.levelCompleteHeader = &banner.gameObject();

    buildStars(top, screen);
    buildPanels(root, screen);
    GameObject* cashStart = nullptr;
    buildRewardRow(root, screen, cashStart);
    buildMeter(root, screen);
    buildClaimScreen(root, screen);
    buildFlagsPanel(screens, screen, ctx.gameplay);

    // Opening the screen bursts the celebration confetti (the carried-over particles).
    auto& opening = root.add<eng::Animator>();
    opening.addState("open", 0.5f);
    opening.addEvent("open", 0.1f, [] {
        if (auto* cp = game::canvasParticles::instance.get()) cp->showLevelCompleteParticles();
    });
    opening.setDefaultState("open");

    screen.levelCompleteScreen_canvasGroup = &group;
    screen.mainCanvas = main;
    screen.showRateUsPanel = [] {
        if (auto* r = game::rateusPanel::instance.get()) r->showRateUsPanel();
    };
    // The finished drawing: the level carrier when the scene has one, else the rect that
    // holds the placed level (the level canvas itself always covers the screen).
    if (auto* carrier = game::dontDestroyLevelScript::instance.get()) screen.dontDestroyCanvasLevel = &carrier->gameObject();
    else screen.dontDestroyCanvasLevel = &ctx.canvasObject;

    buildGameLinks(root, ctx);
    ui::buildCashFlight(ctx.scene, *cashStart);
    buildPraise(ctx);
    ctx.gameplay.levelCompleteScreen = &root;
}

}  // namespace content
