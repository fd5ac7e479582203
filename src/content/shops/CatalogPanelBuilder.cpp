// The studio gallery: a full-screen panel with the total of stars and a scrolling grid of
// framed tattoos, each drawn from its level file in the colours the player painted, with
// its accuracy and stars.
//
// There is an entry for every tattoo the studio can serve: the main levels, then the flags,
// then the small tattoos. A tattoo counts as served once the drawing scene has saved a
// colour for one of its parts; the count of served customers reveals that many served
// entries, packed into the grid in that order. Entry objects (and so their saved "shown"
// and accuracy keys) are "catalog_item_N" for main level N, "catalog_flag_N" and
// "catalog_small_N" for the others.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/shops/ShopArt.h"
#include "content/shops/ShopBuilders.h"
#include "content/shops/TextureStore.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/gameplay/PaintedColours.h"
#include "game/gameplay/ShapeRaster.h"
#include "game/levels/LevelCatalog.h"
#include "game/levels/LevelFile.h"
#include "game/settings/ButtonClickSound.h"
#include "game/studio/catalogController.h"
#include "game/studio/catalogTupple.h"

namespace content::shops {

namespace {
constexpr eng::Vec2 kBackdrop{1080 * 1.5f, 1920 * 1.5f};

using eng::GameObject;
using eng::Vec2;

constexpr Vec2 kEntry{480, 600};
// Cards are 600 high, so this step leaves 30 between rows.
constexpr float kEntryStep = 630;
// The longer side of a level's bounds is scaled to this length.
constexpr float kPicture = 360;
constexpr float kDensity = 1.5f;  // bitmap pixels per level unit

// Size and position are in level units, so pieces of one level line up under a shared holder,
// which alone carries the scale. The area is read before the bitmap is moved into the store. Empty
// art still gives an image, but without a texture.
eng::Image& levelArt(GameObject& parent, const std::string& name, TextureStore& store, game::RasterArt art) {
    GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({art.area.w, art.area.h});
    o.rect().setAnchoredPosition(art.area.center());
    auto& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    if (!art.empty()) img.setTexture(&store.add(std::move(art.bitmap)));
    return img;
}

struct GalleryLevel {
    game::LevelFolder folder;
    int index;
    std::string entryName;
};

// The level behind an entry, read once per process (a gallery opened again reads nothing).
const game::LevelData* readLevel(const std::string& levelsDir, GalleryLevel g) {
    static std::map<std::string, std::optional<game::LevelData>> cache;
    const std::string path = game::LevelCatalog::levelPath(levelsDir, g.folder, g.index);
    auto it = cache.find(path);
    if (it == cache.end()) {
        game::LevelLoadResult r = game::LevelFile::load(path);
        if (!r.ok()) eng::logf(eng::LogLevel::Warning, "gallery: ", path, " has no picture: ", r.error);
        it = cache.emplace(path, r.ok() ? std::optional<game::LevelData>(std::move(*r.level)) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
}

// A tattoo was served when the drawing scene saved a colour for any of its parts; a small
// tattoo of line art alone shows by its served mark. An entry the gallery has shown once
// stays (the served marks of the small tattoos are cleared when they all have been drawn).
bool wasServed(const std::string& levelsDir, GalleryLevel g, const std::string& entryName) {
    if (eng::Prefs::getInt(entryName) == 1) return true;
    const game::LevelData* level = readLevel(levelsDir, g);
    if (!level) return false;
    for (const game::PaintStep& step : level->painting)
        if (!game::PaintedColours::savedText(level->name, step.partName).empty()) return true;
    return g.folder == game::LevelFolder::Small && !level->spriteName.empty() &&
           eng::Prefs::getInt(level->spriteName) == 1;
}

// Draws an entry from its level file: one white picture per painted part (tinted by the
// gallery with the saved colour), the line art and the decor on top.
void buildEntryArt(game::catalogController::Entry& entry, const game::LevelData& level) {
    GameObject* parent = entry.catalogParent.get();
    if (!parent) return;
    GameObject* holder = parent->find("picture/tattoo");
    if (!holder) return;
    entry.levelName = level.name;
    auto& store = holder->add<TextureStore>();
    const float side = std::max(level.bounds.w, level.bounds.h);
    const float scale = side > 1 ? kPicture / side : 1;
    holder->transform().setLocalScale(scale);
    holder->rect().setAnchoredPosition({-level.bounds.center().x * scale, -level.bounds.center().y * scale});
    const float density = std::min(2.0f, kDensity * scale * 1.4f);
    for (const game::PaintStep& step : level.painting) {
        auto& part = levelArt(*holder, step.partName, store,
                              game::ShapeRaster::fill(step.polygons, eng::Color::white(), 2, density));
        part.setColor(step.fillColour.withAlpha(1));
        entry.coloredparts.emplace_back(part);
    }
    if (!level.decor.empty())
        levelArt(*holder, "decor", store, game::ShapeRaster::shapes(level.decor, level.bounds, 4, density));
    for (const game::SplineData& s : level.splines)
        levelArt(*holder, "line_" + s.name, store, game::ShapeRaster::shapes(s.shapes, s.bounds, s.lineWidth + 2, density));
}

Vec2 slotPosition(int slot) {
    const int col = slot % 2, row = slot / 2;
    return {(col == 0 ? -1 : 1) * 255.0f, -30 - row * kEntryStep};
}

GameObject& entryCard(GameObject& content, int i, const std::string& name, game::catalogController::Entry& entry) {
    GameObject& card = ui::rect(content, name, slotPosition(i), kEntry, ui::kTop);
    card.add<eng::Image>(art("studio/gallery_frame", "ui/panel")).setType(eng::Image::Type::Sliced);
    GameObject& picture = ui::rect(card, "picture", {0, 80}, {kPicture + 20, kPicture + 20});
    auto& skin = picture.add<eng::Image>("ui/round_white");
    skin.setColor(eng::Color{0.98f, 0.86f, 0.76f, 1});
    skin.setRaycastTarget(false);
    GameObject& tattoo = picture.addChild("tattoo", eng::TransformKind::Rect);
    tattoo.rect().setSizeDelta({0, 0});
    ui::text(card, "label", "Tattoo #" + std::to_string(i + 1), 32, {0, -130}, {420, 50}, palette::ink, true)
        .setBestFit(true, 16);

    auto& tupple = card.add<game::catalogTupple>();
    GameObject& stars = ui::rect(card, "stars", {0, -190}, {300, 90});
    for (int s = 0; s < 3; ++s) {
        const Vec2 pos{(s - 1) * 95.0f, s == 1 ? 10.0f : 0.0f};
        ui::image(stars, "empty_" + std::to_string(s + 1), "ui/star_off", pos, {84, 84});
        auto& on = ui::image(stars, "star_" + std::to_string(s + 1), "ui/star_on", pos, {84, 84});
        on.gameObject().setActive(false);
        (s == 0 ? tupple.star_1 : s == 1 ? tupple.star_2 : tupple.star_3) = on.gameObject();
    }
    tupple.accuracyPercentage =
        ui::text(card, "accuracyPercentage", "", 30, {0, -255}, {420, 46}, palette::purple, true);
    entry.catalogParent = card;
    card.setActive(false);
    return card;
}

}  // namespace

game::catalogController& buildCatalogPanel(GameObject& parent, const std::string& levelsDir) {
    GameObject& panel = ui::fill(parent, "catalogPanel");
    panel.add<eng::ScaleToFit>();  // whole inside the safe area while a banner holds an edge
    auto& group = panel.add<eng::CanvasGroup>();
    auto& cat = panel.add<game::catalogController>();
    cat.catalogPanel = group;
    eng::Ref<game::catalogController> c(cat);

    // Reaches past the sheet's edges, so the sheet scaled into the safe area still hides
    // the studio round it.
    auto& bg = ui::image(panel, "background", "ui/loading_bg", {0, 0}, kBackdrop);
    bg.setPreserveAspect(false);
    bg.setRaycastTarget(true);
    panelTitle(panel, "GALLERY");
    auto& close = ui::iconButton(panel, "closeBtn", "ui/btn_round_pink", "ui/icon_close", {-30, -150}, 110, [c] {
        if (auto* k = c.get()) k->closeCatalogPanel();
    }, ui::kTopRight);
    close.gameObject().get<game::ButtonClickSound>()->soundIndux = 1;

    GameObject& total = ui::rect(panel, "totalStars", {0, 690}, {320, 100});
    total.add<eng::Image>("ui/cash_box").setType(eng::Image::Type::Sliced);
    ui::image(total, "star", "ui/star_on", {-110, 4}, {86, 86});
    cat.totatStarsText = ui::text(total, "totatStarsText", "0", 52, {40, 2}, {200, 80}, palette::white, true);

    GameObject& view = ui::rect(panel, "scroller", {0, -130}, {1060, 1460});
    view.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.01f});
    view.add<eng::Mask>().setShowMaskGraphic(false);
    GameObject& content = ui::rect(view, "content", {0, 0}, {1060, 100}, ui::kTop);
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setContent(&content.rect());
    scroll.setHorizontal(false);

    std::vector<GalleryLevel> levels;
    const std::pair<game::LevelFolder, const char*> folders[] = {
        {game::LevelFolder::Main, "catalog_item_"}, {game::LevelFolder::Flags, "catalog_flag_"},
        {game::LevelFolder::Small, "catalog_small_"}};
    for (const auto& [folder, prefix] : folders) {
        const int n = game::LevelCatalog::count(levelsDir, folder);
        for (int i = 0; i < n; ++i) {
            cat.gameLevels.emplace_back();
            const std::string name = prefix + std::to_string(i);
            entryCard(content, static_cast<int>(levels.size()), name, cat.gameLevels.back());
            levels.push_back({folder, i, name});
        }
    }
    cat.buildEntry = [c, levelsDir, levels](int index) {
        auto* k = c.get();
        if (!k || index < 0 || index >= static_cast<int>(levels.size())) return;
        if (const game::LevelData* level = readLevel(levelsDir, levels[static_cast<size_t>(index)]))
            buildEntryArt(k->gameLevels[static_cast<size_t>(index)], *level);
    };
    cat.wasServed = [levelsDir, levels](int index) {
        return index >= 0 && index < static_cast<int>(levels.size()) &&
               wasServed(levelsDir, levels[static_cast<size_t>(index)], levels[static_cast<size_t>(index)].entryName);
    };
    eng::Ref<GameObject> contentRef(&content);
    cat.placeEntry = [c, contentRef](int index, int slot) {
        auto* k = c.get();
        GameObject* card = k ? k->gameLevels[static_cast<size_t>(index)].catalogParent.get() : nullptr;
        if (!card) return;
        card->rect().setAnchoredPosition(slotPosition(slot));
        if (GameObject* label = card->find("label"))
            if (auto* t = label->get<eng::Text>()) t->setText("Tattoo #" + std::to_string(slot + 1));
        // The scroll reaches the last entry shown.
        if (GameObject* list = contentRef.get())
            list->rect().setSizeDelta({1060, std::max(list->rect().sizeDelta().y, (slot / 2 + 1) * kEntryStep + 60)});
    };
    content.rect().setSizeDelta({1060, kEntryStep + 60});

    GameObject& none = ui::rect(panel, "catalog_itemNotFound", {0, 0}, {860, 560});
    none.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::image(none, "icon", "ui/icon_camera", {0, 110}, {150, 150}).setColor(palette::purple);
    auto& msg = ui::text(none, "text", "No tattoos yet!\nServe your first customer to fill the gallery.", 44,
                         {0, -90}, {760, 220}, palette::ink, true);
    msg.setWrap(true);
    none.setActive(false);
    cat.catalog_itemNotFound = none;

    panel.setActive(false);
    return cat;
}

}  // namespace content::shops
