// The puzzle scene: the hub on top (level progress, the emoji being worked toward), the
// level in the middle, built from the data files under assets/emoji/puzzles, and the
// hint, shop, wheel and games row around it.
#include "content/ui/Bursts.h"
#include "content/emoji/EmojiScenes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/emoji/EmojiArt.h"
#include "content/emoji/EmojiOverlayBuilder.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/platform/DataPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/EmojiPictures.h"
#include "game/gameplay/NumberPosition.h"
#include "game/emoji/LinkLine.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/emoji/PuzzleLevelData.h"
#include "game/emoji/puzzleGameController.h"
#include "game/emoji/startCount.h"
#include "game/settings/SettingsUI.h"

namespace content::emoji {

namespace {

using eng::GameObject;
namespace pal = content::palette;

// Reads the level files on the first call and returns the same list afterwards. The flag is set
// before reading, so a missing folder or an empty result is not retried while the program runs.
// The list is not changed after loading, which keeps indices and references into it valid for the
// level callback.
std::vector<game::PuzzleLevelData>& levels() {
    static std::vector<game::PuzzleLevelData> list;
    static bool loaded = false;
    if (loaded) return list;
    loaded = true;
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(eng::DataPaths::get().assets) / "emoji" / "puzzles";
    std::vector<fs::path> files;
    // With the error code, opening a missing folder gives an empty loop instead of an exception;
    // the empty-list warning below then reports it.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, so sorting is what fixes the level order. Paths compare as
    // text, not as numbers: "10.json" comes before "2.json" unless the names are zero-padded.
    std::sort(files.begin(), files.end());
    const int count = static_cast<int>(catalog().emojis().size());
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        game::PuzzleLevelData d;
        std::string error;
        // A file that fails to parse is left out and later levels move down: if the second of
        // three files is bad, the third becomes index 1. Saved progress counted in levels
        // therefore depends on which files load.
        if (game::PuzzleLevelData::parse(text.str(), count, d, error)) {
            d.name = f.filename().string();
            list.push_back(std::move(d));
        } else {
            eng::Log::warning("puzzle: skipping " + f.string() + ": " + error);
        }
    }
    if (list.empty()) eng::Log::warning("puzzle: no usable level under " + dir.string());
    return list;
}

// One cell: card (own image), 0 picture, 1 anchor dot, 2 highlight ring; its line lives on
// the level's line layer.
game::puzzleCellScript& cell(GameObject& grid, GameObject& lines, const std::string& sprite, int serial, bool left,
                             int index) {
    // Cells start stacked at the grid's centre. buildLevel spreads them with layoutGrids or
    // randomizeThePositions once both columns are filled.
    GameObject& o = ui::rect(grid, (left ? "L" : "R") + std::to_string(index), {0, 0}, {180, 180});
    o.add<eng::Image>("emoji/ui/cell").setRaycastTarget(false);
    game::EmojiPictures::ensure(sprite);
    ui::image(o, "picture", sprite, {0, 0}, {140, 140});
    // The dot sits on the side facing the other column. The cell is 180 wide, so an offset of 100
    // puts the dot's centre 10 units outside its edge.
    auto& dot = ui::image(o, "anchor", "emoji/ui/dot", {left ? 100.0f : -100.0f, 0}, {44, 44});
    auto& ring = ui::image(o, "highlight", "emoji/ui/cell_ring", {0, 0}, {180, 180});
    ring.setAlpha(0);
    GameObject& lineObj = ui::rect(lines, "line", {0, 0}, {10, 16});
    auto& lineImg = lineObj.add<eng::Image>("ui/white");
    lineImg.setColor(eng::Color{0.18f, 0.78f, 0.5f, 1});
    lineImg.setRaycastTarget(false);
    auto& line = lineObj.add<game::LinkLine>();
    // The line starts hidden, and the cell keeps a reference to it because it is not among the
    // cell's own children.
    lineObj.setActive(false);
    auto& c = o.add<game::puzzleCellScript>();
    c.serialNumber = serial;
    c.left = left;
    c.right = !left;
    c.lineOBJ = line;
    c.cellImage = dot;
    c.highlight = ring;
    c.defaultOption = "emoji/ui/dot";
    c.correctOption = "emoji/ui/dot_on";
    c.hintOption = "emoji/ui/dot_hint";
    return c;
}

// Builds one level as a new child of the area and returns its script, which belongs to that child
// object. It does not remove an earlier level; that is left to the caller. The order matters:
// cells first, then their layout, and only then the hand positions, which are read from where the
// cells ended up.
game::PuzzleEmojiLevel* buildLevel(GameObject& area, const game::PuzzleLevelData& d) {
    const bool two = d.kind == game::PuzzleLevelData::Kind::TwoPic;
    GameObject& root = ui::fill(area, "level");
    GameObject& lines = ui::fill(root, "lines");
    GameObject& leftGrid = ui::rect(root, "leftGrid", {-250, 0}, {200, 900});
    GameObject& rightGrid = ui::rect(root, "rightGrid", {250, 0}, {200, 900});
    game::PuzzleEmojiLevel* level = nullptr;
    if (two) {
        auto& t = root.add<game::PuzzleEmojiLevelTwoPicMatch>();
        level = &t;
        // Here the serial says whether an option is part of the answer, not which pair it belongs
        // to. Options 5, 9, 12 with 9 and 12 correct get serials 0, 1, 1. Both question slots on
        // the right carry 1, so either correct emoji matches either slot.
        for (size_t i = 0; i < d.options.size(); ++i) {
            int n = d.options[i];
            bool ok = std::find(d.correct.begin(), d.correct.end(), n) != d.correct.end();
            t.leftGridItems.emplace_back(&cell(leftGrid, lines, game::EmojiCatalog::glyphSprite(n), ok ? 1 : 0, true,
                                               static_cast<int>(i)));
        }
        for (int i = 0; i < 2; ++i) t.rightGridItems.emplace_back(&cell(rightGrid, lines, "emoji/ui/question", 1, false, i));
        t.DefaultSprite = "emoji/ui/question";
        t.DragAbleInitialPosition = {0, 0};
        // The merged picture to make, revealed at the first link; a "?" until then.
        std::string result = game::EmojiCatalog::mixSprite(d.resultRow, d.resultCol);
        game::EmojiPictures::ensure(result);
        GameObject& resultBox = ui::rect(root, "result", {0, -560}, {260, 260});
        resultBox.add<eng::Image>("emoji/ui/merge_circle").setRaycastTarget(false);
        auto& dull = ui::image(resultBox, "DullImage", result, {0, 0}, {200, 200});
        dull.setEnabled(false);
        auto& q = ui::image(resultBox, "ChildDullObject", "emoji/ui/question", {0, 0}, {160, 160});
        t.DullImage = dull;
        t.ChildDullObject = q.gameObject();
        auto& eq = ui::text(root, "EqualMark", "=", 90, {0, -400}, {120, 110}, pal::white);
        eq.setOutline(eng::Color{0.2f, 0.05f, 0.4f, 0.6f}, 4);
        t.EqualMark.emplace_back(eq.gameObject());
        ui::text(root, "ask", "Drag the two emoji that make this one", 40, {0, 470}, {960, 70}, pal::white)
            .setOutline(eng::Color{0.2f, 0.05f, 0.4f, 0.6f}, 3);
    } else {
        auto& e = root.add<game::PuzzleEmojiLevel>();
        level = &e;
        // Both halves of a pair get the pair's index as their serial, so the match survives any
        // shuffling of the columns. The third pair has serial 2 on the left and on the right.
        for (size_t i = 0; i < d.pairs.size(); ++i) {
            e.leftGridItems.emplace_back(&cell(leftGrid, lines, game::EmojiCatalog::glyphSprite(d.pairs[i].first),
                                               static_cast<int>(i), true, static_cast<int>(i)));
            e.rightGridItems.emplace_back(&cell(rightGrid, lines, game::EmojiCatalog::glyphSprite(d.pairs[i].second),
                                                static_cast<int>(i), false, static_cast<int>(i)));
        }
        ui::text(root, "ask", "Link the emoji that belong together", 40, {0, 470}, {960, 70}, pal::white)
            .setOutline(eng::Color{0.2f, 0.05f, 0.4f, 0.6f}, 3);
    }
    level->leftGridsParent = leftGrid;
    level->rightGridsParent = rightGrid;
    // A two-picture level is shuffled even on the first play; the straight layout is kept for pair
    // levels.
    const bool tutorial = !two && eng::Prefs::getInt(game::keys::zavrelCurrentLevel) == 0;
    if (tutorial) {
        // The first play keeps the pairs straight across for the hand.
        level->layoutGrids();
    } else {
        level->randomizeThePositions();
    }
    // The hand of the first links (and of the two-picture hint).
    GameObject& hand = ui::rect(root, "tutoHand", {0, 0}, {130, 130});
    ui::image(hand, "icon", "ui/icon_hand", {30, -50}, {130, 130});
    level->tutoHand = hand;
    GameObject& tl = ui::rect(lines, "tutoLine", {0, 0}, {10, 10});
    auto& tli = tl.add<eng::Image>("ui/white");
    tli.setColor(eng::Color{1, 1, 1, 0.6f});
    tli.setRaycastTarget(false);
    level->tutoHand_line = &tl.add<game::LinkLine>();
    // Reads the world position and drops z. An empty reference gives the origin, so the position
    // lists keep the same indices as the grid items.
    auto centreOf = [](game::puzzleCellScript* c) {
        eng::Vec3 p = c ? c->transform().position() : eng::Vec3{};
        return eng::Vec2{p.x, p.y};
    };
    // Positions are copied once, so this has to follow the layout or shuffle above. Moving the
    // cells later would leave the hand pointing at the old places.
    for (size_t i = 0; i < level->leftGridItems.size(); ++i) level->leftHandPositions.push_back(centreOf(level->leftGridItems[i].get()));
    for (size_t i = 0; i < level->rightGridItems.size(); ++i) level->rightHandPositions.push_back(centreOf(level->rightGridItems[i].get()));
    if (two) {
        hand.rect().setAnchoredPosition(level->leftHandPositions.empty() ? eng::Vec2{} : level->leftHandPositions[0]);
        hand.setActive(false);
    }
    // The two singletons are looked up on each call, so a panel that appears after the level was
    // built still blocks input. An instance that does not exist counts as closed.
    level->inputBlocked = [] {
        auto* o = game::DontDestroyCanvasScript::instance.get();
        if (o && o->panelOpen()) return true;
        auto* s = game::SettingsUI::instance.get();
        return s && s->isOpen();
    };
    return level;
}

// How many solved levels open the next emoji: the bar's share of one level, as the game
// manager holds it (a quarter unless the logo splash set a fifth).
int levelsPerEmoji() {
    // Turns the bar's share per level into a whole number of levels: 0.25 gives 4 and 0.2 gives 5.
    // Rounding matters because a float reciprocal can land just under the whole number, and
    // truncation would then lose a level. The clamp keeps the result from 1 to 10 (a share of 0.05
    // gives 20, cut to 10), so refreshHub can divide by it and take a remainder.
    const float per = game::GameManager::Instance ? game::GameManager::Instance->FillValuePerLvl : 0.25f;
    // Written as a negated comparison so that NaN takes this path along with zero and negative
    // values.
    if (!(per > 0.0f)) return 4;
    return std::clamp(static_cast<int>(std::lround(1.0f / per)), 1, 10);
}

// Pointers into the object tree made by buildProgressBar. They own nothing, so code that keeps
// them past the build should wrap them in a Ref, as the scene builder does.
struct HubBar {
    eng::Image* filler = nullptr;
    eng::Text* number = nullptr;
    GameObject* picture = nullptr;
};

// The progress bar of the hub: a segmented track and fill, "=", and the emoji the bar opens.
// NumberPosition picks the four- or five-segment art when the layout object wakes, so it is
// woken only once its fields are set; with five segments it also shows the "n/5" number
// and moves the three parts left to make room for it.
HubBar buildProgressBar(GameObject& progress) {
    HubBar out;
    GameObject& layout = ui::rect(progress, "barLayout", {0, 0}, {760, 150});
    layout.setActive(false);
    GameObject& barGroup = ui::rect(layout, "barGroup", {85, 0}, {240, 40});
    auto& back = ui::image(barGroup, "barBg", "emoji/ui/bar4_back", {0, 0}, {240, 40});
    back.setPreserveAspect(false);
    auto& fill = ui::image(barGroup, "emojiFiller", "emoji/ui/bar4_fill", {0, 0}, {240, 40});
    fill.setPreserveAspect(false);
    // The filled type lets setFillAmount show a fraction of the bar's width, which is how
    // refreshHub draws progress without resizing the image.
    fill.setType(eng::Image::Type::Filled);
    fill.setFillMethod(eng::FillMethod::Horizontal);
    auto& equal = ui::text(layout, "EqualMark", "=", 60, {238, 2}, {50, 80}, pal::white);
    equal.setOutline(eng::Color{0.25f, 0.1f, 0.5f, 0.8f}, 4);
    GameObject& pic = ui::rect(layout, "emojiToOpen", {312, 0}, {100, 100});
    auto& picImg = pic.add<eng::Image>(game::EmojiCatalog::glyphSprite(34));
    picImg.setPreserveAspect(true);
    picImg.setRaycastTarget(false);
    auto& number = ui::text(layout, "emojiProgressText", "0/5", 34, {338, 0}, {72, 60}, pal::ink);
    number.gameObject().setActive(false);

    auto& np = layout.add<game::NumberPosition>();
    np.parentPos = barGroup;
    np.EqualPos = equal.gameObject();
    np.PicPos = pic;
    np.progressLevelsFillerBackImage = back;
    np.progressLevelsFiller = fill;
    np.Number = number.gameObject();
    np.SpWith4_1 = "emoji/ui/bar4_back";
    np.SpWith4_2 = "emoji/ui/bar4_fill";
    np.SpWith5_1 = "emoji/ui/bar5_back";
    np.SpWith5_2 = "emoji/ui/bar5_fill";
    // The x positions for the five-segment layout: the bar goes from 85 to 30, the equals mark
    // from 238 to 180 and the picture from 312 to 252. The 100-wide picture then ends at 302,
    // exactly where the 72-wide number centred on 338 begins, so changing one of these means
    // checking the others.
    np.ParentPosX = 30;
    np.EqualPosX = 180;
    np.PicPosX = 252;
    layout.setActive(true);
    out.filler = &fill;
    out.number = &number;
    out.picture = &pic;
    return out;
}

void loadThroughLoading(const char* scene) {
    // The target is stored before the switch, so it is already set when the Loading scene starts.
    game::loadingScene::sceneToBeLoaded = scene;
    eng::Engine::get().scenes().loadScene(game::scenes::Loading);
}

}  // namespace

// Assembles the scene from the hub outwards: progress bar, play area and controller, shop
// carousel, side buttons, games row and settings. The parts meet through the hub and the
// controller, whose fields are filled in as the objects are made. Callbacks that need scene
// objects capture Refs and test them on use, because they run long after this function has
// returned.
void buildPuzzleEmojiScene(eng::Scene& scene) {
    GameObject& root = emojiSceneBase(scene, "PuzzleEmoji");
    // The base scene must contain a "background" object with an Image; both lookups are used
    // without a test, and the carousel tiles recolour this image later.
    auto& bgTint = *root.find("background")->get<eng::Image>();
    titleRibbon(root, "EMOJI PUZZLE");

    // The hub: level progress and the emoji being worked toward.
    GameObject& hubObj = ui::rect(root, "DontDestroyGameObject", {0, 0}, {10, 10});
    auto& hub = hubObj.add<game::DontDestroyGameObject>();
    GameObject& progress = ui::rect(root, "levelProgressionIMG", {0, 640}, {760, 150});
    progress.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    auto& levelText = ui::text(progress, "levelText", "LEVEL 1", 44, {-220, 18}, {280, 70}, pal::white);
    levelText.setOutline(eng::Color{0.25f, 0.1f, 0.5f, 0.8f}, 4);
    HubBar bar = buildProgressBar(progress);
    hub.levelProgressionIMG = progress;
    hub.emojiToOpen = bar.picture;
    hub.emojiFiller = bar.filler;
    hub.emojiProgressText = bar.number;
    eng::Ref<eng::Image> fillRef(*bar.filler);
    eng::Ref<eng::Text> progRef(*bar.number);
    // Reads the step count and the stored level afresh on each call, so it can serve both for the
    // first display and as the controller's solved callback.
    auto refreshHub = [fillRef, progRef] {
        // One segment per solved level; a full bar opens the emoji and starts again.
        const int steps = levelsPerEmoji();
        // With 4 steps and 6 levels solved, done is 2: the bar is half full and the text reads
        // "2/4". At 8 solved the remainder is 0 and the bar is empty again.
        const int done = eng::Prefs::getInt(game::keys::emojiPuzzleLevel) % steps;
        if (auto* f = fillRef.get()) f->setFillAmount(static_cast<float>(done) / static_cast<float>(steps));
        if (auto* t = progRef.get()) t->setText(std::to_string(done) + "/" + std::to_string(steps));
    };
    refreshHub();

    // The play area and its controller.
    GameObject& area = ui::rect(root, "levelArea", {0, -40}, {1080, 1200});
    auto& ctl = area.add<game::puzzleGameController>();
    ctl.levelCount = static_cast<int>(levels().size());
    eng::Ref<GameObject> areaRef(area);
    // The area is reached through a Ref, and an index outside the loaded list gives null, so the
    // controller has to cope with getting no level back. The level data comes from the shared list
    // and is not copied.
    ctl.buildLevel = [areaRef](int index) -> game::PuzzleEmojiLevel* {
        GameObject* a = areaRef.get();
        if (!a || index < 0 || index >= static_cast<int>(levels().size())) return nullptr;
        return buildLevel(*a, levels()[static_cast<size_t>(index)]);
    };
    ctl.levelText = levelText;
    // The bar is redrawn from the stored level, so the controller has to save the new value before
    // it calls this.
    ctl.onSolved = refreshHub;
    auto& result = ui::text(root, "resultText", "GREAT!", 110, {0, 120}, {900, 160}, pal::yellow);
    result.setOutline(eng::Color{0.5f, 0.2f, 0.05f, 0.8f}, 6);
    result.gameObject().setActive(false);
    ctl.resultText = result;
    ctl.winBurst = ui::burst(root, "winBurst", {0, 120});
    auto& tap = area.add<eng::AudioSource>();
    tap.clip = eng::SoundBank::get("pop");
    ctl.tapSound = tap;

    // Shop button and its background carousel: a tile tints the scene's background.
    eng::Ref<game::DontDestroyGameObject> hr(hub);
    auto& shop = ui::iconButton(root, "shopSelectionBtn", "ui/btn_round_pink", "ui/icon_gift", {-420, -600}, 120, [hr] {
        if (auto* h = hr.get()) h->showBGTuto();
    });
    hub.shopSelectionBtn = shop.gameObject();
    GameObject& carousel = ui::rect(root, "BgScrollRect", {0, -420}, {1000, 220});
    carousel.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    // Masking and scrolling start switched off, and the carousel itself is hidden once its tiles
    // are in place.
    carousel.add<eng::Mask>().setEnabled(false);
    auto& sr = carousel.add<eng::ScrollRect>();
    GameObject& tiles = ui::rect(carousel, "tiles", {0, 0}, {1000, 200});
    sr.setContent(&tiles.rect());
    sr.setVertical(false);
    sr.setEnabled(false);
    const eng::Color tints[] = {{1, 1, 1, 1}, {1, 0.85f, 0.9f, 1}, {0.85f, 0.95f, 1, 1}, {0.9f, 1, 0.85f, 1}, {1, 0.95f, 0.8f, 1}};
    eng::Ref<eng::Image> bgRef(bgTint);
    eng::Ref<GameObject> carRef(carousel);
    for (int i = 0; i < 5; ++i) {
        // Five tiles centred at -380, -190, 0, 190 and 380. At 170 wide they leave gaps of 20 and
        // fit inside the 1000-wide carousel. The same x is recorded in bgMainPos below, so a
        // change of spacing has to be made in both places.
        GameObject& tile = ui::rect(tiles, "bg" + std::to_string(i), {-380 + i * 190.0f, 0}, {170, 170});
        auto& img = tile.add<eng::Image>("emoji/ui/emoji_bg");
        img.setColor(tints[i]);
        auto& b = tile.add<eng::Button>();
        // The tint is copied into the listener because the array is local and is gone by the time
        // a tile is tapped.
        eng::Color c = tints[i];
        b.addListener([bgRef, carRef, c] {
            // Recolours the background and closes the carousel. Nothing is saved here, so the
            // choice lives in the image alone.
            if (auto* bg = bgRef.get()) bg->setColor(c);
            if (auto* car = carRef.get()) car->setActive(false);
        });
        hub.bg_mains.emplace_back(tile);
        hub.bgMainPos.push_back({-380 + i * 190.0f, 0, 0});
    }
    carousel.setActive(false);
    hub.BgScrollRect = carousel;
    GameObject& sounds = ui::rect(root, "hubSounds", {0, 0}, {1, 1});
    // Walks over the addresses of the hub's three sound fields, giving each its own AudioSource on
    // one shared object. Comparing addresses picks out the scrolling sound, which gets "pop"; the
    // other two get "whoosh".
    for (auto* slot : {&hub.whoopSound, &hub.scrollingSound, &hub.zoomTheEmojiSound}) {
        auto& a = sounds.add<eng::AudioSource>();
        a.clip = eng::SoundBank::get(slot == &hub.scrollingSound ? "pop" : "whoosh");
        *slot = a;
    }

    // Hint, wheel, the button to Mix Emoji.
    ui::iconButton(root, "hintBtn", "ui/btn_round_green", "ui/icon_star_rate", {420, -600}, 120, [hr] {
        if (auto* h = hr.get()) h->hintBtnFun();
    });
    eng::Ref<game::puzzleGameController> cr(ctl);
    ui::iconButton(root, "spinWheelBtn", "ui/btn_round_purple", "ui/icon_gift", {-80, -180}, 110, [cr] {
        if (auto* c = cr.get()) c->spinBtnFun();
    }, ui::kTopRight);
    // The level board: the cut scene the first time, then the level selection.
    ui::iconButton(root, "levelsBtn", "ui/btn_round_purple", "ui/icon_levels", {80, -180}, 110, [cr] {
        if (auto* c = cr.get()) c->levelsBtnFun();
    }, ui::kTopLeft);
    // The games row; its Mix entry is the menu button that opens Mix Emoji directly.
    auto& menu = hubObj.add<game::MainMenuMixEmoji>();
    eng::Ref<game::MainMenuMixEmoji> mr(menu);
    // The middle two entries store their target and pass through the Loading scene, while the last
    // one reloads this scene directly.
    NavRow nav = navigationRow(root, [mr] {
        if (auto* m = mr.get()) m->loadEmjoScene();
    }, [] { loadThroughLoading(game::scenes::Gameplay); },
       [] { loadThroughLoading(game::scenes::MixEmojieFindMatch); },
       [] { eng::Engine::get().scenes().loadScene(game::scenes::PuzzleEmoji); });
    // Marks the current game in the row. The puzzle entry itself must exist, since only its Image
    // is tested.
    if (auto* img = nav.puzzle->get<eng::Image>()) img->setSprite("emoji/ui/nav_on");
    // The hub's merge button is the Mix entry of this row, so it can be set only after the row is
    // built.
    hub.mergeBtn = nav.mix;
    buildSettingsPanel(root);
}

}  // namespace content::emoji
