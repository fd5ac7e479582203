// The tool shop panel ("ShopPanel"): a header with the close control, the large picture
// of the tool under the cursor beside its detail card (name, speed, tip bonus and the one
// control that applies: select, selected, watch videos, locked or buy), the three tabs
// with their arrows, a scrolling grid of tool cards per tab and the cash-for-a-video
// control.
#include <string>
#include <vector>

#include "content/shops/ShopArt.h"
#include "content/shops/ShopBuilders.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Ref.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/settings/ButtonClickSound.h"
#include "game/shop/ToolCatalog.h"
#include "game/shop/shopButtonOptions.h"
#include "game/shop/shopController.h"

namespace content::shops {

namespace {
// One and a half times the 1080 by 1920 layout, which makes 1620 by 2880.
constexpr eng::Vec2 kBackdrop{1080 * 1.5f, 1920 * 1.5f};

using eng::GameObject;
using eng::Vec2;
using game::ToolKind;

// Cards are 290 square and rows are 320 apart, which leaves 30 between them. The grid's top edge
// is at y = 70 and its bottom edge at -790, measured from the panel's centre.
constexpr float kCard = 290;
constexpr float kCardStep = 320;
constexpr float kGridTop = 70;
constexpr float kGridHeight = 860;
// Where the gun list waits before it rises into place.
constexpr float kGunsStartY = -kGridHeight - 200;

// Swaps a tab button's look with its tab's visibility.
class TabLook : public eng::Component {
public:
    // Set by buildShopPanel after the component is added; until then, or once the tab is
    // destroyed, lateUpdate leaves the button as it is.
    eng::Ref<GameObject> tab;
    std::string on, off;
    // Reads the tab's own active flag every frame instead of being told of a change, so the button
    // follows the tab whichever way it was switched: by tab button, by arrow or by the controller.
    void lateUpdate() override {
        auto* img = gameObject().get<eng::Image>();
        if (!img || !tab) return;
        const bool shown = tab->activeSelf();
        img->setSprite(shown ? on : off);
        gameObject().transform().setLocalScale(shown ? 1.06f : 1.0f);
    }
};

// References to the parts of the one detail card. buildKind copies them into the options of every
// tool card, so all the tools write to the same texts and switch the same controls. The price
// badge is not part of the buy control and has to be shown and hidden along with it.
struct DetailPanel {
    eng::Ref<eng::Text> name, speed, tip, lockedText, videosDone, videosNeeded, price;
    eng::Ref<GameObject> select, selected, videos, locked, buy;
    eng::Ref<eng::Image> priceBadge;
    eng::Ref<eng::Animator> priceAnim;
};

// Builds the card with all its controls active and its texts empty or at placeholder values;
// buildShopPanel hides the controls at the end. The handlers hold the controller through a Ref and
// check it on each press, so a press after the controller is gone does nothing.
DetailPanel buildDetail(GameObject& root, eng::Ref<game::shopController> shop) {
    DetailPanel d;
    GameObject& card = ui::rect(root, "detailPanel", {210, 470}, {560, 520});
    card.add<eng::Image>(art("studio/item_card", "ui/panel")).setType(eng::Image::Type::Sliced);
    auto& name = ui::text(card, "toolNameText", "", 54, {0, 180}, {500, 90}, palette::white);
    name.setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    name.setBestFit(true, 24);
    d.name = name;

    // Makes one row with a fixed label on the left and hands back the empty value text on the
    // right, which is the part that changes from tool to tool.
    auto statRow = [&](const char* n, const char* label, float y, eng::Color colour) -> eng::Text& {
        GameObject& row = ui::rect(card, n, {0, y}, {480, 70});
        ui::sliced(row, "bg", "ui/loading_bar_bg", {0, 0}, {480, 64}).setColor(eng::Color{1, 1, 1, 0.9f});
        ui::text(row, "label", label, 34, {-110, 0}, {220, 60}, palette::white, true, eng::Text::Align::MiddleLeft);
        auto& value = ui::text(row, "value", "", 40, {120, 0}, {200, 60}, colour, true, eng::Text::Align::MiddleRight);
        return value;
    };
    d.speed = statRow("speedRow", "SPEED", 60, palette::yellow);
    d.tip = statRow("tipRow", "TIP BONUS", -30, palette::green);

    // The controls share one slot at the bottom of the card; only one shows at a time.
    const Vec2 slot{0, -160};
    // With the slot's centre at y = -160, the controls span -220 to -100 inside a card whose
    // bottom edge is at -260.
    const Vec2 size{420, 120};
    auto& select = quietButton(card, "selectBtn", "ui/btn_green", slot, size, [shop] {
        if (auto* s = shop.get()) s->global_selectBtnFun();
    }, "SELECT");
    d.select = select.gameObject();

    GameObject& selected = ui::rect(card, "selectedBtn", slot, size);
    selected.add<eng::Image>("ui/btn_yellow").setType(eng::Image::Type::Sliced);
    ui::text(selected, "label", "SELECTED", 42, {0, 5}, {380, 96}, palette::white).setOutline(
        eng::Color{0, 0, 0, 0.25f}, 3);
    d.selected = selected;

    auto& videos = quietButton(card, "multipleVideoRewardBtn", "ui/btn_purple", slot, size, [shop] {
        if (auto* s = shop.get()) s->showRewardedVideosFun();
    });
    ui::image(videos.gameObject(), "videoIcon", "ui/icon_video", {-130, 5}, {86, 86});
    // The count is three texts, so the two numbers can be written separately. The left one is
    // aligned right and the right one left, which keeps both close to the slash however many
    // digits they have.
    auto& done = ui::text(videos.gameObject(), "noOfRewardText", "0", 44, {10, 5}, {90, 80}, palette::white, true,
                          eng::Text::Align::MiddleRight);
    ui::text(videos.gameObject(), "slash", "/", 44, {62, 5}, {30, 80}, palette::white);
    auto& need = ui::text(videos.gameObject(), "totalRewardText", "0", 44, {118, 5}, {90, 80}, palette::white, true,
                          eng::Text::Align::MiddleLeft);
    d.videos = videos.gameObject();
    d.videosDone = done;
    d.videosNeeded = need;

    GameObject& locked = ui::rect(card, "lockedBtn", slot, size);
    locked.add<eng::Image>("ui/btn_grey").setType(eng::Image::Type::Sliced);
    ui::image(locked, "padlock", "ui/icon_lock", {-120, 5}, {80, 80});
    ui::text(locked, "label", "LOCKED", 42, {40, 5}, {260, 90}, palette::white);
    d.locked = locked;
    // A child of the card and not of the locked control, so hiding that control does not hide this
    // line. It sits just above the slot, whose top edge is at -100.
    auto& lockedText = ui::text(card, "lockedItemText", "Comes to the studio later", 30, {0, -72}, {500, 50},
                                palette::cream, false);
    d.lockedText = lockedText;

    // Buying: the pink buy control carries the price badge, which shakes when cash is short.
    auto& buy = quietButton(card, "rewardBtnWithPoints", "ui/btn_pink", slot, size, [shop] {
        if (auto* s = shop.get()) s->unlockItemFromCash();
    });
    ui::text(buy.gameObject(), "label", "BUY", 40, {-120, 5}, {140, 80}, palette::white).setOutline(
        eng::Color{0, 0, 0, 0.25f}, 3);
    d.buy = buy.gameObject();
    // The badge belongs to the card, so its shake moves the price and leaves the buy control
    // still. It covers part of that control, and its image takes no raycasts so that presses there
    // are not caught by it.
    GameObject& badge = ui::rect(card, "cashToUnlockBtn", {slot.x + 70, slot.y + 5}, {230, 80});
    auto& badgeImg = badge.add<eng::Image>(art("studio/price_tag", "ui/cash_box"));
    badgeImg.setType(eng::Image::Type::Sliced);
    badgeImg.setRaycastTarget(false);
    ui::image(badge, "cashIcon", "ui/cash", {-70, 2}, {70, 50});
    auto& price = ui::text(badge, "totalCashText", "0", 40, {30, 2}, {130, 64}, palette::white);
    price.setBestFit(true, 18);
    auto& anim = badge.add<eng::Animator>();
    eng::Ref<GameObject> badgeRef(badge);
    // The shake lasts 0.5 s. The colour goes to red in 0.25 s and the second yoyo loop brings it
    // back in another 0.25 s, so both end together and the badge regains the colour it started
    // with.
    anim.addState("noCash", 1.0f, [badgeRef](eng::Animator& a) {
        if (auto* b = badgeRef.get()) {
            a.track(eng::tween::shakePosition(b->transform(), 0.5f, 14, 14));
            if (auto* img = b->get<eng::Image>())
                a.track(eng::tween::to(
                            *img, [img] { return img->color(); }, [img](eng::Color c) { img->setColor(c); },
                            palette::red, 0.25f)
                            .setLoops(2, eng::LoopType::Yoyo));
        }
    });
    anim.setDefaultState("noCash");
    // Kept disabled so that the default state does not run just because the card was built. The
    // controller gets this animator as cashBtnAnim in buildShopPanel.
    anim.setEnabled(false);
    d.price = price;
    d.priceBadge = badgeImg;
    d.priceAnim = anim;
    return d;
}

// What differs between the three tabs. tabName names the tab object and, with "Btn" added, its tab
// button; displayName names the large picture.
struct KindBuild {
    ToolKind kind;
    const char* tabName;
    const char* label;
    const char* displayName;
};

// Builds one tab and registers its parts with the controller. The five lists filled below run in
// parallel: position i in each of them is tool i of the catalogue, and the same number goes to the
// select call. Adding, skipping or reordering an entry in one list alone would pair a tool with
// another tool's lock or tick. The lists are appended to, so call this once per kind for a
// controller.
void buildKind(GameObject& root, game::shopController& shop, const KindBuild& k, const DetailPanel& d) {
    const auto& tools = game::ToolCatalog::current().of(k.kind);
    eng::Ref<game::shopController> shopRef(shop);
    GameObject& tab = ui::fill(root, k.tabName);

    // The large picture of the tool under the cursor.
    GameObject& stage = ui::rect(tab, "displayStage", {-290, 470}, {420, 520});
    auto& glow = ui::image(stage, "glow", "ui/round_white", {0, 0}, {420, 420});
    glow.setColor(eng::Color{1, 0.9f, 0.6f, 0.35f});
    eng::tween::scale(glow.transform(), 1.1f, 1.2f).setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
    // The first tool's sprite fills the picture at the start; the check for an empty list keeps
    // tools[0] from being read when the kind has no tools.
    auto& display = ui::image(stage, k.displayName, tools.empty() ? "" : tools[0].sprite, {0, 0}, {260, 420});

    // The grid of tool cards in a scroll view.
    GameObject& view = ui::rect(tab, "scroller", {0, kGridTop - kGridHeight * 0.5f}, {1040, kGridHeight});
    // The mask takes its shape from this image, so the image has to be there even though it is
    // nearly transparent and the mask is told not to show it.
    view.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.01f});
    view.add<eng::Mask>().setShowMaskGraphic(false);
    GameObject& content = ui::rect(view, "content", {0, 0}, {1040, 100}, ui::kTop);
    // Rounds up to whole rows of three: 7 tools give (7 + 2) / 3 = 3 rows and a content height of
    // 3 * 320 + 40 = 1000, which is taller than the 860 view and scrolls. Two rows need 680 and
    // fit.
    const int rows = (static_cast<int>(tools.size()) + 2) / 3;
    content.rect().setSizeDelta({1040, rows * kCardStep + 40});
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setContent(&content.rect());
    scroll.setHorizontal(false);
    scroll.setMovementType(eng::ScrollRect::Movement::Elastic);

    // Point at the controller's lists for this kind. Each branch of the switch must set all five,
    // because the loop below uses them without a check.
    std::vector<eng::Ref<game::shopButtonOptions>>* btns;
    std::vector<eng::Ref<GameObject>>*locks, *ticks, *highlights;
    std::vector<eng::Ref<eng::Image>>* pngs;
    switch (k.kind) {
        case ToolKind::Gun:
            btns = &shop.gunsBtns, locks = &shop.gunsBtns_locks, ticks = &shop.gunsBtns_tick;
            highlights = &shop.gunsYellowImages, pngs = &shop.gunsPng;
            shop.gunsTab = tab, shop.displayGun = display, shop.gunsScroller = scroll, shop.gunsContent = content;
            // Puts the top of the list 1060 below the top of the view, which is 200 past its lower
            // edge, so the guns begin out of sight. The controller gets the scroller and the
            // content for this kind alone; the other two lists start in place.
            content.rect().setAnchoredPosition({0, kGunsStartY});
            break;
        case ToolKind::Spray:
            btns = &shop.sprayBtns, locks = &shop.sprayBtns_locks, ticks = &shop.sprayBtns_tick;
            highlights = &shop.sprayYellowImages, pngs = &shop.sprayPng;
            shop.sprayTab = tab, shop.displaySpray = display;
            break;
        default:
            btns = &shop.spunchBtns, locks = &shop.spunchBtns_locks, ticks = &shop.spunchBtns_tick;
            highlights = &shop.spunchYellowImages, pngs = &shop.spunchPng;
            shop.spunchTab = tab, shop.displaySpunch = display;
            break;
    }

    for (size_t i = 0; i < tools.size(); ++i) {
        const game::ToolEntry& t = tools[i];
        // Tools fill the grid from left to right, then down. Tool 5 gets column 2 and row 1, so
        // its card is at x = 335 with its top edge at -40 - 320 = -360.
        const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        const Vec2 pos{(col - 1) * 335.0f, -40 - row * kCardStep};  // the card's top edge
        const int index = static_cast<int>(i);

        // The cursor highlight sits behind the card.
        auto& hl = ui::sliced(content, "yellow_" + t.key, "ui/btn_yellow", {pos.x, pos.y + 16},
                              {kCard + 36, kCard + 40}, ui::kTop);
        // The highlight is 326 by 330 and starts 16 above the card, so as a frame it shows 18 at
        // either side, 16 above and 24 below. It begins hidden.
        hl.gameObject().setActive(false);
        highlights->push_back(hl.gameObject());

        GameObject& card = ui::rect(content, t.key, pos, {kCard, kCard}, ui::kTop);
        card.add<eng::Image>(art("studio/item_card", "ui/panel")).setType(eng::Image::Type::Sliced);
        auto& button = card.add<eng::Button>();
        button.setPressScale(0.95f);
        // The kind and index are captured by value: k refers to an array local to buildShopPanel,
        // which is gone by the time a card is pressed.
        button.addListener([shopRef, k, index] {
            auto* s = shopRef.get();
            if (!s) return;
            if (k.kind == ToolKind::Gun) s->selectGunBtn(index);
            else if (k.kind == ToolKind::Spray) s->selectSprayBtn(index);
            else s->selectSpunchBtn(index);
        });
        auto& opts = card.add<game::shopButtonOptions>();
        opts.configure(k.kind, t);

        // Guns and sprays are drawn upright, sponges lying down, so the picture box changes its
        // proportions with the kind.
        const bool tall = k.kind != ToolKind::Spunch;
        auto& png = ui::image(card, "png", t.sprite, {0, 8}, tall ? Vec2{150, 240} : Vec2{230, 170});
        pngs->push_back(png);
        ui::text(card, "name", t.name, 28, {0, -112}, {260, 44}, palette::ink, true).setBestFit(true, 16);

        // Not owned yet: a veil with a padlock and how the tool is offered.
        GameObject& lock = padlock(card, "lock", 90, art("studio/item_card", "ui/panel"));
        // The offer is a child of the veil and disappears with it. Modes other than cash and
        // videos show the padlock alone.
        if (t.mode == game::UnlockMode::Cash) {
            priceTag(lock, "price", {0, -60}, 200, t.cash);
        } else if (t.mode == game::UnlockMode::Videos) {
            GameObject& v = ui::rect(lock, "videos", {0, -60}, {200, 76});
            v.add<eng::Image>("ui/btn_purple").setType(eng::Image::Type::Sliced);
            ui::image(v, "icon", "ui/icon_video", {-56, 4}, {60, 60});
            ui::text(v, "count", "x" + std::to_string(t.videos), 38, {30, 4}, {100, 60}, palette::white);
        }
        // A stored value of 1 under the tool's key means it is owned and drops the veil; any other
        // value keeps it. The value is read here once, so a later unlock has to hide the veil
        // through the locks list.
        lock.setActive(eng::Prefs::getInt(t.key) != 1);
        locks->push_back(lock);
        if (k.kind == ToolKind::Gun) opts.lockedOBJ = lock;

        // Sits over the card's top left corner, with its centre 34 in from both edges: x = -145 +
        // 34 = -111 and y = 111.
        GameObject& tick = ui::rect(card, "tick", {-kCard * 0.5f + 34, kCard * 0.5f - 34}, {76, 76});
        tick.add<eng::Image>("ui/btn_round_green").setRaycastTarget(false);
        ui::text(tick, "mark", "\xE2\x9C\x93", 46, {0, 4}, {70, 70}, palette::white);
        tick.setActive(false);
        ticks->push_back(tick);

        // From here on the options get the shared parts of the detail card, the same ones for
        // every tool. That is why buildDetail has to run before the tabs are built.
        opts.toolNameText = d.name;
        opts.speedText = d.speed;
        opts.TipsText = d.tip;
        opts.lockedItemText = d.lockedText;
        opts.noOfRewardText = d.videosDone;
        opts.totalRewardText = d.videosNeeded;
        opts.totalCashText = d.price;
        opts.selectBtn = d.select;
        opts.selectedBtn = d.selected;
        opts.multipleVideoRewardBtn = d.videos;
        opts.lockedBtn = d.locked;
        opts.rewardBtnWithPoints = d.buy;
        opts.cashToUnlockBtn = d.priceBadge;
        btns->push_back(opts);
    }
    // Guns are the opening tab. The other two are fully built but inactive, and their buttons take
    // the unselected look from TabLook.
    tab.setActive(k.kind == ToolKind::Gun);
}

}  // namespace

// The order matters. The controller comes first because the handlers refer to it, the detail card
// next because the tool cards copy its references, then the tabs, and after them the tab buttons,
// which read the tab objects that buildKind stored in the controller. Hiding the shared controls
// comes last.
void buildShopPanel(GameObject& root) {
    // Laid out for the whole play area, kept whole inside the safe area while a banner
    // holds an edge.
    root.add<eng::ScaleToFit>();
    auto& group = root.add<eng::CanvasGroup>();
    auto& shop = root.add<game::shopController>();
    shop.shopPanel = group;
    eng::Ref<game::shopController> s(shop);

    // Reaches past the sheet's edges, so the sheet scaled into the safe area still hides
    // the studio round it.
    auto& bg = ui::image(root, "background", "ui/splash_bg", {0, 0}, kBackdrop);
    // Lets the picture stretch over the whole backdrop size instead of keeping its own
    // proportions, which could leave strips uncovered.
    bg.setPreserveAspect(false);
    bg.setRaycastTarget(true);  // the studio behind takes no presses while the shop is open
    panelTitle(root, "TOOL SHOP");
    // Below the wallet, which stays in the top right corner over every panel.
    ui::iconButton(root, "closeBtn", "ui/btn_round_pink", "ui/icon_close", {-30, -150}, 110, [s] {
        if (auto* c = s.get()) c->closeShopPanel();
    }, ui::kTopRight).gameObject().get<game::ButtonClickSound>()->soundIndux = 1;

    DetailPanel d = buildDetail(root, s);

    // Tabs and arrows.
    GameObject& tabs = ui::rect(root, "tabs", {0, 150}, {1040, 130});
    const std::string on = art("studio/tab_on", "ui/btn_pink"), off = art("studio/tab_off", "ui/btn_purple");
    // The order of these rows is shared with tabObjs and with the index test in the tab button
    // handlers; change all three together.
    const KindBuild kinds[] = {{ToolKind::Gun, "gunsTab", "GUNS", "displayGun"},
                               {ToolKind::Spray, "sprayTab", "SPRAYS", "displaySpray"},
                               {ToolKind::Spunch, "spunchTab", "SPONGES", "displaySpunch"}};
    for (const KindBuild& k : kinds) buildKind(root, shop, k, d);
    const eng::Ref<GameObject> tabObjs[] = {shop.gunsTab, shop.sprayTab, shop.spunchTab};
    for (int i = 0; i < 3; ++i) {
        // The buttons are centred at x = -270, 0 and 270, and a width of 250 leaves 20 between
        // them. All start with the unselected sprite, and TabLook corrects the open tab's button
        // on its first lateUpdate.
        auto& b = quietButton(tabs, std::string(kinds[i].tabName) + "Btn", off, {(i - 1) * 270.0f, 0}, {250, 110},
                              [s, i] {
                                  auto* c = s.get();
                                  if (!c) return;
                                  if (i == 0) c->openGunsTab();
                                  else if (i == 1) c->openSprayTab();
                                  else c->openSpunchTab();
                              },
                              kinds[i].label);
        auto& look = b.gameObject().add<TabLook>();
        look.tab = tabObjs[i];
        look.on = on;
        look.off = off;
    }
    auto& left = ui::iconButton(tabs, "shopLeftBtn", "ui/btn_round_purple", "ui/icon_back", {-470, 0}, 90, [s] {
        if (auto* c = s.get()) c->shopLeftBtn();
    });
    // Relies on ui::iconButton having put a ButtonClickSound on the object, as the result of get
    // is used unchecked. A button from quietButton is not given one, so this line would not work
    // there.
    left.gameObject().get<game::ButtonClickSound>()->soundIndux = 1;
    auto& right = ui::iconButton(tabs, "shopRightBtn", "ui/btn_round_purple", "ui/icon_back", {470, 0}, 90, [s] {
        if (auto* c = s.get()) c->shopRightBtn();
    });
    right.gameObject().get<game::ButtonClickSound>()->soundIndux = 1;
    // Both arrows use the back icon; a negative x scale mirrors this one so that it points right.
    right.gameObject().transform().setLocalScale({-1, 1, 1});

    // Cash for one rewarded video.
    auto& cash = quietButton(root, "watchVideoFor500", "ui/btn_yellow", {0, -870}, {520, 120}, [s] {
        if (auto* c = s.get()) c->watchVideoFor_500_points();
    });
    ui::image(cash.gameObject(), "videoIcon", "ui/icon_video", {-180, 5}, {80, 80});
    ui::image(cash.gameObject(), "cashIcon", "ui/cash", {-80, 5}, {84, 60});
    ui::text(cash.gameObject(), "label", "+500", 52, {90, 5}, {220, 90}, palette::white).setOutline(
        eng::Color{0, 0, 0, 0.3f}, 3);

    // "Not enough cash" floats over the detail card for a second.
    GameObject& noCash = ui::rect(root, "noCashText", {210, 760}, {560, 90});
    noCash.add<eng::Image>("ui/btn_pink").setType(eng::Image::Type::Sliced);
    // The message can lie over other controls while it shows, so its background must not catch
    // their presses.
    noCash.get<eng::Image>()->setRaycastTarget(false);
    ui::text(noCash, "label", "Not enough cash!", 40, {0, 4}, {520, 80}, palette::white);
    noCash.setActive(false);
    shop.noCashText = noCash;
    shop.cashBtnAnim = d.priceAnim;

    // No tool has been chosen yet, so none of the slot's controls may show. The badge and the
    // locked text are separate children of the card and need their own calls below.
    for (auto* o : {d.select.get(), d.selected.get(), d.videos.get(), d.locked.get(), d.buy.get()}) o->setActive(false);
    d.priceBadge->gameObject().setActive(false);
    d.lockedText->gameObject().setActive(false);
    // Made on the first opening, which fades it in.
    group.setAlpha(0);
}

}  // namespace content::shops
