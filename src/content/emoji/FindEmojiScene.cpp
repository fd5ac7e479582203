// The Find Emoji screen: the target emoji on top, the clock and the score beside it, two
// columns of six emoji, the hint button, the games row, and the leaderboard that closes a
// round.
#include "content/ui/Bursts.h"
#include "content/emoji/EmojiScenes.h"
#include "content/ui/CallOn.h"

#include "content/emoji/EmojiArt.h"
#include "content/emoji/EmojiOverlayBuilder.h"
#include "content/scenes/SpecialLevelPopUp.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/emoji/MixEmojieFindMatchController.h"
#include "game/emoji/startCount.h"
#include "game/settings/HeartBeatAnimationEffect.h"

namespace content::emoji {

namespace {

using eng::GameObject;
namespace pal = content::palette;

// Adds a source and only prepares it; playing is up to the controller. Several sources end up on
// the same object, so the returned reference is the way to tell them apart and must be stored.
eng::AudioSource& sound(GameObject& o, const char* clip, float volume = 1) {
    auto& s = o.add<eng::AudioSource>();
    s.clip = eng::SoundBank::get(clip);
    s.volume = volume;
    return s;
}

// Every text made here gets the outline, whatever its colour, unlike the label helper of the
// overlay.
eng::Text& label(GameObject& parent, const std::string& name, const std::string& s, int px, eng::Vec2 at,
                 eng::Vec2 size, eng::Color c = pal::white) {
    auto& t = ui::text(parent, name, s, px, at, size, c);
    t.setOutline(eng::Color{0.17f, 0.1f, 0.35f, 0.55f}, 3);
    return t;
}

// One answer: 0 highlight, 1 emoji, 2 hint pointer, 3 flash.
GameObject& answerItem(GameObject& column, int i, float y, game::MixEmojieFindMatchController& c, bool left) {
    GameObject& item = ui::rect(column, std::to_string(i), {0, y}, {150, 150});
    auto& hl = item.add<eng::Image>("emoji/ui/cell");
    (void)hl;
    GameObject& highlight = ui::rect(item, "highlight", {0, 0}, {150, 150});
    highlight.add<eng::Image>("emoji/ui/cell").setRaycastTarget(false);
    ui::image(item, "emoji", "", {0, 0}, {118, 118});
    // The hand leans towards the middle of the board on both sides. With the columns at x -230 and
    // 230, it lands at -150 for the left one and 150 for the right one.
    GameObject& hint = ui::rect(item, "hintPointer", {left ? 80.0f : -80.0f, -40}, {100, 100});
    ui::image(hint, "hand", "ui/icon_hand", {0, 0}, {100, 100});
    hint.setActive(false);
    auto& flash = ui::image(item, "flash", "emoji/ui/cell_glow", {0, 0}, {150, 150});
    // The flash lies over the emoji and starts fully transparent, so the emoji is visible until
    // the controller plays it.
    flash.setAlpha(0.0f);
    flash.setColor(eng::Color{1, 1, 1, 0.0f});
    auto& beat = item.add<game::HeartBeatAnimationEffect2>();
    beat.intensity = 1.08f;
    // Created switched off, so an item does not beat until the controller enables it through the
    // heartbeat list.
    beat.setEnabled(false);
    // Items start at scale 0 and stay invisible until the controller scales them up, so an
    // unfilled emoji is never seen on the board.
    item.transform().setLocalScale(0.0f);
    auto& b = item.add<eng::Button>();
    eng::Ref<game::MixEmojieFindMatchController> cr(c);
    eng::Ref<GameObject> ir(item);
    // The item itself is passed on, because both columns use the names 0 to 5 and the name alone
    // would not tell the sides apart. Controller and item are both checked, as either may be gone
    // when the press arrives.
    b.addListener([cr, ir, left] {
        auto* ctl = cr.get();
        auto* it = ir.get();
        if (!ctl || !it) return;
        if (left) ctl->leftBtnClickFun(*it);
        else ctl->RighBtnClickFun(*it);
    });
    (left ? c.leftScrollItem : c.RightScrolltem).emplace_back(item);
    (left ? c.leftScrollItemAnim : c.RightScrolltemAnim).emplace_back(flash);
    (left ? c.leftHeatBeatAnim : c.RightHeatBeatAnim).emplace_back(beat);
    return item;
}

}  // namespace

// Fills one controller with the data, then with each part of the screen as it is built. Parts
// under shaker move with the screen shake; the leaderboard, countdown and panels hang under root
// and stay still. Siblings draw in order of creation, so the order of the blocks below is also the
// layering.
void buildFindEmojiScene(eng::Scene& scene) {
    GameObject& root = emojiSceneBase(scene, "MixEmojieFindMatch");
    const game::EmojiCatalog& cat = catalog();
    GameObject& shaker = ui::fill(root, "shakeRoot");
    auto& c = shaker.add<game::MixEmojieFindMatchController>();
    eng::Ref<game::MixEmojieFindMatchController> cr(c);
    auto call = ui::caller(cr);
    c.shakeTarget = shaker;
    titleRibbon(shaker, "FIND EMOJI");
    for (const auto& row : cat.rows()) c.emojiHolds.push_back(game::EmojiHold{row});
    // Both lists are filled from the same loop, so an index stands for the same emoji on the left
    // and on the right. Adding to one alone would break that.
    for (const auto& e : cat.emojis()) {
        c.LeftEmoji.push_back(game::EmojiCatalog::glyphSprite(e.number));
        c.RightEmojis.push_back(game::EmojiCatalog::glyphSprite(e.number));
    }
    // The clock text below starts as "1:00" to match these 60 seconds, and the overlay's video
    // prompt names the 20 extra ones. Neither text is derived from these values.
    c.TimeToPlay = 60;
    c.TimeExtendOnReward = 20;
    c.Coins = 5;
    c.HintOnWait = 8;

    // Target, clock and score.
    GameObject& areaFrame = ui::rect(shaker, "targetFrame", {0, 470}, {380, 380});
    areaFrame.add<eng::Image>("emoji/ui/merge_circle").setRaycastTarget(false);
    auto& target = ui::image(areaFrame, "MergArea", "", {0, 0}, {270, 270});
    // The target starts invisible at scale 0, and without a sprite, until the controller picks one
    // and grows it.
    target.gameObject().transform().setLocalScale(0.0f);
    c.MergArea = target.gameObject();
    c.MergAreaPicImage = target;
    GameObject& clock = ui::rect(shaker, "clock", {-380, 470}, {220, 110});
    clock.add<eng::Image>("ui/day_label_bg").setType(eng::Image::Type::Sliced);
    auto& timer = label(clock, "Timer", "1:00", 52, {0, 0}, {200, 90});
    c.Timer = timer;
    auto& warn = clock.add<eng::Animator>();
    eng::Ref<GameObject> clockRef(clock);
    warn.addState("warn", 0.5f, [clockRef](eng::Animator& a) {
        if (!clockRef) return;
        // Two yoyo loops of 0.25 seconds fill the 0.5 second state exactly: the clock grows to
        // 1.15 and is back at its own size when the state ends. A longer tween would be cut off
        // while the clock is still enlarged.
        a.track(eng::tween::scale(clockRef->transform(), 1.15f, 0.25f).setLoops(2, eng::LoopType::Yoyo));
    }, "warn", true);
    warn.setDefaultState("warn");
    // Enabled by the controller through AnimTimeAnim; left on, the clock would pulse from the
    // first second.
    warn.setEnabled(false);
    c.AnimTimeAnim = warn;
    GameObject& scoreBox = ui::rect(shaker, "scoreBox", {380, 470}, {220, 110});
    scoreBox.add<eng::Image>("ui/day_label_bg").setType(eng::Image::Type::Sliced);
    c.scoreText = &label(scoreBox, "scoreText", "0", 52, {0, 0}, {200, 90});
    // Placed on shaker and not inside scoreBox, so the punch of the box does not distort it. At y
    // 580 it appears 110 above the box's centre.
    auto& scorePop = label(shaker, "scorePop", "+10", 60, {380, 580}, {200, 90}, pal::yellow);
    scorePop.gameObject().setActive(false);
    c.scoreTextAnim = scorePop.gameObject();
    auto& scoreAnim = scoreBox.add<eng::Animator>();
    eng::Ref<GameObject> sb(scoreBox);
    scoreAnim.addState("Sc", 0.3f, [sb](eng::Animator& a) {
        // The punch lasts as long as the state, 0.3 seconds, so it can finish and return the box
        // to its normal scale.
        if (sb) a.track(eng::tween::punchScale(sb->transform(), {0.25f, 0.25f, 0}, 0.3f));
    });
    c.ScoreAnim = scoreAnim;

    // The board: two columns and the plus between them.
    GameObject& board = ui::fill(shaker, "board");
    c.backgroudArea = board;
    GameObject& leftCol = ui::rect(board, "leftColumn", {-230, -170}, {170, 960});
    GameObject& rightCol = ui::rect(board, "rightColumn", {230, -170}, {170, 960});
    for (int i = 0; i < 6; ++i) {
        // Rows are 160 apart and centred on the column: 400, 240, 80, -80, -240, -400. Items are
        // 150 high, which leaves 10 between them, and six rows use up the column's 960.
        float y = 400 - i * 160.0f;
        // Left and right are added in the same pass, so entry i of both sides lies in the same
        // row.
        answerItem(leftCol, i, y, c, true);
        answerItem(rightCol, i, y, c, false);
    }
    auto& plus = label(board, "PlusSign", "+", 130, {0, -170}, {160, 160});
    // Hidden at scale 0 like the answers, so it can appear together with them.
    plus.gameObject().transform().setLocalScale(0.0f);
    c.PlusSign = plus.gameObject();
    auto& eq = label(shaker, "CrossOnShape", "=", 90, {0, 250}, {160, 120});
    c.CrossOnShape = eq.gameObject();
    // The right-answer effect and its burst.
    GameObject& fx = ui::rect(board, "answerFx", {0, 470}, {10, 10});
    GameObject& fxAnim = ui::rect(fx, "anim", {0, 0}, {10, 10});
    auto& anim = fxAnim.add<eng::Animator>();
    anim.setEnabled(false);
    c.Anim = anim;
    for (int k = 0; k < 2; ++k) {
        auto& ps = ui::burst(fx, "burst" + std::to_string(k), {k == 0 ? -180.0f : 180.0f, -640},
                             {.sprite = k == 0 ? "ui/star_on" : "ui/coin", .count = 18, .radius = 40,
                              .speed = {300, 700}, .size = {24, 48}, .gravity = -800, .lifetime = {0.6f, 1.0f}});
        c.particleSystems.emplace_back(ps);
    }
    auto& wrong = ui::image(shaker, "incorrectAnswer", "ui/icon_close", {0, -170}, {300, 300});
    wrong.setColor(pal::red);
    wrong.gameObject().setActive(false);
    c.incorrectAnswer = wrong.gameObject();

    // Tutorial overlay over the board; the two right items are lifted above it.
    GameObject& tuto = ui::fill(board, "tutorialOverlay");
    tuto.add<eng::Image>().setColor(eng::Color{0.06f, 0.02f, 0.16f, 0.7f});
    auto& tutoGroup = tuto.add<eng::CanvasGroup>();
    tutoGroup.setAlpha(0);
    auto& tt = label(tuto, "text", "Tap the two emoji that make the one on top!", 40, {0, -700}, {700, 100});
    tt.setWrap(true);
    tuto.setActive(false);
    c.myTutoCanvasGroup = tutoGroup;
    // The effect was created before the tutorial overlay and would be dimmed by it; moving it to
    // the end of the board keeps the bursts on top.
    fx.setAsLastSibling();

    // Sounds.
    c.correctSound = sound(shaker, "celebration", 0.6f);
    c.wrongSound = sound(shaker, "razor", 0.5f);
    c.tapSound = sound(shaker, "pop", 0.7f);
    c.tickSound = sound(clock, "click", 0.8f);
    c.endSound = sound(clock, "whoosh");

    // Hint.
    auto& hint = ui::iconButton(shaker, "HintBtn", "ui/btn_round_green", "ui/icon_star_rate", {440, -650}, 120,
                                call(&game::MixEmojieFindMatchController::HintBtnClick));
    // The hint starts locked, and its attracting animation is off as well. The controller receives
    // button, animator and image separately, to change each at the right moment.
    hint.setInteractable(false);
    ui::image(hint.gameObject(), "video", "ui/icon_video", {40, 40}, {56, 56});
    auto& hintAnim = hint.gameObject().add<eng::Animator>();
    eng::Ref<GameObject> hr(hint.gameObject());
    hintAnim.addState("attract", 1.2f, [hr](eng::Animator& a) {
        // The punch takes 0.5 of the state's 1.2 seconds, leaving a rest of 0.7 before the state
        // is over.
        if (hr) a.track(eng::tween::punchScale(hr->transform(), {0.2f, 0.2f, 0}, 0.5f));
    }, "attract", true);
    hintAnim.setDefaultState("attract");
    hintAnim.setEnabled(false);
    c.HintBtn = hint;
    c.HintAnim = hintAnim;
    c.HintImages = hint.gameObject().get<eng::Image>();
    c.HintSpOn = "ui/btn_round_pink";

    // Games row.
    NavRow nav = navigationRow(shaker, call(&game::MixEmojieFindMatchController::LoadEmojiMix),
                               call(&game::MixEmojieFindMatchController::LoadDrawEmoji),
                               call(&game::MixEmojieFindMatchController::ReplayFun), [] {
                                   eng::Engine::get().scenes().loadScene(game::scenes::PuzzleEmoji);
                               });
    // The order is fixed as 0 mix, 1 draw, 2 find, for the controller's highlight. The puzzle
    // button is left out, so it is not part of the highlighted set.
    for (GameObject* b : {nav.mix, nav.draw, nav.find}) c.imageOfBottombtn.push_back(b->get<eng::Image>());
    c.slectP = "emoji/ui/nav_on";
    c.UnSelectP = "emoji/ui/nav_off";
    c.mixBtn = &nav.mix->add<eng::CanvasGroup>();
    c.drawBtn = &nav.draw->add<eng::CanvasGroup>();
    c.findBtn = &nav.find->add<eng::CanvasGroup>();
    ui::iconButton(shaker, "spinWheelBtn", "ui/btn_round_purple", "ui/icon_gift", {-80, -180}, 110,
                   call(&game::MixEmojieFindMatchController::ShowSpinWheel), ui::kTopRight);
    // Without an overlay there is no flight, and exampleCoins is then left as it was.
    if (auto* fly = overlayCoinFly()) c.exampleCoins = fly;

    // Leaderboard.
    GameObject& board2 = ui::fill(root, "leaderboard");
    ui::block(board2, "dim", eng::Color{0.06f, 0.02f, 0.16f, 0.7f}).gameObject().add<eng::CoverPlayArea>();
    GameObject& card = ui::rect(board2, "card", {0, 60}, {940, 1400});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 640}, {700, 160});
    label(card, "title", "LEADERBOARD", 56, {0, 646}, {600, 100});
    GameObject& content = ui::rect(card, "Content", {0, 60}, {860, 1000});
    c.Content = content;
    c.leaderboard = board2;
    // Called by the controller for each line it wants to show. The returned UserData lives on the
    // row it has just added to the given parent, and its pointers refer to children of that row.
    c.UserDataLeaderboard = [](GameObject& parent) -> game::UserData& {
        // Read before the new row is added, so the first row gets 0. Rows go down by 118: index 0
        // is at y 440 and index 3 at 440 - 354 = 86. Old rows must be removed before the list is
        // filled again, or the new ones continue below them.
        int index = static_cast<int>(parent.childCount());
        GameObject& row = ui::rect(parent, "row", {0, 440 - index * 118.0f}, {1000, 130});
        auto& bg = row.add<eng::Image>("ui/btn_purple");
        bg.setType(eng::Image::Type::Sliced);
        bg.setRaycastTarget(false);
        auto& u = row.add<game::UserData>();
        u.selfImage = bg;
        u.Number = &label(row, "Number", "1", 50, {-420, 0}, {100, 90});
        u.Avator = &ui::image(row, "Avator", "", {-310, 0}, {96, 96});
        u.Username = &label(row, "Username", "", 46, {-20, 0}, {460, 90});
        u.Username->setAlignment(eng::Text::Align::MiddleLeft);
        // Replaces the x of -20 given on creation; with left alignment, the 460 wide field now
        // starts at 30 - 230 = -200, clear of the avatar.
        u.Username->gameObject().rect().setAnchoredPosition({30, 0});
        u.userScore = &label(row, "userScore", "0", 50, {380, 0}, {180, 90});
        return u;
    };
    for (int n : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) c.Avator.push_back(game::EmojiCatalog::glyphSprite(n));
    c.namesOfPlayer = {"Mia", "Leo", "Zoe", "Kai", "Ava", "Noah", "Luna", "Finn", "Ivy", "Omar", "Nora", "Eli"};
    c.highlitedSp = "ui/btn_yellow";
    auto& replay = ui::button(card, "replayBtn", "ui/btn_green", {-290, -620}, {270, 120},
                              call(&game::MixEmojieFindMatchController::ReplayFun), "AGAIN");
    ui::button(card, "boardMixBtn", "ui/btn_pink", {0, -620}, {270, 120},
               call(&game::MixEmojieFindMatchController::LoadEmojiMix), "MIX");
    ui::button(card, "boardPuzzleBtn", "ui/btn_purple", {290, -620}, {270, 120}, [] {
        eng::Engine::get().scenes().loadScene(game::scenes::PuzzleEmoji);
    }, "PUZZLE");
    c.replayBtn = replay;
    // The end-of-round pointer (first-play variant).
    GameObject& endTuto = ui::fill(root, "levelCompleteTuto");
    auto& endGroup = endTuto.add<eng::CanvasGroup>();
    endGroup.setAlpha(0);
    // The group spans the whole screen, so it must let touches through to the buttons beneath the
    // pointer.
    endGroup.setBlocksRaycasts(false);
    // x -390 is the column of the MIX button in the games row, so the hand has to move if that row
    // is rearranged.
    auto& endHand = ui::image(endTuto, "hand", "ui/icon_hand", {-390, -700}, {130, 130});
    endHand.gameObject().setActive(false);
    endTuto.setActive(false);
    c.levelCompleteTuto = endGroup;
    c.levelCompleteTutoHand = endHand.gameObject();
    // Switched off only after its card, factory and buttons are set up. The pointer above is a
    // separate child of root and is not affected.
    board2.setActive(false);

    // The start countdown over the board.
    GameObject& countdown = ui::fill(root, "startCount");
    countdown.add<eng::Image>().setColor(eng::Color{0.06f, 0.02f, 0.16f, 0.45f});
    auto& count = countdown.add<game::startCount>();
    auto& countText = label(countdown, "textStrtcounter", "3", 220, {0, -150}, {700, 300}, pal::yellow);
    count.textStrtcounter = countText;
    // The countdown waits inactive, and its "3" is only the text it is created with. The
    // controller starts it through startCountdown.
    countdown.setActive(false);
    c.startCountdown = countdown;

    // The popups come last, so they lie above the leaderboard and the countdown.
    buildSpecialLevelPopUp(root);
    buildSettingsPanel(root);
}

}  // namespace content::emoji
