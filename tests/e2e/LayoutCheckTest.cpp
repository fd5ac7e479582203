// Every screen of the game keeps its buttons and labels inside the play area, clear of one
// another (LayoutCheck.h says what counts). Each scene is looked at once it has settled,
// then again after each of its buttons that opens something in place (a panel, a shop, a
// gallery), and the autoplay's days and one level of every kind are watched as they play.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "support/KeepScreen.h"
#include "support/AuthoredLevels.h"
#include "support/HeadlessGame.h"

namespace {

using layoutcheck::Fault;

struct Screen {
    const char* scene;
    int day;       // "topLevelNumber" before the scene loads
    float settle;  // seconds until its opening moves are over
};

std::ostream& operator<<(std::ostream& os, const Screen& s) { return os << s.scene << " day " << s.day + 1; }

// Pictures are drawn only to keep screenshots (TS_SCREENS_DIR names their folder).
class Layout : public testsupport::HeadlessGameTest {
protected:
    Layout()
        : HeadlessGameTest(std::getenv("TS_SCREENS_DIR") ? testsupport::Pictures::Drawn : testsupport::Pictures::None) {}

    void open(const Screen& s) {
        restart();
        eng::Prefs::setInt(game::keys::topLevelNumber, s.day);
        if (std::string(s.scene) == game::scenes::Gameplay) game::GameManager::isPlayBtnClicked = true;
        load(s.scene);
        run(s.settle);
    }
    void keepPicture(const std::string& name) { testsupport::keepScreen("layout_", name); }
    void report(const std::string& where, const std::vector<Fault>& faults) {
        for (const Fault& f : faults)
            if (!meant(f) && seen.insert(f.widget + f.what).second)
                ADD_FAILURE() << where << ": " << layoutcheck::describe(f);
    }
    // Overlaps that are the design: each names the widget (part of its path) and the kind
    // of fault.
    static bool meant(const Fault& f) {
        struct Exemption {
            const char* widget;
            const char* what;
        };
        static const Exemption exemptions[] = {
            // A tutorial's message is laid over the game it explains.
            {"/tutorialOverlay/", "label"},
            // The wrong-answer cross is shown over the pair's plus sign for a moment.
            {"/PlusSign", "runs into label"},
        };
        for (const Exemption& e : exemptions)
            if (f.widget.find(e.widget) != std::string::npos && f.what.find(e.what) != std::string::npos) return true;
        return false;
    }

    std::set<std::string> seen;
};

// The rules themselves, on a small screen built for each case.
TEST_F(Layout, TellsMisplacedWidgetsFromHiddenAndCoveredOnes) {
    namespace ui = content::ui;
    struct Case {
        const char* what;
        std::function<void(eng::GameObject&)> build;
        const char* fault;  // part of the expected fault, or null for none
    };
    auto btn = [](eng::GameObject& root, const char* name, eng::Vec2 at) {
        ui::button(root, name, "ui/btn_pink", at, {200, 120}, nullptr);
    };
    const Case cases[] = {
        {"a button well inside", [&](eng::GameObject& r) { btn(r, "ok", {0, 0}); }, nullptr},
        {"a button on the edge", [&](eng::GameObject& r) { btn(r, "edge", {-445, 0}); }, "safe margin"},
        {"a button parked out of view", [&](eng::GameObject& r) { btn(r, "parked", {-800, 0}); }, nullptr},
        {"two buttons on each other",
         [&](eng::GameObject& r) {
             btn(r, "a", {0, 0});
             btn(r, "b", {60, 30});
         },
         "overlaps button"},
        {"two buttons under a panel's dim layer",
         [&](eng::GameObject& r) {
             btn(r, "a", {0, 0});
             btn(r, "b", {60, 30});
             ui::block(r, "dim", eng::Color{0, 0, 0, 0.6f});
         },
         nullptr},
        {"a label over a button",
         [&](eng::GameObject& r) {
             btn(r, "a", {0, 0});
             ui::text(r, "hint", "Press here", 50, {0, 40}, {400, 80}, eng::Color::white());
         },
         "lies over button"},
        {"a price laid wholly on its button",
         [&](eng::GameObject& r) {
             btn(r, "buy", {0, 0});
             ui::text(r, "price", "250", 40, {30, 0}, {100, 60}, eng::Color::white());
         },
         nullptr},
        {"a word too long for its box at the smallest size",
         [&](eng::GameObject& r) {
             ui::text(r, "word", "Unbreakable", 80, {0, 300}, {60, 60}, eng::Color::white()).setBestFit(true, 40);
         },
         "does not fit"},
        {"a wallet drawn over the end of a header",
         [&](eng::GameObject& r) {
             ui::text(r, "header", "TATTOO DONE!", 72, {0, 700}, {700, 100}, eng::Color::white());
             auto& box = ui::image(r, "wallet", "ui/cash_box", {300, 700}, {320, 100});
             ui::text(box.gameObject(), "amount", "200", 46, {80, 0}, {120, 80}, eng::Color::white());
         },
         "partly under box"},
        {"a wordless picture over part of a label",
         [&](eng::GameObject& r) {
             ui::text(r, "header", "TATTOO DONE!", 72, {0, 700}, {700, 100}, eng::Color::white());
             ui::image(r, "coin", "ui/coin", {200, 700}, {80, 80});
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.scenes().unloadAll();
        eng::SceneManager::registerScene("layout-fixture", [&c](eng::Scene& scene) {
            c.build(ui::canvas(scene, "Canvas", 0));
        });
        engine.scenes().loadSceneNow("layout-fixture");
        engine.step();
        auto faults = layoutcheck::check(engine.scenes());
        if (!c.fault) {
            for (const Fault& f : faults) ADD_FAILURE() << layoutcheck::describe(f);
            continue;
        }
        bool found = false;
        for (const Fault& f : faults) found = found || f.what.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << "expected a fault: " << c.fault;
    }
}

class EveryScreen : public Layout, public ::testing::WithParamInterface<Screen> {
protected:
    static constexpr int kItemsPerList = 3;
    // The scroll view whose content holds the button at `path`, if any.
    const eng::GameObject* scrollListOf(const std::string& path) {
        const eng::GameObject* button = nullptr;
        for (eng::Scene* sc : {engine.scenes().activeScene(), &engine.scenes().persistent()})
            if (sc)
                for (auto& r : sc->roots()) {
                    const std::string name = r->name();
                    if (path == name) button = r.get();
                    else if (path.rfind(name + "/", 0) == 0) button = r->find(path.substr(name.size() + 1));
                    if (button) break;
                }
        for (const eng::GameObject* q = button; q; q = q->parent())
            if (q->get<eng::ScrollRect>()) return q;
        return nullptr;
    }
    void explore(const Screen& s, const std::vector<std::string>& taps, const std::map<std::string, eng::Vec2>& before);
};

// Opens the screen, presses `taps` in turn and looks at what it shows; then does the same
// for each button that the last press brought up (or, on the screen itself, for each of its
// buttons), two presses deep: a panel, and what the panel's own buttons open.
void EveryScreen::explore(const Screen& s, const std::vector<std::string>& taps,
                          const std::map<std::string, eng::Vec2>& before) {
    open(s);
    std::string where = s.scene;
    for (const std::string& path : taps) {
        auto now = layoutcheck::tappableButtons(engine.scenes());
        auto it = now.find(path);
        if (it == now.end()) return;
        const size_t loadsBefore = loaded.size();
        tap(it->second);
        run(2.5f);  // panels open behind a fade of two seconds
        if (loaded.size() != loadsBefore || engine.scenes().loadPending()) return;  // it left the screen
        where += " > " + path;
    }
    report(where, layoutcheck::checkAtRest(engine));
    keepPicture(where + " day " + std::to_string(s.day + 1));
    const auto shown = layoutcheck::tappableButtons(engine.scenes());
    if (std::getenv("TS_LAYOUT_VERBOSE"))
        for (auto& b : shown) std::printf("%s: %s\n", where.c_str(), b.first.c_str());
    if (taps.size() >= 2) return;
    // The items of one scrolling list are alike: the first few stand for the rest.
    std::map<const eng::GameObject*, int> perList;
    for (const auto& [path, at] : shown) {
        if (before.count(path)) continue;  // it was there before the last press
        if (const eng::GameObject* list = scrollListOf(path); list && ++perList[list] > kItemsPerList) continue;
        std::vector<std::string> next = taps;
        next.push_back(path);
        explore(s, next, shown);
    }
}

TEST_P(EveryScreen, KeepsItsWidgetsInsideThePlayAreaAndApart) { explore(GetParam(), {}, {}); }

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScreen,
                         ::testing::Values(Screen{game::scenes::Splash, 0, 2}, Screen{game::scenes::Loading, 2, 1.5f},
                                           Screen{game::scenes::Hub, 1, 4}, Screen{game::scenes::Hub, 4, 4},
                                           Screen{game::scenes::Hub, 7, 4}, Screen{game::scenes::Gameplay, 0, 3},
                                           Screen{game::scenes::Gameplay, 3, 3},
                                           Screen{game::scenes::MixEmojie, 2, 3},
                                           Screen{game::scenes::MixEmojieFindMatch, 2, 3},
                                           Screen{game::scenes::PuzzleEmoji, 2, 3},
                                           Screen{game::scenes::LevelSelection, 2, 3},
                                           Screen{game::scenes::CutScene, 2, 4.5f}, Screen{game::scenes::LogoSplash, 2, 2.5f},
                                           Screen{game::scenes::DrawSplash, 0, 1}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string n = info.param.scene;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n + "_day" + std::to_string(info.param.day + 1);
                         });

// The autoplay plays; the screen is looked at four times a second and a widget that stays
// put in a faulty place is reported.
class WhilePlaying : public Layout {
protected:
    void watch(const std::string& what, float seconds, const std::function<bool()>& done) {
        // The same seed as the documented demo run, so the days play as they do there.
        eng::Random::seed(1);
        app::Autoplay autoplay(input, 1);
        std::vector<Fault> last;
        float nextLook = 0;
        while (eng::Time::time() < seconds && !done()) {
            autoplay.tick();
            engine.step();
            if (eng::Time::time() < nextLook) continue;
            nextLook = eng::Time::time() + 0.25f;
            auto now = layoutcheck::check(engine.scenes());
            report(what + " in " + engine.scenes().activeSceneName(), layoutcheck::stable(last, now));
            last = std::move(now);
        }
    }
};

TEST_F(WhilePlaying, TheFirstTwoDays) {
    engine.scenes().loadSceneNow(game::scenes::Splash);
    watch("day", 400, [] { return eng::Prefs::getInt(game::keys::topLevelNumber) >= 2; });
    EXPECT_GE(eng::Prefs::getInt(game::keys::topLevelNumber), 2)
        << "after " << eng::Time::time() << " s in " << engine.scenes().activeSceneName();
}

TEST_F(WhilePlaying, OneLevelOfEveryKind) {
    for (testsupport::LevelCase k : {testsupport::LevelCase{game::LevelFolder::Main, 2},
                                     testsupport::LevelCase{game::LevelFolder::Flags, 0},
                                     testsupport::LevelCase{game::LevelFolder::Small, 0}}) {
        restart();
        eng::Prefs::setInt(game::keys::topLevelNumber, 3);
        game::GameManager::isPlayBtnClicked = true;
        testsupport::chooseLevel(k);
        load(game::scenes::Gameplay);
        const float until = eng::Time::time() + 300;
        auto& scenes = engine.scenes();
        watch(testsupport::nameOf(k), until,
              [&scenes] { return scenes.activeSceneName() != game::scenes::Gameplay; });
    }
}

}  // namespace
