// The pen picker: a button on the game UI opens a sheet of marker pens (the first open, the
// others behind a rewarded video or the studio's progress). The gallery of complex levels
// lists the main levels whose tattoos come with preset colours.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/scenes/GameplaySceneParts.h"
#include "content/shops/PenPicker.h"
#include "content/shops/ShopArt.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/platform/DataPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayScript.h"
#include "game/levels/LevelCatalog.h"
#include "game/settings/ButtonClickSound.h"
#include "game/shop/PenShop.h"
#include "game/shop/unlockedColorScript.h"
#include "game/studio/levelScripts.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"

namespace content::shops {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr float kPensRestY = -650;  // where the pen strip sits (and returns after closing)

// A pen's index in kPens is its identity: the card's click handler passes it to PenSelectedFun,
// and the shop's lists are filled in the same order. The key names the card object, and the sprite
// serves both as the card's picture and as the entry in pens_sprites.
struct PenSpec {
    const char* key;
    const char* sprite;
    bool videoLock;
};
// Reordering rows renumbers the pens. The card layout, (i - 1) * 300, is centred for exactly
// three: -300, 0 and 300. A fourth card would land at 600, outside the 1000-wide panel.
const PenSpec kPens[] = {{"paint_pen_1", "tools/paint_pen_1", false},
                         {"paint_pen_2", "tools/paint_pen_2", true},
                         {"paint_pen_3", "tools/paint_pen_3", false}};

// Main levels whose sidecar marks them complicated.
std::vector<int> complexLevelNumbers(const std::string& levelsDir) {
    // Holds zero-based level indices in ascending order, with gaps: if only levels 3 and 7 are
    // marked, the result is {3, 7}.
    std::vector<int> out;
    const int n = game::LevelCatalog::count(levelsDir, game::LevelFolder::Main);
    for (int i = 0; i < n; ++i) {
        std::filesystem::path side = game::LevelCatalog::levelPath(levelsDir, game::LevelFolder::Main, i);
        // The sidecar shares the level file's folder and stem; only the extension differs. A level
        // without one is skipped, so it counts as not complicated.
        side.replace_extension(".json");
        std::ifstream in(side);
        if (!in) continue;
        // With exceptions turned off, malformed JSON gives a discarded value instead of throwing.
        // That value is not an object, so the test below drops the level and the scan goes on. The
        // is_object test has to come first because value() throws on anything but an object.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.value("complicated", false)) out.push_back(i);
    }
    return out;
}

GameObject& videoBadge(GameObject& parent, Vec2 pos) {
    GameObject& b = ui::rect(parent, "watchAdImg", pos, {96, 96});
    // The disc ignores raycasts so that it does not take taps meant for the card under it.
    b.add<eng::Image>("ui/btn_round_purple").setRaycastTarget(false);
    ui::image(b, "icon", "ui/icon_video", {0, 4}, {60, 60});
    return b;
}

// Builds the pen sheet hidden and hands its parts to the shop. Two canvas groups are nested here:
// the outer one covers the dim backdrop and everything on it, the inner one only the sheet, so the
// sheet's alpha can change while the backdrop stays.
void buildPens(GameObject& screens, game::PenShop& shop) {
    eng::Ref<game::PenShop> s(shop);
    GameObject& canvas = ui::fill(screens, "pensCanvas");
    auto& group = canvas.add<eng::CanvasGroup>();
    auto& dim = canvas.add<eng::Image>("ui/dim");
    dim.setColor(eng::Color{0.08f, 0.04f, 0.15f, 0.7f});
    shop.pensCanvas = group;

    GameObject& sheet = ui::rect(canvas, "pensList", {0, 0}, {1080, 1920});
    sheet.add<eng::ScaleToFit>();  // whole inside the safe area while a banner holds an edge
    auto& listGroup = sheet.add<eng::CanvasGroup>();
    // The sheet starts fully transparent, so activating the canvas alone shows just the backdrop
    // until this alpha is raised.
    listGroup.setAlpha(0);
    shop.scrollRectPens = listGroup;
    GameObject& content = ui::rect(sheet, "pensContent", {0, kPensRestY}, {1000, 560});
    content.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ribbonTitle(content, "PICK A PEN", {0, 300});
    shop.pensContent = content;
    // Each pass adds one entry to every per-pen list of the shop, so index i means the same pen in
    // all of them. A card that skipped one of the lists would shift every later pen in it.
    for (int i = 0; i < static_cast<int>(std::size(kPens)); ++i) {
        const PenSpec& p = kPens[i];
        GameObject& card = ui::rect(content, p.key, {(i - 1) * 300.0f, -20}, {260, 420});
        card.add<eng::Image>(art("studio/item_card", "ui/panel")).setType(eng::Image::Type::Sliced);
        // The handler copies the Ref and the index, since the loop variable and the shop parameter
        // are gone by the time a click arrives. If the Ref comes back null the click does nothing.
        card.add<eng::Button>().addListener([s, i] {
            if (auto* k = s.get()) k->PenSelectedFun(i);
        });
        card.add<game::ButtonClickSound>();
        auto& unselected = ui::sliced(card, "unSelected", "ui/white", {0, 0}, {260, 420});
        unselected.setColor(eng::Color{1, 1, 1, 0});
        auto& selected = ui::sliced(card, "selected", "ui/btn_yellow", {0, -175}, {220, 60});
        ui::text(selected.gameObject(), "label", "IN USE", 30, {0, 4}, {200, 50}, palette::white);
        ui::image(card, "pen", p.sprite, {0, 20}, {110, 300});
        // The progress bar is centred on the same spot as the "IN USE" label, {0, -175}, and both
        // start hidden. It fills horizontally from nothing: an amount of 0.5 would show 100 of its
        // 200 units.
        auto& filler = ui::image(card, "filler", "ui/white", {0, -175}, {200, 24});
        filler.setColor(palette::green);
        filler.setType(eng::Image::Type::Filled);
        filler.setFillMethod(eng::FillMethod::Horizontal);
        filler.setFillAmount(0);
        filler.gameObject().setActive(false);
        // Until the picker has looked at the saved pens, none is chosen and video pens are shut.
        selected.gameObject().setActive(false);
        unselected.gameObject().setActive(false);
        // Every card gets a veil, even one that starts open, so that pens_lockLayer has an entry
        // for each index. Only its active state depends on videoLock.
        GameObject& veil = padlock(card, "lockLayer", 100, art("studio/item_card", "ui/panel"));
        veil.setActive(p.videoLock);
        if (p.videoLock) {
            auto& lock = card.add<game::unlockedColorScript>();
            lock.isNotColor = true;
            lock.watchAdImg = videoBadge(card, {90, 170});
            // The lookup is by name, so the "pen" image has to be created before this point and
            // keep that name.
            lock.penObject = card.find("pen");
        }
        shop.pens_sprites.push_back(p.sprite);
        shop.pensBtns.emplace_back(card);
        shop.pens_unSelectedPNG.emplace_back(unselected.gameObject());
        shop.pens_selectedPNG.emplace_back(selected.gameObject());
        shop.pens_lockLayer.emplace_back(veil);
        shop.pens_filler.emplace_back(filler);
    }
    ui::iconButton(content, "backBtn", "ui/btn_round_pink", "ui/icon_close", {20, 20}, 100, [s] {
        if (auto* k = s.get()) k->closeShopPanel();
    }, ui::kTopRight);
    canvas.setActive(false);
}

// Builds the gallery the same way as the pen sheet, with an opaque picture for a backdrop and one
// page per complicated level. The pages are known only at run time, so the scroll content gets its
// real height after they are counted.
void buildGallery(GameObject& screens, game::PenShop& shop) {
    eng::Ref<game::PenShop> s(shop);
    GameObject& canvas = ui::fill(screens, "complexLevelsCanvas");
    auto& group = canvas.add<eng::CanvasGroup>();
    ui::image(canvas, "background", "ui/loading_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    canvas.get<eng::CanvasGroup>()->setBlocksRaycasts(true);
    shop.complexLevelsCanvas = group;
    GameObject& sheet = ui::fill(canvas, "complexLevels");
    auto& listGroup = sheet.add<eng::CanvasGroup>();
    listGroup.setAlpha(0);
    shop.scrollRectComplex = listGroup;
    ribbonTitle(sheet, "COLOUR BOOK", {0, 800}, 860);

    GameObject& view = ui::rect(sheet, "scroller", {0, -80}, {1040, 1500});
    view.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.01f});
    view.add<eng::Mask>().setShowMaskGraphic(false);
    // The height of 100 is a placeholder, replaced once the pages are laid out.
    GameObject& content = ui::rect(view, "complexLevelsContent", {0, 0}, {1040, 100}, ui::kTop);
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setContent(&content.rect());
    scroll.setHorizontal(false);
    shop.complexLevelsContent = content;

    const std::vector<int> levels = complexLevelNumbers(eng::DataPaths::get().assets + "/levels");
    // Buttons report their place in the gallery, not a level number, and this list translates
    // between them. With {3, 7}, the second button calls complexLevelSelected(1), which stands for
    // level index 7. The list and the buttons must therefore keep the same order.
    shop.complexLevelNumbers = levels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const int col = i % 2, row = i / 2;
        // Pages fill two columns, row by row: i = 3 is column 1, row 1, at {250, -510}. A lone
        // page is centred instead of sitting in the left column. The object is named after the
        // level index, while the visible label counts pages from 1.
        GameObject& b = ui::rect(content, "complex_level_" + std::to_string(levels[static_cast<size_t>(i)]),
                                 {levels.size() == 1 ? 0.0f : (col == 0 ? -1 : 1) * 250.0f, -30 - row * 480.0f},
                                 {460, 440}, ui::kTop);
        b.add<eng::Image>(art("studio/gallery_frame", "ui/panel")).setType(eng::Image::Type::Sliced);
        b.add<eng::Button>().addListener([s, i] {
            if (auto* k = s.get()) k->complexLevelSelected(i);
        });
        b.add<game::ButtonClickSound>();
        ui::image(b, "icon", "ui/icon_star_rate", {0, 30}, {180, 180}).setColor(palette::pink);
        ui::text(b, "label", "Page " + std::to_string(i + 1), 40, {0, -140}, {380, 60}, palette::ink, true);
        // The first page gets neither a lock script nor a video badge; each later one gets both.
        if (i > 0) {
            auto& lock = b.add<game::unlockedColorScript>();
            lock.isNotColor = true;
            lock.watchAdImg = videoBadge(b, {160, 150});
        }
        shop.complexLevels.emplace_back(b);
    }
    // Adding 1 before halving rounds an odd count up to a full row. Five pages make 3 rows and a
    // height of 1500, exactly the view's height; seven make 4 rows and 1980, which needs
    // scrolling.
    content.rect().setSizeDelta({1040, ((static_cast<int>(levels.size()) + 1) / 2) * 480.0f + 60});
    ui::iconButton(canvas, "galleryBackBtn", "ui/btn_round_pink", "ui/icon_back", {30, -150}, 110, [s] {
        if (auto* k = s.get()) k->closeGalleryPanel();
    }, ui::kTopLeft);
    canvas.setActive(false);
}

// The level panel: every main level as a bubble, completed ones with their stars, the
// next one with a twinkling star, the rest behind padlocks.
void buildLevelPanel(GameObject& screens, game::GameplayScript& g) {
    // The same count sizes the list and drives the bubble loop, so the scroll height always
    // matches the number of bubbles.
    const int count = game::LevelCatalog::count(eng::DataPaths::get().assets + "/levels", game::LevelFolder::Main);
    GameObject& canvas = ui::fill(screens, "LevelPanal");
    auto& group = canvas.add<eng::CanvasGroup>();
    // Besides being deactivated at the end, the panel starts transparent and lets touches through,
    // so showing it takes the active flag, the alpha and the raycast blocking together.
    group.setAlpha(0);
    group.setBlocksRaycasts(false);
    auto& dim = canvas.add<eng::Image>("ui/dim");
    dim.setColor(eng::Color{0.08f, 0.04f, 0.15f, 0.75f});
    auto& panel = canvas.add<game::levelScripts>();
    panel.LevelPanal = canvas;

    GameObject& content = ui::rect(canvas, "LevelContent", {0, 0}, {980, 1500});
    // Whole inside the safe area while a banner holds an edge, with the close control that
    // stands out over the card's corner.
    auto& fit = content.add<eng::ScaleToFit>();
    fit.designSize = {980, 1500};
    fit.margin = {0, 170};
    content.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    panel.levelPanalTopDown = content;
    ui::text(content, "title", "LEVELS", 60, {0, 660}, {500, 100}, palette::white).setOutline(
        eng::Color{0, 0, 0, 0.3f}, 3);
    GameObject& view = ui::rect(content, "LevelScrollRect", {0, -80}, {900, 1260});
    view.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.01f});
    view.add<eng::Mask>().setShowMaskGraphic(false);
    GameObject& list = ui::rect(view, "levels", {0, 0}, {900, 100}, ui::kTop);
    // Adding 2 before dividing by 3 rounds up to whole rows: 10 levels give 4 rows and a height of
    // 1160, which fits the 1260 view, while 13 give 5 rows and 1440.
    list.rect().setSizeDelta({900, ((count + 2) / 3) * 280.0f + 40});
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setContent(&list.rect());
    scroll.setHorizontal(false);
    // The scroll view has its own active flag, off from the start, so activating the canvas does
    // not reveal the bubbles. GameplayScript receives the view below as LevelScrollRect.
    view.setActive(false);

    eng::Ref<game::levelScripts> ref(panel);
    for (int i = 0; i < count; ++i) {
        // Three bubbles a row, left to right: i = 4 lands at {0, -310}. Names and printed numbers
        // count from 1, but the click handler passes the zero-based i, which is also the index
        // into the panel's lists.
        GameObject& b = ui::rect(list, "level_" + std::to_string(i + 1),
                                 {(i % 3 - 1) * 290.0f, -30 - (i / 3) * 280.0f}, {230, 240}, ui::kTop);
        b.add<eng::Image>("ui/btn_round_pink").setPreserveAspect(true);
        b.add<eng::Button>().addListener([ref, i] {
            if (auto* k = ref.get()) k->levelBtnClickFun(i);
        });
        ui::text(b, "number", std::to_string(i + 1), 64, {0, 10}, {160, 100}, palette::white).setOutline(palette::ink, 4);
        game::starOfObject stars;
        for (int k = 0; k < 3; ++k) {
            auto& st = ui::image(b, "star_" + std::to_string(k), "ui/star_on", {(k - 1) * 62.0f, -100}, {60, 60});
            st.gameObject().setActive(false);
            stars.star.emplace_back(st.gameObject());
        }
        panel.starOfObjects.push_back(stars);
        auto& twinkle = ui::image(b, "starAnim", "gameplay/sparkle", {80, 80}, {80, 80});
        auto& anim = twinkle.gameObject().add<eng::Animator>();
        eng::Ref<GameObject> tw(twinkle.gameObject());
        // Two yoyo loops of 0.4 seconds fill the 0.8-second state exactly, growing the star to 1.3
        // and bringing it back. Changing one duration without the other would cut the return short
        // or leave a pause.
        anim.addState("twinkle", 0.8f, [tw](eng::Animator& a) {
            if (auto* o = tw.get())
                a.track(eng::tween::scale(o->transform(), 1.3f, 0.4f).setLoops(2, eng::LoopType::Yoyo));
        }, "twinkle");
        anim.setDefaultState("twinkle");
        // The animator is disabled and its object is inactive, so both have to be switched on
        // before the star twinkles.
        anim.setEnabled(false);
        twinkle.gameObject().setActive(false);
        panel.starAnim.emplace_back(anim);
        // Both lists refer to the same animator, so a change made through one is seen through the
        // other.
        panel.UnlockAnim.emplace_back(anim);
        GameObject& lock = padlock(b, "lock", 90, "ui/round_white");
        panel.lockObject.emplace_back(lock);
    }
    auto& locked = canvas.add<eng::AudioSource>();
    locked.clip = eng::SoundBank::get("pop");
    panel.levelUnlockSOund = locked;
    // Closing goes through GameplayScript, not the panel's own script, because GameplayScript is
    // given the group, card and scroll view just below.
    eng::Ref<game::GameplayScript> gs(&g);
    ui::iconButton(content, "backBtn", "ui/btn_round_pink", "ui/icon_close", {20, 20}, 100, [gs] {
        if (auto* k = gs.get()) k->LevelshopBackBtnFun();
    }, ui::kTopRight);
    g.LevelObjectGroup = group;
    g.LevelContent = content;
    g.LevelScrollRect = view;
    canvas.setActive(false);
}

}  // namespace

void buildPenPicker(GameplaySceneContext& ctx) {
    // The shop lives on its own small object instead of on one of its canvases, since both of
    // those are inactive when building ends.
    GameObject& holder = ui::rect(ctx.screens, "PenShop", {0, 0}, {10, 10});
    auto& shop = holder.add<game::PenShop>();
    shop.GameplayScriptOBJ = &ctx.gameplay;
    shop.paintingMarker = ctx.paintingPenArt.getInChildren<eng::Image>(true);
    // This has to run before the pen panel fields are copied to the drawing controller further
    // down, because it is what fills pensCanvas and scrollRectPens.
    buildPens(ctx.screens, shop);
    buildGallery(ctx.screens, shop);

    eng::Ref<game::PenShop> s(shop);
    // On the right, under the side reward tile: the left edge holds the pain meter.
    ui::iconButton(ctx.gameUi, "penBtn", "ui/btn_round_green", "tools/paint_pen_1", {-80, 100}, 120, [s] {
        if (auto* k = s.get()) k->openPenSelection();
    }, ui::kRight);
    ctx.gameplay.hooks.openPenGallery = [s] {
        if (auto* k = s.get()) k->openGallerySelection();
    };
    // The drawing controller's own pen panel controls show and hide the same sheet.
    ctx.gameplay.penObjectGroup = shop.pensCanvas;
    if (auto* list = shop.scrollRectPens.get()) ctx.gameplay.penScrollRect = list->gameObject();

    buildLevelPanel(ctx.screens, ctx.gameplay);
    // The handler keeps a Ref to the script and not ctx, which is only a parameter of this call
    // and may not outlive it.
    eng::Ref<game::GameplayScript> g(&ctx.gameplay);
    ui::iconButton(ctx.gameUi, "levelsBtn", "ui/btn_round_purple", "ui/icon_star_rate", {-80, -40}, 120, [g] {
        if (auto* k = g.get()) k->LevelShopBtnFun();
    }, ui::kRight);
}

}  // namespace content::shops
