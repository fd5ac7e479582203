/*
 * Builds the overlay canvas that the emoji screens share, plus the base, title ribbon and games
 * row each screen is composed from. A scene calls emojiSceneBase first, which readies the managers
 * and pictures, makes sure the overlay exists and returns the root to build on. buildOverlay
 * creates the counters, prompts, prize wheel and ad badge, and hands them to one
 * DontDestroyCanvasScript, which button presses then reach through checked references. The coin
 * flight is also kept at file scope, so that scenes can fetch it through overlayCoinFly after the
 * base call.
 */
#include "content/emoji/EmojiOverlayBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CoverPlayArea.h"
#include "content/ui/CallOn.h"

#include "content/emoji/EmojiArt.h"
#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/PrizeWheel.h"
#include "game/studio/spinWheel.h"

namespace content::emoji {

namespace {

using eng::GameObject;
namespace pal = content::palette;

// Filled by buildOverlay and read through overlayCoinFly. Being a checked reference, it yields
// null until the overlay has been built, so callers have to test the result.
eng::Ref<eng::RewardFly> gCoinFly;

// Outlines light text only. Red and green must both pass 0.9, and blue is not tested, so white {1,
// 1, 1} and a bright yellow get the outline while {1, 0.3, 0.3} or a dark ink colour stays plain.
eng::Text& label(GameObject& parent, const std::string& name, const std::string& s, int px, eng::Vec2 at,
                 eng::Vec2 size, eng::Color c = pal::white) {
    auto& t = ui::text(parent, name, s, px, at, size, c);
    if (c.r > 0.9f && c.g > 0.9f) t.setOutline(eng::Color{0.17f, 0.1f, 0.35f, 0.55f}, 3);
    return t;
}

// The backdrops dim the whole window, beside the scaled content too; their cards keep the
// canvas's scale, centred on the window.

// A dimmed backdrop with a sliding card; returns the card.
GameObject& slidingPanel(GameObject& root, const std::string& backdropName, const std::string& cardName,
                         game::DontDestroyCanvasScript& o, eng::Ref<GameObject>& backdropRef,
                         eng::Ref<GameObject>& cardRef) {
    auto& dim = ui::block(root, backdropName, eng::Color{0.05f, 0.02f, 0.12f, 0});
    dim.gameObject().add<eng::CoverPlayArea>();
    GameObject& card = ui::rect(dim.gameObject(), cardName, {0, o.yPosUp}, {880, 700});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    backdropRef = dim.gameObject();
    cardRef = card;
    dim.gameObject().setActive(false);
    return card;
}

GameObject& centrePanel(GameObject& root, const std::string& name, eng::Vec2 size) {
    auto& dim = ui::block(root, name, eng::Color{0.05f, 0.02f, 0.12f, 0.6f});
    dim.gameObject().add<eng::CoverPlayArea>();
    GameObject& card = ui::rect(dim.gameObject(), "card", {0, 0}, size);
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    dim.gameObject().setActive(false);
    return card;
}

// Order matters in here: the slide heights come before the sliding panels, and the coin icon
// before the flight that targets it. Objects are handed to the script as they are made, so a new
// panel needs both its objects and its assignment on o.
void buildOverlay(eng::Scene& scene) {
    // 850 is far above the 0 that emojiSceneBase gives a screen's own canvas, which keeps the
    // counters and prompts on top of the screen.
    GameObject& canvasRoot = ui::canvas(scene, "DontDestroyCanvasScript", 850);
    // Laid over the emoji screens, it keeps inside the safe area the way they do.
    canvasRoot.get<eng::Canvas>()->setSafeAreaFit(eng::Canvas::SafeAreaFit::Scale);
    auto& o = canvasRoot.add<game::DontDestroyCanvasScript>();
    // Everything shows only over the emoji scenes.
    GameObject& root = ui::fill(canvasRoot, "view");
    // The visible parts hang under this child and not under the canvas root, so the script can
    // hide them all while its own object stays active.
    o.view = root;
    // Button callbacks capture this reference and not o itself, so a press that comes after the
    // script is gone does nothing.
    eng::Ref<game::DontDestroyCanvasScript> ov(o);
    auto call = ui::caller(ov);
    o.YPos = 0;
    // The height at which slidingPanel parks its cards. With a card 700 high, its lower edge waits
    // at 1500 - 350 = 1150, above the 960 that is half of a 1920 high layout.
    o.yPosUp = 1500;

    // Coin counter, top left.
    GameObject& box = ui::rect(root, "coinBox", {170, -36}, {290, 96}, ui::kTopLeft);
    box.add<eng::Image>("ui/cash_box").setType(eng::Image::Type::Sliced);
    auto& coinIcon = ui::image(box, "coinIcon", "ui/coin", {50, 0}, {84, 84}, ui::kLeft);
    auto& coins = ui::text(box, "totalCoinsText", "0", 46, {-28, 2}, {170, 80}, pal::white, true,
                           eng::Text::Align::MiddleRight, ui::kRight);
    coins.setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    o.totalCoinsText = coins;
    auto& coinBoxBtn = box.add<eng::Button>();
    // The whole counter box is the button, so a tap on the coin or the number opens the dialog
    // built further down as cointBoxDialog.
    coinBoxBtn.addListener(call(&game::DontDestroyCanvasScript::enableCoinBoxDialog));

    // The copy of the puzzle hub's emoji to open, beside the coins.
    GameObject& widget = ui::rect(root, "emojiWidget", {480, -36}, {260, 100}, ui::kTopLeft);
    auto& toShow = ui::image(widget, "emojiToShow", game::EmojiCatalog::glyphSprite(1), {44, 0}, {84, 84}, ui::kLeft);
    // The emoji starts faded and the bar below starts at fill 0 with an empty text, so the widget
    // shows no progress until the script writes some.
    toShow.setColor(eng::Color{1, 1, 1, 0.35f});
    auto& barBg = ui::image(widget, "barBg", "ui/loading_bar_bg", {50, 0}, {150, 34});
    // The bar picture is stretched to 150 by 34. Background and fill share the same place and
    // size, and must keep doing so for the fill to line up with its track.
    barBg.setPreserveAspect(false);
    auto& filler = ui::image(widget, "emojiFiller", "ui/loading_bar_fill", {50, 0}, {150, 34});
    filler.setPreserveAspect(false);
    filler.setType(eng::Image::Type::Filled);
    filler.setFillMethod(eng::FillMethod::Horizontal);
    filler.setFillAmount(0);
    auto& progress = label(widget, "emojiProgressText", "", 26, {50, -36}, {180, 34});
    o.emojiToShow = toShow;
    o.emojiFiller = filler;
    o.emojiProgressText = progress;

    // Coin flights start at these rects (merge area, Find Emoji's target).
    o.MergtRect = ui::rect(root, "MergtRect", {0, 420}, {120, 120});
    o.FindMatchRect = ui::rect(root, "FindMatchRect", {0, 500}, {120, 120});
    GameObject& flyObj = ui::fill(root, "coinFly");
    auto& fly = flyObj.add<eng::RewardFly>();
    // The flight ends at the coin icon's own rect, so it follows the counter if that is moved. The
    // pointer stays valid because icon and flight belong to the same overlay.
    fly.addKind("coin", "ui/coin", {72, 72}, &coinIcon.gameObject().rect());
    fly.motion = eng::RewardFly::Motion::Explode;
    gCoinFly = fly;

    // Watch-video prompt (Find Emoji's extra time).
    GameObject& video = slidingPanel(root, "VidePanal", "VideoTopDown", o, o.VidePanal, o.VideoTopDown);
    ui::image(video, "ribbon", "ui/panel_header_ribbon", {0, 300}, {640, 150});
    label(video, "title", "TIME'S UP!", 56, {0, 306}, {560, 100});
    auto& vt = ui::text(video, "body", "Watch a short video for 20 more seconds?", 44, {0, 90}, {720, 200}, pal::ink);
    vt.setWrap(true);
    ui::image(video, "icon", "ui/icon_video", {0, -70}, {120, 120});
    ui::button(video, "watchBtn", "ui/btn_green", {0, -200}, {500, 120}, call(&game::DontDestroyCanvasScript::ShowVideo),
               "WATCH");
    ui::button(video, "noThanksBtn", "ui/btn_grey", {0, -310}, {380, 90}, call(&game::DontDestroyCanvasScript::NoVideo),
               "No thanks");

    // No-video notice.
    GameObject& none = slidingPanel(root, "NoVidePanal", "NoVideoTopDown", o, o.NoVidePanal, o.NoVideoTopDown);
    // slidingPanel makes each card 880 by 700; this notice has less to say and shrinks its card
    // afterwards. The children are placed from the card's centre, so their offsets are chosen for
    // the 520 height.
    none.rect().setSizeDelta({820, 520});
    label(none, "title", "NO VIDEO", 56, {0, 180}, {560, 90}, pal::white);
    auto& nt = ui::text(none, "body", "No video is ready right now. Try again later!", 42, {0, 30}, {700, 160}, pal::ink);
    nt.setWrap(true);
    ui::button(none, "okBtn", "ui/btn_green", {0, -160}, {400, 120}, call(&game::DontDestroyCanvasScript::CloseNoVideoPanal),
               "OK");

    // Exit confirmation.
    GameObject& exitCard = centrePanel(root, "ExitPanal", {820, 520});
    label(exitCard, "title", "LEAVE THE GAME?", 52, {0, 150}, {700, 100}, pal::white);
    ui::button(exitCard, "yesBtn", "ui/btn_pink", {-180, -120}, {300, 120}, call(&game::DontDestroyCanvasScript::Eixtt),
               "Quit");
    ui::button(exitCard, "noBtn", "ui/btn_green", {180, -120}, {300, 120}, call(&game::DontDestroyCanvasScript::Eixtofff),
               "Stay");
    // The parent is the full-window backdrop that centrePanel switched off. Storing the card
    // instead would leave the inactive backdrop hiding it.
    o.ExitPanal = exitCard.parent();

    // Prize wheel.
    GameObject& wheelCard = centrePanel(root, "spinWheel", {900, 1200});
    label(wheelCard, "title", "LUCKY WHEEL", 56, {0, 510}, {700, 100}, pal::white);
    GameObject& disc = ui::rect(wheelCard, "disc", {0, 80}, {680, 680});
    disc.add<eng::Image>("emoji/ui/wheel").setRaycastTarget(false);
    auto& prizeWheel = wheelCard.add<game::PrizeWheel>();
    // The prize list of the component decides how many segments there are, so the wheel picture
    // must show the same number. With 8 prizes, seg is 45 degrees.
    const float seg = 360.0f / static_cast<float>(prizeWheel.prizes.size());
    for (size_t i = 0; i < prizeWheel.prizes.size(); ++i) {
        // Segment i sits i segments clockwise from the top.
        float a = (90.0f - seg * (static_cast<float>(i) + 0.5f)) * 3.14159265f / 180.0f;
        auto& t = label(disc, "prize" + std::to_string(i), std::to_string(prizeWheel.prizes[i]), 40,
                        {std::cos(a) * 200, std::sin(a) * 200}, {130, 60});
        // Turns the text by the same clockwise angle, so its top faces the rim. With 8 prizes,
        // label 0 is turned by -22.5 degrees and label 1 by -67.5. The labels are children of the
        // disc and turn with it.
        t.gameObject().transform().setLocalEulerAngles({0, 0, -seg * (static_cast<float>(i) + 0.5f)});
    }
    ui::image(wheelCard, "pointer", "emoji/ui/wheel_pointer", {0, 420}, {90, 110});
    // The result holder: the win badge over the disc's hub and the back control.
    auto& holder = wheelCard.add<game::spinWheel>();
    eng::Ref<game::spinWheel> hold(holder);
    auto& spinBtn = ui::button(wheelCard, "spinBtn", "ui/btn_green", {0, -380}, {440, 120}, [hold, ov] {
        // The badge of an earlier win is cleared before the video is asked for, so the old amount
        // is not left showing over the next spin.
        if (auto* h = hold.get()) h->hideWin();
        if (auto* k = ov.get()) k->ShowSpinWheelRewardedVideo();
    }, "SPIN");
    ui::image(spinBtn.gameObject(), "video", "ui/icon_video", {-160, 0}, {70, 70});
    auto& prizeText = label(wheelCard, "prizeText", "Watch a video to spin!", 38, {0, -480}, {800, 60}, pal::ink);
    eng::Ref<game::PrizeWheel> wheelRef(prizeWheel);
    ui::iconButton(wheelCard, "closeBtn", "ui/btn_round_pink", "ui/icon_close", {400, 540}, 100, [hold, ov, wheelRef] {
        // A spinning wheel keeps its panel open until the prize lands.
        auto* w = wheelRef.get();
        // Only this call depends on the spin; HideSpinWheel below runs either way. A wheel that no
        // longer exists counts as not spinning.
        if (auto* h = hold.get(); h && !(w && w->spinning())) h->BackToSLotMachine();
        if (auto* k = ov.get()) k->HideSpinWheel();
    });
    GameObject& win = ui::rect(wheelCard, "GameWinPanal", {0, 80}, {340, 150});
    win.add<eng::Image>("ui/cash_box").setType(eng::Image::Type::Sliced);
    ui::image(win, "coin", "ui/coin", {-95, 0}, {100, 100});
    auto& earned = label(win, "earnCoinsText", "+0", 64, {45, 2}, {200, 100});
    win.setActive(false);
    holder.GameWinPanal = win;
    holder.earnCoinsText = earned;
    // Lets the result holder ask for the prize at the moment it needs it without knowing the
    // wheel. The answer is 0 when the wheel is gone.
    holder.currentBonusBet = [wheelRef] {
        auto* w = wheelRef.get();
        return w ? w->currentPrize() : 0;
    };
    prizeWheel.disc = disc;
    prizeWheel.spinButton = spinBtn;
    eng::Ref<eng::Text> prizeRef(prizeText);
    // One landing updates two places, the line under the button and the win badge. Each is checked
    // by itself, so losing one does not stop the other.
    prizeWheel.onPrize = [prizeRef, hold](int prize) {
        if (auto* t = prizeRef.get()) t->setText("You won " + std::to_string(prize) + " coins!");
        if (auto* h = hold.get()) h->showWin(prize);
    };
    o.spinWheel = wheelCard.parent();
    o.wheel = prizeWheel;

    // Coin box.
    GameObject& boxCard = centrePanel(root, "cointBoxDialog", {820, 620});
    label(boxCard, "title", "EMOJI COINS", 54, {0, 220}, {700, 90}, pal::white);
    ui::image(boxCard, "coin", "ui/coin", {0, 80}, {130, 130});
    auto& bt = ui::text(boxCard, "body", "Merge emoji, find pairs and solve puzzles to fill your coin box.", 38,
                        {0, -70}, {720, 150}, pal::ink);
    bt.setWrap(true);
    eng::Ref<GameObject> boxRef(boxCard.parent());
    // Closing needs no rule of the script, so the button switches the backdrop off directly.
    ui::button(boxCard, "okBtn", "ui/btn_green", {0, -220}, {360, 110}, [boxRef] {
        if (auto* b = boxRef.get()) b->setActive(false);
    }, "OK");
    o.cointBoxDialog = boxCard.parent();

    // Ad-timer badge: counts down to a timer-paced interstitial (the overlay starts it), in the
    // top right corner under the games' gift and star buttons (and below the puzzle's level bar).
    GameObject& badge = ui::rect(root, "timerAdObject", {-107, -350}, {180, 80}, ui::kTopRight);
    badge.add<eng::Image>("ui/day_label_bg").setType(eng::Image::Type::Sliced);
    ui::image(badge, "videoMark", "ui/icon_video", {-42, 0}, {56, 56}).setRaycastTarget(false);
    o.timerAdText = &label(badge, "timerAdText", "5", 40, {30, 0}, {90, 70});
    o.timerAdObject = badge;
    // Hidden last, once its picture, mark and text are in place; the script switches it on for a
    // countdown.
    badge.setActive(false);
}

}  // namespace

void ensureEmojiOverlay(eng::Scene& scene) {
    // The test is on the script's own static instance, not on a flag in this file, so the overlay
    // is built again only if that instance is gone.
    if (!game::DontDestroyCanvasScript::instance) buildOverlay(scene);
}

eng::RewardFly* overlayCoinFly() { return gCoinFly.get(); }

// The steps run in this order for a reason: the overlay and the background both name emoji
// pictures, so installPictures comes before them, and the overlay exists before the caller asks
// for overlayCoinFly.
eng::GameObject& emojiSceneBase(eng::Scene& scene, const std::string& canvasName) {
    ensurePersistentManagers(scene);
    installPictures();
    ensureEmojiOverlay(scene);
    eng::GameObject& root = ui::canvas(scene, canvasName, 0);
    // Each emoji screen is composed as one picture (board, hints and the row of games at
    // the bottom): with a banner up it is scaled into the safe area whole.
    root.get<eng::Canvas>()->setSafeAreaFit(eng::Canvas::SafeAreaFit::Scale);
    // Only the content scales: the backdrop keeps filling the window beside it.
    auto& bg = ui::image(root, "background", "emoji/ui/emoji_bg", {0, 0}, {1080, 1920});
    // The picture has to fill whatever area it is given, so its 1080 by 1920 proportions are
    // allowed to stretch.
    bg.setPreserveAspect(false);
    bg.gameObject().add<eng::CoverPlayArea>();
    return root;
}

void titleRibbon(eng::GameObject& root, const std::string& title) {
    ui::image(root, "titleRibbon", "ui/panel_header_ribbon", {0, -150}, {660, 150}, ui::kTop);
    // label takes no anchor, so the text is anchored to the top afterwards. Both ribbon and title
    // then keep their distance from the top edge when the screen height changes.
    label(root, "title", title, 58, {0, -186}, {560, 90}).gameObject().rect().setAnchors(ui::kTop, ui::kTop);
}

// Each screen passes its own four actions, including what a press on its own entry does. The
// returned pointers belong to the scene and are valid only as long as the bar is.
NavRow navigationRow(eng::GameObject& root, std::function<void()> mix, std::function<void()> draw,
                     std::function<void()> find, std::function<void()> puzzle) {
    NavRow row;
    GameObject& bar = ui::rect(root, "bottomNav", {0, 30}, {1040, 170}, ui::kBottom);
    // The four buttons stand 260 apart and are 240 wide, leaving gaps of 20 and filling the 1040
    // bar. The whole button object is returned, so callers can add components such as a
    // CanvasGroup to it.
    auto make = [&](const char* name, const char* caption, float x, std::function<void()> fn) {
        auto& b = ui::button(bar, name, "emoji/ui/nav_off", {x, 0}, {240, 130}, std::move(fn));
        b.gameObject().get<eng::Image>()->setType(eng::Image::Type::Simple);
        label(b.gameObject(), "caption", caption, 38, {0, 0}, {220, 60});
        return &b.gameObject();
    };
    row.mix = make("mixBtn", "MIX", -390, std::move(mix));
    row.draw = make("drawBtn", "DRAW", -130, std::move(draw));
    row.find = make("findBtn", "FIND", 130, std::move(find));
    row.puzzle = make("puzzleBtn", "PUZZLE", 390, std::move(puzzle));
    return row;
}

}  // namespace content::emoji
