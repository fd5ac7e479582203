// The flags button with its scrolling flags panel (an arrow over the list previews the flag
// under it on the customer), and the special panel with two small tattoos and the main one.
#include "content/characters/TattooPictures.h"
#include "content/scenes/HubSceneParts.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/shop/unlockedColorScript.h"
#include "game/studio/flagsTupleData.h"
#include "game/studio/mainMenu_zavrel.h"

namespace content::hub {

namespace {

using eng::Vec2;

constexpr float kFlagCard = 220;
// Distance between card centres, so neighbouring cards of 220 are 30 apart.
constexpr float kFlagSpacing = 250;
constexpr float kViewportWidth = 960;

// Every third flag waits behind a rewarded video.
bool flagIsLockable(int i) { return i % 3 == 2; }

// Button listeners capture this Ref and test get() on each tap instead of holding the HubScene,
// which is only needed while building.
eng::Ref<game::mainMenu_zavrel> menuRef(HubScene& hub) { return eng::Ref<game::mainMenu_zavrel>(&hub.menu); }

// A bottom sheet: anchored at the bottom edge by its top, waiting just below the screen.
eng::GameObject& sheet(eng::GameObject& parent, const char* name, float height, const std::string& title) {
    eng::GameObject& panel = ui::rect(parent, name, {0, 0}, {1040, height}, ui::kBottom);
    panel.rect().setPivot({0.5f, 1});
    // With the pivot on the top edge, y 0 puts the whole sheet under the screen. Raising y to the
    // sheet's height, such as 820 for the flags panel, brings it fully into view.
    panel.rect().setAnchoredPosition({0, 0});
    panel.add<eng::CanvasGroup>();
    panel.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    // Placed from the panel's centre, so the title stays 86 below the top edge for any height: y
    // 324 for a sheet of 820, y 294 for one of 760.
    ui::text(panel, "title", title, 58, {0, height * 0.5f - 86}, {760, 100}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    panel.setActive(false);
    return panel;
}

void videoBadge(eng::GameObject& card, game::unlockedColorScript& lock) {
    eng::GameObject& badge = ui::rect(card, "watchAdImg", {-8, -8}, {90, 90}, ui::kTopRight);
    // The badge ignores raycasts, so a tap on it still reaches the card underneath.
    badge.add<eng::Image>("ui/btn_round_pink").setRaycastTarget(false);
    ui::image(badge, "icon", "ui/icon_video", {0, 4}, {58, 58});
    lock.isNotColor = true;
    lock.watchAdImg = badge;
}

eng::Animator& bounce(eng::GameObject& obj) {
    auto& a = obj.add<eng::Animator>();
    a.addState("bounce", 1.0f, [](eng::Animator& an) {
        // Resetting the scale on entry makes the tween start from 1 even if an earlier run stopped
        // halfway. Growing takes 0.5 s and shrinking another 0.5 s, which together fill the 1 s
        // state.
        an.transform().setLocalScale(1.0f);
        an.track(eng::tween::scale(an.transform(), 1.1f, 0.5f).setLoops(-1, eng::LoopType::Yoyo)
                     .setEase(eng::Ease::InOutSine));
    }, {}, true);
    // Entering this state brings a card back to its normal size after a bounce was cut short.
    a.addState("still", 0.1f, [](eng::Animator& an) { an.transform().setLocalScale(1.0f); });
    a.setDefaultState("bounce");
    a.setEnabled(false);
    return a;
}

}  // namespace

// Needs hub.sideMenu and hub.canvas, which are dereferenced without a check, so buildHubUi() has
// to run first.
void buildFlagsPanel(HubScene& hub) {
    game::mainMenu_zavrel& m = hub.menu;
    auto menu = menuRef(hub);
    int flags = TattooPictures::counts().flags;

    // The flags button: waits above the screen, drops in on day 2.
    auto& btn = ui::iconButton(*hub.sideMenu, "flagsBtn", "ui/btn_round_pink", "", {-180, 1150}, 150,
                               [menu] { if (auto* mm = menu.get()) mm->flagsBtnFun(); }, ui::kLeft);
    eng::GameObject& fb = btn.gameObject();
    // Centres the pivot so that the wiggle turns the button about its middle.
    fb.rect().setPivot({0.5f, 0.5f});
    if (eng::GameObject* icon = fb.find("icon")) {
        auto* img = icon->get<eng::Image>();
        auto& anim = fb.add<game::flagsBtnAnim>();
        anim.flagImage = img;
        for (int i = 0; i < flags; ++i) anim.flags.push_back(TattooPictures::flagPicture(i));
        // Called once the image and the list of pictures are both set.
        anim.changeFlagAnim();
    }
    ui::text(fb, "label", "FLAGS", 30, {0, -78}, {160, 44}, palette::white).setOutline(palette::ink, 3);
    auto& drop = fb.add<eng::AudioSource>();
    drop.clip = eng::SoundBank::get("pop");
    auto& wiggle = fb.add<eng::Animator>();
    // This Ref is null when the button has no "icon" child, because flagsBtnAnim is only added in
    // that branch; the event below then does nothing.
    eng::Ref<game::flagsBtnAnim> cycler(fb.get<game::flagsBtnAnim>());
    wiggle.addState("wiggle", 1.4f, [](eng::Animator& a) {
        a.transform().setLocalEulerAngles({0, 0, -6});
        // Four swings of 0.35 s fill the 1.4 s state, and an even count of yoyo loops ends back at
        // the starting angle of -6.
        a.track(eng::tween::rotateLocal(a.transform(), {0, 0, 6}, 0.35f).setLoops(4, eng::LoopType::Yoyo)
                    .setEase(eng::Ease::InOutSine));
    }, {}, true);
    // Fires just before the 1.4 s state ends, so the flag changes after the swings and not in the
    // middle of them.
    wiggle.addEvent("wiggle", 1.39f, [cycler] { if (auto* c = cycler.get()) c->changeFlagAnim(); });
    wiggle.setDefaultState("wiggle");
    wiggle.setEnabled(false);
    m.flagsBtn = wiggle;

    // The panel with the scrolling list.
    eng::GameObject& panel = sheet(*hub.canvas, "flagsPanel", 820, "Pick a flag!");
    m.flagsPanel = panel;
    eng::GameObject& view = ui::rect(panel, "flagsScroll", {0, -40}, {kViewportWidth, 300});
    view.add<eng::Image>("ui/white").setColor({0.98f, 0.93f, 0.86f, 1});
    view.add<eng::Mask>();
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setVertical(false);
    scroll.setMovementType(eng::ScrollRect::Movement::Elastic);
    scroll.setDecelerationRate(0.05f);

    // The padding lets the first and the last card reach the middle of the viewport, under the
    // arrow. Here it is 480 - 110 = 370, so card 0 is centred at 480, half of 960. With 4 flags
    // the width is 740 + 220 + 750 = 1710 and the last card sits at 1230, again 480 from the end.
    float pad = kViewportWidth * 0.5f - kFlagCard * 0.5f;
    // The max() keeps the width from shrinking below one card's worth when there are no flags.
    float width = pad * 2 + kFlagCard + kFlagSpacing * static_cast<float>(std::max(0, flags - 1));
    eng::GameObject& content = view.addChild("content", eng::TransformKind::Rect);
    content.rect().setAnchors({0, 0.5f}, {0, 0.5f});
    content.rect().setPivot({0, 0.5f});
    content.rect().setSizeDelta({width, 300});
    // Starts the list out of sight to the right: card 0 begins at 700 + 370 = 1070, past the
    // viewport's 960. At x 0 the same card would be centred under the arrow.
    content.rect().setAnchoredPosition({700, 0});
    scroll.setContent(&content.rect());
    // Dragging stays off until the scroll rect is enabled, so the player cannot move the list from
    // its starting place.
    scroll.setEnabled(false);
    m.falgs_scroll_rect = scroll;
    m.falgs_scroll_content = content;

    for (int i = 0; i < flags; ++i) {
        // Centre of card i from the content's left edge. Card 2 is at 980, so the content must
        // stand at x -500 to bring it to the middle, 480.
        float x = pad + kFlagCard * 0.5f + kFlagSpacing * static_cast<float>(i);
        eng::GameObject& card = ui::rect(content, "flagBtn_" + std::to_string(i), {x, 0}, {kFlagCard, kFlagCard}, ui::kLeft);
        card.rect().setPivot({0.5f, 0.5f});
        card.add<eng::Image>("ui/btn_round_purple");
        auto& b = card.add<eng::Button>();
        b.setPressScale(0.94f);
        b.addListener([menu, i] { if (auto* mm = menu.get()) mm->flagsDrawingBtnFun(i); });
        ui::image(card, "flag", TattooPictures::flagPicture(i), {0, 8}, {150, 150});
        card.setTag("flagsTuple");
        // The index travels with the tagged card, so code that meets its collider can tell which
        // flag it is; it must match the picture and the listener's i.
        card.add<game::flagsTupleData>().flagsIndex = i;
        // Colliders are 176 wide on a 250 pitch, leaving gaps of 74. The arrow's bar is 16 wide,
        // so it cannot touch two cards at once, even with one of them bounced to 1.1.
        card.add<eng::BoxCollider2D>().setSize({kFlagCard * 0.8f, kFlagCard * 0.8f});
        bounce(card);
        // Cards 2, 5, 8 and so on get the badge and the lock; the others have no
        // unlockedColorScript at all.
        if (flagIsLockable(i)) videoBadge(card, card.add<game::unlockedColorScript>());
        m.flagsDrawingBtn.emplace_back(&card);
    }

    // The arrow marks the flag that is shown on the customer; its trigger is a thin bar from
    // the tip down through the list.
    eng::GameObject& arrow = ui::rect(panel, "arrowPointer", {0, 165}, {120, 100});
    ui::text(arrow, "mark", "\xE2\x96\xBC", 96, {0, 0}, {120, 100}, palette::pink).setOutline(palette::white, 4);
    auto& trigger = arrow.add<eng::BoxCollider2D>();
    trigger.setSize({16, 360});
    // Measured from the arrow at y 165, this centres the bar at y -40, the same as the list. It
    // spans y 140 to -220 and so crosses the full 300 of the viewport.
    trigger.setOffset({0, -205});
    trigger.setDynamic(true);
    arrow.add<game::flagsArrowPointer>();
    ui::text(panel, "hint", "Slide to try a flag on, tap it to draw it", 32, {0, -270}, {900, 60}, palette::ink);

    auto& close = ui::iconButton(panel, "flagsPanelCloseBtn", "ui/btn_round_pink", "ui/icon_close", {-30, -30}, 110,
                                 [menu] { if (auto* mm = menu.get()) mm->closeflagsBtnFun(); }, ui::kTopRight);
    // Inactive separately from the sheet, so showing the panel does not show its close button.
    close.gameObject().setActive(false);
    m.flagsPanelCloseBtn = close.gameObject();
}

// Needs hub.canvas from buildHubUi(). The three cards come from one table, and their pictures are
// reached later through the menu's three image fields.
void buildSpecialPanel(HubScene& hub) {
    game::mainMenu_zavrel& m = hub.menu;
    auto menu = menuRef(hub);
    int smalls = TattooPictures::counts().small;
    for (int i = 0; i < smalls; ++i) m.smallTattoos.push_back(TattooPictures::smallPicture(i));

    eng::GameObject& panel = sheet(*hub.canvas, "specialTattoosPanel", 760, "Special tattoos!");
    m.specialTattoosPanel = panel;
    ui::text(panel, "hint", "Today's customer would love one of these", 34, {0, 190}, {900, 60}, palette::ink);

    struct Choice {
        const char* name;
        float x;
        const char* label;
        bool locked;
        bool small;
    };
    const Choice choices[] = {{"specialChoiceLeft", -330, "MINI", false, true},
                              {"specialChoiceMain", 0, "TODAY'S", false, false},
                              {"specialChoiceRight", 330, "MINI", true, true}};
    // Paired with choices by position, so both arrays must keep the same order and length:
    // specialTattoo_2 is the main tattoo in the middle.
    eng::Ref<eng::Image>* slots[] = {&m.specialTattoo_1, &m.specialTattoo_2, &m.specialTattoo_3};
    for (int c = 0; c < 3; ++c) {
        const Choice& ch = choices[c];
        // Made before the card so that it is drawn behind it. Being 322 wide against 290, it shows
        // 16 on each side.
        if (!ch.small) ui::sliced(panel, "todayGlow", "ui/btn_yellow", {ch.x, -44}, {322, 380});
        eng::GameObject& card = ui::rect(panel, ch.name, {ch.x, -40}, {290, 340});
        card.add<eng::Image>("studio/item_card").setType(eng::Image::Type::Sliced);
        auto& pic = ui::image(card, "picture", "", {0, 22}, {220, 220});
        *slots[c] = pic;
        auto& label = ui::sliced(card, "ribbon", ch.small ? "ui/btn_purple" : "ui/btn_pink", {0, -140}, {230, 76});
        ui::text(label.gameObject(), "label", ch.label, 34, {0, 4}, {210, 60}, palette::white)
            .setOutline(eng::Color{0, 0, 0, 0.25f}, 3);
        auto& b = card.add<eng::Button>();
        b.setPressScale(0.95f);
        eng::Ref<eng::Image> picRef(&pic);
        // A small card hands its own Image to smallLevelFun(), the same one stored in the menu's
        // slot. The main card instead calls the function that the close button uses.
        if (ch.small)
            b.addListener([menu, picRef] {
                auto* mm = menu.get();
                auto* p = picRef.get();
                if (mm && p) mm->smallLevelFun(*p);
            });
        else
            b.addListener([menu] { if (auto* mm = menu.get()) mm->crossBtnSpecialLevel_fun(); });
        if (ch.locked) videoBadge(card, card.add<game::unlockedColorScript>());
    }

    auto& close = ui::iconButton(panel, "crossBtnSpecialLevel", "ui/btn_round_pink", "ui/icon_close", {-30, -30}, 110,
                                 [menu] { if (auto* mm = menu.get()) mm->crossBtnSpecialLevel_fun(); }, ui::kTopRight);
    close.gameObject().setActive(false);
    m.crossBtnSpecialLevel = close.gameObject();
}

}  // namespace content::hub
