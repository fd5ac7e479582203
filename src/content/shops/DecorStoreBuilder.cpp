// The studio's decor and the decor store.
//
// The room: four wall styles (upper part), four floor styles (lower part) and four tables,
// each a layer the store swaps with a fill sweep, plus the sparkles of the change effects.
// The store: a panel that rises from the bottom of the hub with the option list (walls,
// floors, tables) and one style list per item; a style list holds the item's upgrade row
// (level, cash or video control) above its four style cards, which show a padlock until
// their level is bought and an "applied" banner on the style in use.
#include <string>

#include "content/shops/ShopArt.h"
#include "content/shops/ShopBuilders.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/settings/ButtonClickSound.h"
#include "game/shop/DecorCatalog.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/storeTupleData.h"

namespace content::shops {

namespace {

using eng::GameObject;
using eng::Vec2;
using game::DecorItem;

// Flat tints that stand in for a style while its art is not drawn yet.
const eng::Color kWallTints[] = {{0.93f, 0.89f, 0.95f, 1}, {1.0f, 0.80f, 0.87f, 1}, {0.75f, 0.42f, 0.35f, 1},
                                 {0.20f, 0.15f, 0.33f, 1}};
const eng::Color kFloorTints[] = {{0.72f, 0.72f, 0.76f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.72f, 0.50f, 0.30f, 1},
                                  {0.55f, 0.30f, 0.55f, 1}};
const eng::Color kTableTints[] = {{0.55f, 0.55f, 0.60f, 1}, {1.0f, 0.55f, 0.70f, 1}, {0.70f, 0.78f, 0.85f, 1},
                                  {0.85f, 0.65f, 0.20f, 1}};

const char* spriteBase(DecorItem item) {
    return item == DecorItem::Wall ? "studio/wall_" : item == DecorItem::Floor ? "studio/floor_" : "studio/table_";
}
// Does no range check: each table has four tints, so the caller must keep i within 0 to 3, as
// styleLook does with i % 4.
const eng::Color& tint(DecorItem item, int i) {
    return item == DecorItem::Wall ? kWallTints[i] : item == DecorItem::Floor ? kFloorTints[i] : kTableTints[i];
}

// A style picture: the drawn art, or a flat tint until it exists.
void styleLook(eng::Image& img, DecorItem item, int i) {
    // Sprite names count from 1 while styles count from 0: Floor with i = 2 gives
    // "studio/floor_3".
    const std::string name = spriteBase(item) + std::to_string(i + 1);
    const std::string sprite = art(name, "ui/white");
    img.setSprite(sprite);
    // Getting the same name back means the drawn art was found, and white leaves its colours as
    // they are. Otherwise the plain white sprite takes the tint, and a fifth style (i = 4) would
    // reuse the first one.
    img.setColor(sprite == name ? eng::Color::white() : tint(item, i % 4));
}

// Shows a padlock over a style card until the row's level reaches the style.
class StyleLockLook : public eng::Component {
public:
    // The pref that holds the row's bought level; the same key names the row in styleList.
    std::string rowKey;
    int style = 0;
    // The padlock object, a child of the card. This component sits on the card instead, so hiding
    // the veil does not stop the checks.
    eng::Ref<GameObject> veil;
    void lateUpdate() override {
        // Read again each frame, so a purchase removes the padlock without a call from the store.
        // With level 1 stored, style 1 is open (1 < 1 is false) while styles 2 and 3 stay locked.
        if (auto* v = veil.get()) v->setActive(eng::Prefs::getInt(rowKey) < style);
    }
};

// Shared setup for the wall, floor and table effects: a looping stream that stays off until it is
// played. The caller may change the settings afterwards, as the table does to get a single burst.
eng::ParticleSystem& sparkles(GameObject& parent, const std::string& name, float y) {
    GameObject& o = ui::rect(parent, name, {0, y}, {10, 10}, ui::kTop);
    auto& ps = o.add<eng::ParticleSystem>();
    auto& s = ps.settings();
    s.sprite = "gameplay/sparkle";
    s.playOnAwake = false;
    s.loop = true;
    s.duration = 1;
    s.rateOverTime = 70;
    s.shapeRadius = 480;
    s.lifetime = {0.5f, 0.9f};
    s.startSpeed = {60, 220};
    s.startSize = {28, 64};
    s.rotationSpeed = {-180, 180};
    s.startColorA = eng::Color{1, 1, 1, 1};
    s.startColorB = eng::Color{1, 0.9f, 0.5f, 1};
    s.alphaOverLifetime = {1, 0};
    s.sizeOverLifetime = {1, 0.4f};
    return ps;
}

// Fills the store's layer lists in style order, so index i in walls, floors and tables is the same
// style i that the card buttons pass on. Reads the particle rest heights from the store, so the
// component must exist first.
void buildRoom(GameObject& room, game::decorStoreController& store) {
    const auto& cat = game::DecorCatalog::current();
    GameObject& walls = ui::fill(room, "walls");
    for (int i = 0; i < 4; ++i) {
        GameObject& w = ui::fill(walls, "wall_" + std::to_string(i));
        auto& img = w.add<eng::Image>();
        styleLook(img, DecorItem::Wall, i);
        // The Filled type is what lets a change of fill amount sweep the layer in or out. Walls
        // and floors use the same method and origin, so both sweep the same way.
        img.setType(eng::Image::Type::Filled);
        img.setFillMethod(eng::FillMethod::Vertical);
        img.setFillOrigin(1);
        img.setRaycastTarget(false);
        // Style 0 is the look the room starts with; the other walls wait inactive.
        w.setActive(i == 0);
        store.walls.emplace_back(img);
    }
    GameObject& floors = ui::fill(room, "floors");
    for (int i = 0; i < 4; ++i) {
        GameObject& f = ui::fill(floors, "floor_" + std::to_string(i));
        auto& img = f.add<eng::Image>();
        styleLook(img, DecorItem::Floor, i);
        img.setType(eng::Image::Type::Filled);
        img.setFillMethod(eng::FillMethod::Vertical);
        img.setFillOrigin(1);
        img.setRaycastTarget(false);
        store.floors.emplace_back(img);
    }
    store.wallChangingParticles = sparkles(room, "wallChangingParticles", store.wallParticlesRestY);
    store.floorChangingParticles = sparkles(room, "floorChangingParticles", store.floorParticlesRestY);

    // The table stands on the floor line to the right of the door, clear of the customer's
    // spot in the middle; the store lifts it a little while the tables list is open.
    store.tableGroupHiddenY = 740;
    // 18 units above the hidden height, which is the small lift. Both heights are set before the
    // group is created, because the group is placed at the hidden one.
    store.tableGroupShownY = 758;
    GameObject& tableGroup = ui::rect(room, "tableObject", {250, store.tableGroupHiddenY}, {760, 10}, ui::kBottom);
    // With the pivot at the bottom centre, the 0.8 scale shrinks the table towards the floor line
    // instead of lifting its feet off it. A 700 by 500 table then covers 560 by 400 units.
    tableGroup.rect().setPivot({0.5f, 0});
    tableGroup.transform().setLocalScale(0.8f);
    // A second level inside the group with its own resting height (tableHolderY below), so a move
    // of the holder adds to the group's lift instead of overwriting it.
    GameObject& holder = ui::rect(tableGroup, "tableParentObj", {0, 0}, {760, 10}, ui::kBottom);
    holder.rect().setPivot({0.5f, 0});
    for (int i = 0; i < 4; ++i) {
        GameObject& t = ui::rect(holder, "table_" + std::to_string(i), {0, 0}, {700, 500}, ui::kBottom);
        t.rect().setPivot({0.5f, 0});
        auto& img = t.add<eng::Image>();
        styleLook(img, DecorItem::Table, i);
        img.setPreserveAspect(true);
        img.setRaycastTarget(false);
        t.setActive(i == 0);
        // Kept as whole objects, unlike the wall and floor images: a table picture is not of the
        // Filled type, so it is switched by its active flag rather than swept.
        store.tables.emplace_back(t);
    }
    auto& tableFx = sparkles(holder, "tableChangingParticles", 250);
    // Turns the shared stream into one burst: no loop, no steady rate, 40 particles at time 0. As
    // a child of the holder, the effect moves and scales with the table.
    tableFx.settings().loop = false;
    tableFx.settings().rateOverTime = 0;
    tableFx.settings().bursts = {{0, 40}};
    tableFx.settings().shapeRadius = 300;
    store.tableChangingParticles = tableFx;
    store.tableObject = tableGroup;
    store.tableParentObj = holder;
    store.tableHolderY = 0;
    // Taken from the catalog's wall entry, for the camera that buildDecorStore hands to the store.
    store.colorsAccoringToWall = cat.of(DecorItem::Wall).cameraColours;
    auto& sound = room.add<eng::AudioSource>();
    sound.clip = eng::SoundBank::get("sparkle");
    sound.volume = 0.7f;
    store.fillingSOund = sound;
}

// One item's style list: the upgrade row above the four style cards.
GameObject& styleList(GameObject& panel, game::decorStoreController& store, DecorItem item, const char* name,
                      std::vector<eng::Ref<game::storeTupleData>>& rows) {
    // The catalog entry decides the number of cards, the prices and the pref key, so they stay in
    // step with each other.
    const game::DecorEntry& entry = game::DecorCatalog::current().of(item);
    eng::Ref<game::decorStoreController> s(store);
    // Starts parked out of view, so listHiddenY must already hold this panel's value when the list
    // is built.
    GameObject& list = ui::rect(panel, name, {0, store.listHiddenY}, {1080, 800}, ui::kTop);

    GameObject& rowObj = ui::rect(list, entry.rowKey, {0, -90}, {1000, 150}, ui::kTop);
    rowObj.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.75f});
    rowObj.get<eng::Image>()->setRaycastTarget(false);
    auto& row = rowObj.add<game::storeTupleData>();
    row.DecorName = entry.rowKey;
    // The highest level, not the number of styles: style 0 comes with the studio, so four styles
    // give levels 0 to 3 and three upgrades.
    row.maxValue = static_cast<int>(entry.styles.size()) - 1;
    row.levelBucks = entry.prices;
    ui::text(rowObj, "title", entry.title, 50, {-330, 22}, {300, 70}, palette::purple, true,
             eng::Text::Align::MiddleLeft);
    row.lvlText = ui::text(rowObj, "lvlText", "LVL 1", 36, {-330, -36}, {300, 50}, palette::ink, true,
                           eng::Text::Align::MiddleLeft);
    eng::Ref<game::storeTupleData> r(row);
    // This button and the video one below share the same place, size and handler. The row gets
    // both objects and is what tells them apart, so a change to the position of one belongs in the
    // other as well.
    auto& cash = quietButton(rowObj, "bucksPanel", "ui/btn_green", {250, 0}, {400, 120}, [r] {
        if (auto* k = r.get()) k->upgradeFun();
    });
    ui::image(cash.gameObject(), "arrow", art("studio/upgrade_arrow", "ui/icon_play"), {-145, 6}, {70, 70});
    GameObject& tagHolder = ui::rect(cash.gameObject(), "price", {40, 6}, {260, 80});
    // The first upgrade's price is only the starting text; an entry without prices shows 0 instead
    // of reading past the end of the list.
    row.BucksBtnText = priceTag(tagHolder, "tag", {0, 0}, 250, entry.prices.empty() ? 0 : entry.prices[0]);
    auto& video = quietButton(rowObj, "upgradeBtn", "ui/btn_purple", {250, 0}, {400, 120}, [r] {
        if (auto* k = r.get()) k->upgradeFun();
    });
    auto& arrow = ui::image(video.gameObject(), "upgradeBtn_icon", art("studio/upgrade_arrow", "ui/icon_play"),
                            {-120, 6}, {70, 70});
    auto& vIcon = ui::image(video.gameObject(), "upgradeBtn_videoIcon", "ui/icon_video", {20, 6}, {90, 90});
    ui::text(video.gameObject(), "label", "FREE", 40, {130, 6}, {140, 70}, palette::white);
    row.bucksPanel = cash.gameObject();
    row.upgradeBtn = video.gameObject();
    row.upgradeBtn_icon = arrow.gameObject();
    row.upgradeBtn_videoIcon = vIcon.gameObject();
    // Rows join the shared list in the order the style lists are built: wall, floor, table.
    rows.emplace_back(row);

    // The style cards.
    auto& marks = item == DecorItem::Wall ? store.walls_selected
                                          : item == DecorItem::Floor ? store.floors_selected : store.tables_selected;
    const int n = static_cast<int>(entry.styles.size());
    // Sized by style, so marks[i] belongs to style i. Slot 0 stays an empty Ref because the
    // starting style gets no banner; code that walks this list has to expect that.
    marks.resize(static_cast<size_t>(n));
    // Keeps the row of cards within about 1000 units: four styles sit 250 apart, five would sit
    // 200 apart. A single style takes the plain 250.
    const float step = n > 1 ? std::min(250.0f, 1000.0f / static_cast<float>(n)) : 250.0f;
    for (int i = 0; i < n; ++i) {
        // Centres the row on the list: with four styles the offsets are -375, -125, 125 and 375.
        GameObject& card = ui::rect(list, "style_" + std::to_string(i),
                                    {(i - (n - 1) * 0.5f) * step, -280}, {230, 330}, ui::kTop);
        card.add<eng::Image>(art("studio/item_card", "ui/panel")).setType(eng::Image::Type::Sliced);
        card.get<eng::Image>()->setRaycastTarget(false);
        auto& pic = ui::image(card, "picture", "", {0, 30}, {190, 190});
        styleLook(pic, item, i);
        ui::text(card, "name", entry.styles[static_cast<size_t>(i)], 26, {0, -100}, {210, 40}, palette::ink, true)
            .setBestFit(true, 14);
        // Pressed by the row when its level is bought (players buy levels, not cards).
        auto& b = card.add<eng::Button>();
        // The button is not interactable, and without this the disabled state could change the
        // look of the card.
        b.setTransition(eng::Button::Transition::None);
        b.setInteractable(false);
        // Captures the style index by value, so each card applies its own style, and does nothing
        // once the store is gone.
        b.addListener([s, item, i] {
            auto* k = s.get();
            if (!k) return;
            if (item == DecorItem::Wall) k->wallBtnsFun(i);
            else if (item == DecorItem::Floor) k->floorBtnsFun(i);
            else k->tableBtnFun(i);
        });
        // Starts at style 1, so entry k of upgradableBtns is style k + 1: buying the first upgrade
        // presses entry 0. The upper bound keeps the list to three buttons however many styles the
        // catalog has.
        if (i > 0 && i <= 3) row.upgradableBtns.emplace_back(b);
        // Style 0 has nothing to buy, so it gets neither a banner nor a padlock.
        if (i > 0) {
            auto& mark = ui::sliced(card, "applied", "ui/btn_green", {0, 130}, {200, 64});
            // Wall and floor banners can fill from one side along with the sweep of their layer. A
            // table banner keeps the sliced type and appears whole, as the tables do.
            if (item != DecorItem::Table) {
                mark.setType(eng::Image::Type::Filled);
                mark.setFillMethod(eng::FillMethod::Horizontal);
            }
            mark.setFillAmount(0);
            ui::text(mark.gameObject(), "label", "APPLIED", 28, {0, 4}, {180, 50}, palette::white);
            mark.gameObject().setActive(false);
            marks[static_cast<size_t>(i)] = mark;
            // Uses the same art as the card, so the veil matches the card's shape.
            GameObject& veil = padlock(card, "lock", 90, art("studio/item_card", "ui/panel"));
            auto& look = card.add<StyleLockLook>();
            look.rowKey = entry.rowKey;
            look.style = i;
            look.veil = veil;
        }
    }
    return list;
}

}  // namespace

// The controller sits on the room while the panel hangs under the hub canvas and starts inactive,
// so the controller stays active when the store is closed. The order matters: the layout values
// come first because the room and lists read them while being built, and the rows are linked only
// after all three lists exist.
game::decorStoreController& buildDecorStore(GameObject& hubCanvas, GameObject& room, eng::Camera* camera,
                                            eng::Image* fadeScreen) {
    auto& store = room.add<game::decorStoreController>();
    store.cameraColor = camera;
    // The panel's own layout: lists and options slide below the panel's visible part.
    store.optionsShownY = -90;
    // The panel is 900 high and masked, so an offset of -1000 from its top puts a list 100 units
    // past the lower edge, where it cannot be seen. Making the panel taller means lowering both
    // hidden values.
    store.optionsHiddenY = -1000;
    store.listShownY = -90;
    store.listHiddenY = -1000;
    buildRoom(room, store);
    eng::Ref<game::decorStoreController> s(store);

    GameObject& panel = ui::rect(hubCanvas, "storeSelectionPanel", {0, store.panelClosedY}, {1080, 900}, ui::kBottom);
    // Anchored to the bottom of the screen with its pivot at the top, the panel's y is the height
    // of its upper edge: at 0 it lies wholly below the screen, at 900 it is fully in view.
    panel.rect().setPivot({0.5f, 1});
    panel.add<eng::CanvasGroup>();
    auto& bg = panel.add<eng::Image>("ui/panel");
    bg.setType(eng::Image::Type::Sliced);
    // Clips the lists and options while they slide, and hides those parked below the panel.
    panel.add<eng::Mask>();
    ui::text(panel, "title", "DECOR STORE", 56, {0, -50}, {600, 80}, palette::white, true, eng::Text::Align::MiddleCenter,
             ui::kTop)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    auto& close = ui::iconButton(panel, "storeCloseBtn", "ui/btn_round_pink", "ui/icon_close", {-20, -20}, 100, [s] {
        if (auto* k = s.get()) k->closeStorePanelBG_Fun();
    }, ui::kTopRight);
    // Relies on iconButton having put a ButtonClickSound on the button; the pointer is not tested.
    close.gameObject().get<game::ButtonClickSound>()->soundIndux = 1;
    // This button and the tick start hidden; the store receives both below and shows them when
    // they apply.
    close.gameObject().setActive(false);
    auto& tick = ui::iconButton(panel, "tickBtn_scroller", "ui/btn_round_green", "ui/icon_back", {20, -20}, 100, [s] {
        if (auto* k = s.get()) k->scrollerTickBtnFun();
    }, ui::kTopLeft);
    tick.gameObject().setActive(false);

    GameObject& options = ui::rect(panel, "optionsPanel", {0, store.optionsShownY}, {1080, 800}, ui::kTop);
    const char* titles[] = {"WALLS", "FLOORS", "TABLES"};
    // Runs parallel to titles, and the press handler below tests the same index. Reordering the
    // options means changing all three together.
    const DecorItem items[] = {DecorItem::Wall, DecorItem::Floor, DecorItem::Table};
    for (int i = 0; i < 3; ++i) {
        // The step of 215 is the button height of 190 plus a gap of 25, which puts the options at
        // -110, -325 and -540.
        auto& b = ui::button(options, std::string("option_") + titles[i], "ui/btn_purple", {0, -110.0f - i * 215.0f},
                             {960, 190}, [s, i] {
                                 auto* k = s.get();
                                 if (!k) return;
                                 if (i == 0) k->wallSelectionFun();
                                 else if (i == 1) k->floorSelectionFun();
                                 else k->tableSelectionFun();
                             },
                             {}, ui::kTop);
        // A square sample of the item's first upgrade, like the style cards show it.
        auto& t = ui::image(b.gameObject(), "thumb", "", {-340, 6}, {140, 140});
        styleLook(t, items[i], 1);
        // Lets a press on the sample reach the button behind it.
        t.setRaycastTarget(false);
        ui::text(b.gameObject(), "label", titles[i], 64, {40, 6}, {460, 110}, palette::white).setOutline(
            eng::Color{0, 0, 0, 0.3f}, 3);
        // The back icon mirrored by a negative x scale, so it points forward.
        ui::image(b.gameObject(), "arrow", "ui/icon_back", {380, 6}, {80, 80}).transform().setLocalScale({-1, 1, 1});
    }
    store.optionsPanel = options;
    // Each call also appends its row to store.rows, so the order of these three calls fixes the
    // order of the rows.
    store.wallPanel = styleList(panel, store, DecorItem::Wall, "wallPanel", store.rows);
    store.floorPanel = styleList(panel, store, DecorItem::Floor, "floorPanel", store.rows);
    store.tablePanel = styleList(panel, store, DecorItem::Table, "tablePanel", store.rows);
    // Has to wait for the last list: linked inside styleList, the wall row would get a list
    // without the floor and table rows.
    for (auto& r : store.rows)
        if (auto* row = r.get()) row->storeTupleData_BTNs = store.rows;
    // Hidden only after everything is built; the store opens it through the reference below.
    panel.setActive(false);

    store.storeSelectionPanel = panel;
    store.storeCloseBtn = close.gameObject();
    store.tickBtn_scroller = tick.gameObject();
    // One button plays both the tick and the back role, so hiding or showing it through either
    // reference affects the other too.
    store.backBtn_scroller = tick.gameObject();
    store.fadeScreen = fadeScreen;
    return store;
}

}  // namespace content::shops
