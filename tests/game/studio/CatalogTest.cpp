// The studio gallery (entries, painted colours, accuracy and stars), the level selection
// grid, the level panel and the order of the game-switch buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/TattooPictures.h"
#include "content/shops/ShopBuilders.h"
#include "content/ui/UiBuilder.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/PaintedColours.h"
#include "game/levels/LevelCatalog.h"
#include "game/levels/LevelFile.h"
#include "game/studio/TransitionButtonsOrder.h"
#include "game/studio/catalogController.h"
#include "game/studio/catalogTupple.h"
#include "game/studio/levelScripts.h"
#include "game/studio/levelSelectionScript.h"
#include "support/SceneTestFixture.h"

namespace {

namespace keys = game::keys;
using game::catalogController;

// Covers the studio's gallery, the level selection grid, the game-switch buttons and the level
// panel. Each part follows the same path: save progress in the preferences, load or build the
// screen, let it start, then compare what it shows. The gallery fixture builds its own scene
// around the real panel and paints levels by saving a colour for each part named in the level
// files. The other fixture loads the game's level selection scene. The gallery's star total is
// static, so openGallery() clears it before every load.
class CatalogTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Captures the fixture because `catalog` is filled in when the scene is built. Until the
        // first load it is empty, and each later load points it at a new panel.
        eng::SceneManager::registerScene("gallery-test", [this](eng::Scene& sc) {
            eng::GameObject& canvas = content::ui::canvas(sc, "HubCanvas", 0);
            catalog = &content::shops::buildCatalogPanel(canvas, std::string(TS_ASSET_DIR) + "/levels");
        });
    }
    // A hub visit that opens the gallery.
    catalogController& openGallery(int served) {
        // Served count first, then the load, then the opening: the panel decides what to reveal
        // from the saved count.
        eng::Prefs::setInt(keys::currentLevelForCatalog, served);
        game::GameManager::totalCatalogStars = 0;  // as the hub does at every start
        load("gallery-test");
        catalog->openCatalogPanel();
        run(0.5f);
        return *catalog;
    }
    // The drawing scene saved a colour for every part of that level, as it does when the
    // level is painted.
    static void paint(game::LevelFolder folder, int index, eng::Color colour = {0.8f, 0.4f, 0.2f, 1}) {
        // The part names come from the level file itself, so the saved keys match those the
        // gallery looks up even when a level's art changes.
        game::LevelLoadResult r =
            game::LevelFile::load(game::LevelCatalog::levelPath(std::string(TS_ASSET_DIR) + "/levels", folder, index));
        ASSERT_TRUE(r.ok()) << r.error;
        for (const auto& step : r.level->painting) game::PaintedColours::save(r.level->name, step.partName, colour);
    }
    static void paintMain(int count) {
        for (int i = 0; i < count; ++i) paint(game::LevelFolder::Main, i);
    }
    bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Names come in the order of gameLevels, which is also the order the served entries take in
    // the grid.
    std::vector<std::string> shownNames(catalogController& c) {
        std::vector<std::string> out;
        for (auto& e : c.gameLevels)
            if (shown(e.catalogParent)) out.push_back(e.catalogParent->name());
        return out;
    }
    int shownEntries(catalogController& c) {
        int n = 0;
        for (auto& e : c.gameLevels) n += shown(e.catalogParent) ? 1 : 0;
        return n;
    }
    // Takes the index in gameLevels, hidden entries included, not the place among those shown.
    game::catalogTupple& entry(catalogController& c, int i) {
        return *c.gameLevels.at(static_cast<size_t>(i)).catalogParent->get<game::catalogTupple>();
    }
    eng::Ref<catalogController> catalog;
};

TEST_F(CatalogTest, AnEmptyGalleryShowsOnlyTheNotFoundCard) {
    auto& c = openGallery(0);
    ASSERT_GE(c.gameLevels.size(), 12u) << "an entry per tattoo the studio serves";
    EXPECT_TRUE(shown(c.catalog_itemNotFound));
    EXPECT_EQ(shownEntries(c), 0);
    EXPECT_EQ(c.totatStarsText->text(), "0");
}

TEST_F(CatalogTest, ServedTattoosShowInTheColoursThePlayerPainted) {
    // Day 1 the heart, day 2 a flag, day 3 a small tattoo: main level 1 was never served.
    paint(game::LevelFolder::Main, 0);
    // Overwrites one of the colours just painted. The key is the level name followed by the part
    // name, both "heart" here, and the value is three channels from 0 to 255.
    eng::Prefs::setString("heartheart", "10,20,30");
    paint(game::LevelFolder::Flags, 0);
    eng::Prefs::setInt(content::TattooPictures::smallPicture(0), 1);  // line art only: served by its mark
    auto& c = openGallery(3);
    EXPECT_FALSE(shown(c.catalog_itemNotFound));
    // The second main level was never painted, so it is skipped although it comes before the flag.
    // The gallery shows what was served, not the first three entries.
    EXPECT_EQ(shownNames(c), (std::vector<std::string>{"catalog_item_0", "catalog_flag_0", "catalog_small_0"}));
    ASSERT_EQ(c.gameLevels[0].levelName, "heart");
    eng::Image* heart = nullptr;
    for (auto& p : c.gameLevels[0].coloredparts)
        if (p && p->gameObject().name() == "heart") heart = p.get();
    ASSERT_TRUE(heart);
    // 10 of 255 is about 0.039. Alpha is not part of the saved text and has to come out as 1.
    EXPECT_NEAR(heart->color().r, 10 / 255.0f, 1e-4f);
    EXPECT_NEAR(heart->color().b, 30 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(heart->color().a, 1);
    // The served entries are packed into the grid: the flag takes the second place.
    auto* flag = find("catalog_flag_0");
    ASSERT_TRUE(flag);
    // A hidden entry keeps its own place, so catalog_item_1 still marks the second cell and the
    // flag must have moved onto it.
    EXPECT_EQ(flag->rect().anchoredPosition(), find("catalog_item_1")->rect().anchoredPosition());

    // The count reveals no more than was served, and never past the served entries.
    EXPECT_EQ(shownEntries(openGallery(2)), 2);
    EXPECT_EQ(shownEntries(openGallery(500)), 3);
}

// "1,2" lacks a channel. The entries are coloured in order, so a bad colour on the heart also
// keeps every later entry from being coloured.
TEST_F(CatalogTest, AMalformedColourEndsTheColouringWithoutAFault) {
    paintMain(3);
    eng::Prefs::setString("heartheart", "1,2");
    auto& c = openGallery(3);
    ASSERT_FALSE(c.gameLevels[1].coloredparts.empty());
    const eng::Color before = c.gameLevels[1].coloredparts[0]->color();
    // A valid colour that differs from the current one. If colouring went on past the heart, entry
    // 1 would turn to 9,9,9 and the comparison below would fail.
    eng::Prefs::setString(c.gameLevels[1].levelName + c.gameLevels[1].coloredparts[0]->gameObject().name(), "9,9,9");
    c.updateMyCatalog();
    EXPECT_EQ(c.gameLevels[1].coloredparts[0]->color(), before) << "colouring stopped at the bad colour";
}

TEST_F(CatalogTest, AccuracyIsDrawnOnceAndStarsFollowIt) {
    paintMain(6);
    auto& c = openGallery(4);
    std::vector<int> first;
    for (int i = 0; i < 4; ++i) {
        // The figure is stored per entry the first time the entry is shown, so the later visit can
        // read it back instead of drawing another.
        const int a = eng::Prefs::getInt("catalog_item_" + std::to_string(i) + "_accuracy");
        EXPECT_GE(a, 50);
        EXPECT_LE(a, 99);
        EXPECT_EQ(entry(c, i).accuracyPercentage->text(), "ACCURACY: " + std::to_string(a) + "%");
        first.push_back(a);
    }
    // Another visit reads the same figures back.
    auto& again = openGallery(4);
    // Compares the value held by the new scene's entry with the first visit's, so a redraw on
    // every opening would show.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entry(again, i).randValue, first[static_cast<size_t>(i)]) << i;

    // Stored figures on the edges of the bands.
    const std::pair<int, int> bands[] = {{50, 1}, {65, 1}, {66, 2}, {80, 2}, {81, 3}, {99, 3}};
    int total = 0;
    for (size_t i = 0; i < std::size(bands); ++i) {
        // Entries 4 and 5 have not been shown yet, so the test writes both their own key and their
        // figure for the gallery to take as stored.
        eng::Prefs::setInt("catalog_item_" + std::to_string(i), 1);
        eng::Prefs::setInt("catalog_item_" + std::to_string(i) + "_accuracy", bands[i].first);
        total += bands[i].second;
    }
    auto& banded = openGallery(static_cast<int>(std::size(bands)));
    for (size_t i = 0; i < std::size(bands); ++i) {
        auto& t = entry(banded, static_cast<int>(i));
        const int stars = bands[i].second;
        // Adds the three booleans, so it counts the stars shown.
        EXPECT_EQ(shown(t.star_1) + shown(t.star_2) + shown(t.star_3), stars) << bands[i].first;
        EXPECT_EQ(game::catalogTupple::starsFor(bands[i].first), stars);
    }
    EXPECT_EQ(game::GameManager::totalCatalogStars, total);
    EXPECT_EQ(banded.totatStarsText->text(), std::to_string(total));
}

TEST_F(CatalogTest, ClosingTheGalleryReturnsToTheStudioMenu) {
    auto& c = openGallery(1);
    int menu = 0, fades = 0;
    c.hub.showButtonsForMainMenu = [&] { ++menu; };
    c.hub.showFadeScreen = [&] { ++fades; };
    c.closeCatalogPanel();
    // Fade and menu must each run once. A repeated close would otherwise start a second fade and
    // bring the menu up twice.
    c.closeCatalogPanel();  // a second press while closing changes nothing
    EXPECT_EQ(fades, 1);
    run(1.1f);
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_EQ(menu, 1);
}

// ---- level selection ------------------------------------------------------------------

class LevelSelectionTest : public testsupport::SceneTest {
protected:
    // Both preferences are read as the scene starts, so they are saved before the load. By default
    // the opening tour counts as seen, which leaves the grid ready for use at once.
    game::levelSelectionScript& open(int level, bool seenBefore = true) {
        eng::Prefs::setInt(keys::zavrelCurrentLevel, level);
        eng::Prefs::setInt(keys::isLevelSelectionStartFirstTime, seenBefore ? 1 : 0);
        load(game::scenes::LevelSelection);
        frames(2);
        auto* s = scene().find("Canvas")->get<game::levelSelectionScript>();
        EXPECT_TRUE(s);
        return *s;
    }
    // Looks at the object's own switch only, unlike the gallery's helper: a star counts as shown
    // even while a parent hides it.
    bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(LevelSelectionTest, LevelsUpToTheCurrentOneAreOpenWithTheirStars) {
    // The saved level can run past the grid: 50 is held to 38, the last of the 39 buttons.
    struct Case {
        int saved, index;
    } cases[] = {{0, 0}, {5, 5}, {38, 38}, {50, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        auto& s = open(c.saved);
        EXPECT_EQ(s.levelIndex, c.index);
        ASSERT_EQ(s.levelBtns.size(), 39u);
        for (int i = 0; i < 39; ++i) {
            const bool open = i <= c.index;
            EXPECT_EQ(s.levelBtns[i]->get<eng::Button>()->interactable(), open) << i;
            EXPECT_EQ(shown(s.crowns[i]), !open) << i;
            EXPECT_EQ(shown(s.emptyStars[i]), open) << i;
            // Full stars mark levels below the current one. With 5 saved, 0 to 4 have them and 5
            // is open with an empty star. The last level has none after it, so at 38 it shows its
            // stars as well.
            const bool stars = i < c.index || (c.index == 38 && i == 38);
            EXPECT_EQ(shown(s.fullStars[i]), stars) << i;
        }
        run(0.3f);
        // The pulse changes the scale over time, so it is sampled after 0.3 s instead of on the
        // first frames.
        EXPECT_LT(s.levelBtns[c.index]->transform().localScale().x, 0.9f) << "the current level pulses";
    }
}

TEST_F(LevelSelectionTest, TheTourOfTheGridPlaysOnEveryVisitAndWritesNothing) {
    // Nothing in the game marks the tour as seen, so every visit tours the grid before it
    // scrolls; a saved 1 (from an older build) skips it.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto& s = open(3, false);
        // Scrolling is off during the tour, so a drag cannot fight the movement.
        EXPECT_FALSE(s.levelsScroller->enabled());
        EXPECT_FLOAT_EQ(s.levelsContent->rect().anchoredPosition().y, 1720);
        // The sweep runs from the grid's last row to its first, never past either end.
        auto inView = [&](int index) {
            eng::Vec3 c[4];
            s.levelsScroller->gameObject().rect().worldCorners(c);
            const float y = s.levelBtns[index]->transform().position().y;
            return y > c[0].y && y < c[1].y;
        };
        EXPECT_TRUE(inView(38)) << "the tour starts on the last row";
        run(2.4f);
        EXPECT_TRUE(s.levelsScroller->enabled());
        EXPECT_TRUE(inView(0)) << "the tour ends on the first row";
        // Still 0 after a full tour, which is why the second pass of the loop gets the tour again.
        EXPECT_EQ(eng::Prefs::getInt(keys::isLevelSelectionStartFirstTime), 0);
    }
    auto& later = open(3, true);
    EXPECT_TRUE(later.levelsScroller->enabled());
}

TEST_F(LevelSelectionTest, AnOpenLevelFadesToThePuzzle) {
    auto& s = open(2);
    run(2.0f);
    s.switchToGameplayScene();
    // Brackets the fade: at 0.3 s the old scene is still active, by 0.7 s the puzzle has replaced
    // it.
    run(0.3f);
    EXPECT_EQ(active(), game::scenes::LevelSelection);
    run(0.4f);
    EXPECT_EQ(active(), game::scenes::PuzzleEmoji);
}

TEST_F(LevelSelectionTest, GameButtonsFollowTheRemoteOrder) {
    // The saved number picks one of three fixed orders. 7 matches none of them and gives the same
    // order as 0.
    struct Case {
        int order;
        std::vector<std::string> names;
    } cases[] = {{0, {"mix_button", "draw_button", "find_button"}},
                 {1, {"find_button", "mix_button", "draw_button"}},
                 {2, {"draw_button", "mix_button", "find_button"}},
                 {7, {"mix_button", "draw_button", "find_button"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        eng::Prefs::setInt(keys::buttonPositions, c.order);
        load(game::scenes::LevelSelection);
        frames(2);
        eng::GameObject* bar = find("gameButtons");
        ASSERT_TRUE(bar);
        std::vector<std::string> names;
        // The order on screen is the order of the bar's children, so the names are read from there
        // and not from positions.
        for (auto& ch : bar->children()) names.push_back(ch->name());
        EXPECT_EQ(names, c.names);
    }
    // The screen's own game is marked.
    eng::Scene& sc = scene();
    eng::GameObject& bar = sc.create("bar", eng::TransformKind::Rect);
    // The fields are filled in after the component is added but before the next frame, where it
    // starts and picks the sprites.
    auto& order = bar.add<game::TransitionButtonsOrder>();
    order.selectedSprite = "on";
    order.unSelectedSprite = "off";
    order.isDrawingScene = true;
    eng::Image* imgs[3];
    // Buttons 0, 1 and 2 become mix, draw and find. Only the draw button may get the "on" sprite,
    // as the bar is set up as the drawing screen's.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& b = bar.addChild("b" + std::to_string(i));
        imgs[i] = &b.add<eng::Image>("x");
        (i == 0 ? order.mix_button : i == 1 ? order.draw_button : order.find_button) = b;
    }
    frames(1);
    EXPECT_EQ(imgs[0]->sprite(), "off");
    EXPECT_EQ(imgs[1]->sprite(), "on");
    EXPECT_EQ(imgs[2]->sprite(), "off");
}

TEST_F(LevelSelectionTest, TheLevelPanelOpensCompletedLevelsAndTheNextOne) {
    load(game::scenes::LevelSelection);
    eng::GameObject& host = scene().create("levelPanel", eng::TransformKind::Rect);
    auto& panel = host.add<game::levelScripts>();
    // The panel's lists run in parallel: entry i of each belongs to the same level, so every pass
    // adds one item to each list.
    for (int i = 0; i < 5; ++i) {
        eng::GameObject& lvl = host.addChild("lvl" + std::to_string(i));
        eng::GameObject& lock = lvl.addChild("lock");
        eng::GameObject& anim = lvl.addChild("starAnim");
        // Star animation and star start switched off, so whatever is on later was turned on by the
        // panel.
        anim.setActive(false);
        auto& a = anim.add<eng::Animator>();
        a.setEnabled(false);
        panel.lockObject.emplace_back(lock);
        panel.starAnim.emplace_back(a);
        panel.UnlockAnim.emplace_back(a);
        game::starOfObject stars;
        eng::GameObject& star = lvl.addChild("star");
        star.setActive(false);
        stars.star.emplace_back(star);
        panel.starOfObjects.push_back(stars);
    }
    // The saved keys count from 1 and the lists from 0: with "level1" and "level2" done, the next
    // level is index 2. They are set before the frame in which the panel reads them.
    eng::Prefs::setInt("level1", 1);
    eng::Prefs::setInt("level2", 1);
    frames(1);
    EXPECT_EQ(panel.lastActiveLvl, 2);
    // The newest completed level is treated apart: level 1 shows its star at once, while level 2
    // plays the animation and its star object stays off.
    EXPECT_TRUE(panel.starOfObjects[0].star[0]->activeSelf()) << "level 1 and the one after are done";
    EXPECT_FALSE(panel.starOfObjects[1].star[0]->activeSelf());
    EXPECT_TRUE(panel.starAnim[1]->enabled()) << "level 2 plays its star animation";
    EXPECT_FALSE(panel.lockObject[1]->activeSelf());
    EXPECT_TRUE(panel.lockObject[2]->activeSelf());
    // The next level's lock is still there on the first frame and goes shortly after; index 3
    // stays locked.
    run(0.15f);
    EXPECT_FALSE(panel.lockObject[2]->activeSelf()) << "the next level opens";
    EXPECT_TRUE(panel.lockObject[3]->activeSelf());

    // The flag is static and may be left over from elsewhere. Cleared here, it shows which of the
    // two clicks sets it.
    game::GameManager::isShowTimerInterstitial = false;
    // The argument is an index from 0. A locked level must change neither the scene nor the flag.
    panel.levelBtnClickFun(3);  // locked
    frames(1);
    EXPECT_EQ(active(), game::scenes::LevelSelection);
    EXPECT_FALSE(game::GameManager::isShowTimerInterstitial);
    panel.levelBtnClickFun(2);
    frames(1);
    EXPECT_EQ(game::GameManager::currentLevel, 2);
    EXPECT_TRUE(game::GameManager::isShowTimerInterstitial) << "the level opened may show a paced interstitial";
    EXPECT_EQ(active(), game::scenes::Loading);
    // The click goes by way of the loading scene, which finds its destination in this static
    // field; the chosen level travels separately in GameManager::currentLevel.
    EXPECT_EQ(game::loadingScene::sceneToBeLoaded, game::scenes::LevelSelection);
}

}  // namespace
