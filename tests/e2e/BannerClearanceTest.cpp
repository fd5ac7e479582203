// No banner covers a control. Every screen is opened with the house ad networks on and
// looked at with the banners a player meets there: the top and bottom strips, then the
// collapsible bottom banner opened up, then folded down again by its own control; and the
// same after each button of the screen that opens something in place (a panel, a shop),
// where a big banner the panel shows stays up too. With the banners up
//   - no banner's picture overlaps a button or a label, even in part,
//   - every button that took presses with the edge banners down still takes them (nothing
//     of the screen has come to lie over it as the screen made room),
//   - no widget has run onto another or out of the play area (LayoutCheck.h's rules),
//   - a big banner at the top never shows with the collapsible banner open,
//   - neither the wallet nor the day label comes to lie over the customer's request bubble.
// Then the first two days are played with the networks serving as in the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SafeArea.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Autoplay.h"
#include "game/ads/AdFaults.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/PlayedLevel.h"
#include "support/KeepScreen.h"

namespace {

struct Screen {
    const char* scene;
    int day;       // "topLevelNumber" before the scene loads
    float settle;  // seconds until its opening moves are over
};

std::ostream& operator<<(std::ostream& os, const Screen& s) { return os << s.scene << " day " << s.day + 1; }

// One banner view on screen, by path, with the rectangle it covers.
struct Shown {
    std::string path;
    eng::Rect rect;
};

class BannerClearanceBase : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cfg = game::AdsConfig::current();
        saved_ = cfg;
        cfg = game::AdsConfig{};
        cfg.enabled = true;
        cfg.faults.latency = 0.05;
        eng::AudioDevice::init(true);
        eng::AudioDevice::hookInto(engine);
        eng::PhysicsWorld::get();
        events.addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());
        content::registerAll();
        engine.scenes().onSceneLoaded([this](const std::string&) { ++loads; });
    }
    void TearDown() override {
        engine.scenes().unloadAll();
        game::AdsManager::resetStatics();
        eng::SafeArea::reset();
        eng::AudioDevice::shutdown();
        game::AdsConfig::current() = saved_;
    }

    void open(const Screen& s) {
        engine.scenes().unloadAll();
        eng::Prefs::install(nullptr);
        game::GameManager::resetStatics();
        game::AdsManager::resetStatics();
        game::PlayedLevel::forget();
        eng::Prefs::setInt(game::keys::topLevelNumber, s.day);
        eng::Prefs::setInt("houseAdsConsent", 1);
        if (std::string(s.scene) == game::scenes::Gameplay) game::GameManager::isPlayBtnClicked = true;
        engine.scenes().loadSceneNow(s.scene);
        // Banners only: no full-screen ad comes up to cover the screen being looked at.
        if (auto* m = game::AdmobAdsManager::Instance.get()) {
            m->UseDeviceCheck = false;
            m->LoadBigBanner();  // loaded hidden, for the panels that show it
        }
        game::AdsManager::hideTopBannerRemote = false;
        engine.runFor(s.settle);
    }

    // Asks for both edge banners again, simple or collapsible, and shows them by edge.
    void requestEdgeBanners(bool collapsible) {
        auto* m = game::AdmobAdsManager::Instance.get();
        ASSERT_NE(m, nullptr);
        m->isCollapsibleBannerLoad = collapsible;
        m->DestoryBannerBottom();
        m->requestBanners_seperate();
        engine.runFor(0.2f);
        if (auto* ads = game::AdsManager::Instance.get()) {
            ads->ShowBannerBottom();
            ads->ShowBannerTop();
            // A screen that shows the big banner at the top edge hides the top strip there.
            if (bigBannerAtTop()) ads->HideBannerTop();
        }
        engine.runFor(0.3f);
    }
    // A big banner at the top and an open collapsible banner together leave the screen
    // about half the window: the collapsible one must be folded while the big one is there.
    std::string crowdedBanners() {
        if (!bigBannerAtTop()) return {};
        for (const Shown& b : banners())
            if (b.path == "collapsibleBanner") return "the collapsible banner is open under a big banner at the top";
        return {};
    }
    // The wallet and the day label keep to the top edge while the customer's request bubble
    // keeps to the middle of the screen: banners must not slide one onto the other.
    std::string topBarOverPicture() {
        // A big banner at the top comes with a panel that dims the screen under it.
        if (bigBannerAtTop()) return {};
        const std::pair<const char*, const char*> apart[] = {{"cashBox", "guessImage"}, {"dayPanel", "guessImage"}};
        for (const auto& [top, picture] : apart) {
            eng::GameObject* a = engine.scenes().find(top);
            eng::GameObject* b = engine.scenes().find(picture);
            if (!a || !b || !a->activeInHierarchy() || !b->activeInHierarchy()) continue;
            if (b->transform().lossyScale().y < 0.05f) continue;  // popped away
            eng::Vec3 ca[4], cb[4];
            a->rect().worldCorners(ca);
            b->rect().worldCorners(cb);
            eng::Rect o = layoutcheck::detail::intersect(layoutcheck::detail::bounds(ca), layoutcheck::detail::bounds(cb));
            if (o.w > layoutcheck::kOverlapSlack && o.h > layoutcheck::kOverlapSlack)
                return std::string(top) + " lies over the " + picture;
        }
        return {};
    }
    bool bigBannerAtTop() {
        for (const Shown& b : banners())
            if (b.path == "bigBanner" && b.rect.y + b.rect.h > 700) return true;
        return false;
    }

    eng::GameObject* bannerLayer() {
        for (auto& r : engine.scenes().persistent().roots())
            if (r->name() == "HouseAdsDirect") return r->find("bannerLayer");
        return nullptr;
    }
    std::vector<Shown> banners() {
        std::vector<Shown> out;
        eng::GameObject* layer = bannerLayer();
        if (!layer) return out;
        for (auto& b : layer->children()) {
            if (!b->activeInHierarchy()) continue;
            eng::Vec3 c[4];
            b->rect().worldCorners(c);
            out.push_back({b->name(), layoutcheck::detail::bounds(c)});
        }
        return out;
    }

    // The controls and labels of the screen that a banner overlaps. Which are in play is
    // judged with the banners out of the way, so a control that a banner hides whole is
    // not taken for one under a modal layer.
    std::vector<std::string> coveredControls() {
        const std::vector<Shown> shown = banners();
        eng::GameObject* layer = bannerLayer();
        if (layer) layer->setActive(false);
        const auto items = layoutcheck::detail::collect(engine.scenes());
        if (layer) layer->setActive(true);
        std::vector<std::string> out;
        for (const auto& it : items) {
            // Words under a banner are as lost to the player as a control under it.
            if ((!it.button && !it.label) || it.covered || !layoutcheck::detail::onScreen(it)) continue;
            const std::string path = layoutcheck::detail::pathOf(*it.obj);
            if (path.rfind("HouseAds", 0) == 0) continue;  // the ads' own controls
            for (const Shown& b : shown) {
                // The big banner in the middle of the level complete screen is the one place
                // an ad is given a part of the screen; only controls must keep clear of it.
                if (!it.button && b.path == "bigBanner" && b.rect.y + b.rect.h <= 700) continue;
                eng::Rect o = layoutcheck::detail::intersect(it.rect, b.rect);
                if (o.w > layoutcheck::kOverlapSlack && o.h > layoutcheck::kOverlapSlack)
                    out.push_back(path + " under the " + b.path);
            }
        }
        return out;
    }

    // Takes the edge banners down (a big banner the screen shows stays, with its band).
    void bannersDown() {
        if (auto* ads = game::AdsManager::Instance.get()) ads->HideBannerAll();
        engine.runFor(0.3f);
    }
    std::set<std::string> tappable() {
        std::set<std::string> out;
        for (const auto& [path, at] : layoutcheck::tappableButtons(engine.scenes()))
            if (path.rfind("HouseAds", 0) != 0) out.insert(path);
        return out;
    }
    // What a press at the button's centre reaches instead, for the fault's text.
    std::string reachedInstead(const std::string& path) {
        for (const auto& it : layoutcheck::detail::collect(engine.scenes()))
            if (it.button && layoutcheck::detail::pathOf(*it.obj) == path) {
                eng::GameObject* r = layoutcheck::detail::pressReaches(it);
                return r ? layoutcheck::detail::pathOf(*r) : "nothing";
            }
        return "nothing (it is hidden)";
    }

    // Looks with the strips, the collapsible banner open, and folded by its control.
    void lookWithEveryBanner(const std::string& where) {
        ASSERT_FALSE(game::AdsManager::fullScreenAdOnScreen()) << where;
        bannersDown();
        bare_ = tappable();
        bareFaults_.clear();
        for (const auto& f : layoutcheck::check(engine.scenes())) bareFaults_.insert(f.widget + ": " + f.what);
        requestEdgeBanners(false);
        expectClear(where + " with the top and bottom strips", {"topBanner", "bottomBanner"});
        requestEdgeBanners(true);
        // Under a big banner at the top the collapsible banner comes up folded.
        if (bigBannerAtTop()) {
            expectClear(where + " with the collapsible banner under a big banner", {"bottomBanner"});
            return;
        }
        expectClear(where + " with the collapsible banner open", {"topBanner", "collapsibleBanner"});
        auto buttons = layoutcheck::tappableButtons(engine.scenes());
        auto fold = buttons.find("HouseAdsDirect/bannerLayer/collapsibleBanner/collapseBtn");
        const bool removed = eng::Prefs::getInt(game::keys::RemoveAdsBuyForZavrel) == 1;
        if (removed) return;
        ASSERT_NE(fold, buttons.end()) << where << ": the collapse control takes no press";
        tapAt(fold->second);
        engine.runFor(0.3f);
        expectClear(where + " with the collapsible banner folded", {"topBanner", "bottomBanner"});
    }
    void expectClear(const std::string& where, const std::set<std::string>& expected) {
        // Removed ads take every banner away (the remove-ads control hides them).
        const bool removed = eng::Prefs::getInt(game::keys::RemoveAdsBuyForZavrel) == 1 ||
                             eng::Prefs::getInt(game::keys::RemoveAdsOnly) == 1;
        std::set<std::string> names;
        for (const Shown& b : banners()) names.insert(b.path);
        for (const std::string& e : expected)
            if (!removed && !(e == "topBanner" && bigBannerAtTop()) && !names.count(e) && reportedMissing_.insert(where + e).second)
                ADD_FAILURE() << where << ": no " << e << " on screen";
        std::vector<std::string> faults = coveredControls();
        if (std::string c = crowdedBanners(); !c.empty()) faults.push_back(c);
        if (std::string c = topBarOverPicture(); !c.empty()) faults.push_back(c);
        // What moved to keep clear of a banner still takes its presses: nothing of the
        // screen has come to lie over it.
        const std::set<std::string> now = tappable();
        for (const std::string& b : bare_)
            if (!now.count(b))
                faults.push_back(b + " takes no press while the banners are up (" + reachedInstead(b) + " does)");
        // Nor has anything moved onto another widget or out of the play area.
        for (const auto& f : layoutcheck::check(engine.scenes())) {
            const std::string what = f.widget + ": " + f.what;
            if (f.widget.rfind("HouseAds", 0) != 0 && f.what.find("HouseAds") == std::string::npos &&
                !bareFaults_.count(what))
                faults.push_back(what + " while the banners are up");
        }
        for (const std::string& c : faults)
            if (seen_.insert(c).second) ADD_FAILURE() << where << ": " << c;
        keepPicture(where);
    }

    void keepPicture(const std::string& name) { testsupport::keepScreen("banner_", name); }
    void tapAt(eng::Vec2 p) {
        input.injectPointer(0, eng::PointerPhase::Down, p);
        engine.step();
        input.injectPointer(0, eng::PointerPhase::Up, p);
        engine.step();
    }

    game::AdsConfig saved_;
    eng::Engine engine;
    eng::Input input;
    eng::EventSystem events;
    // Pictures are drawn only to keep screenshots (TS_SCREENS_DIR names their folder).
    std::unique_ptr<eng::AtlasCache> atlas =
        std::getenv("TS_SCREENS_DIR") ? eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE) : nullptr;
    eng::RenderSystem render{nullptr, atlas.get()};
    int loads = 0;
    std::set<std::string> seen_, reportedMissing_, bare_, bareFaults_;
};

class BannerClearance : public BannerClearanceBase, public ::testing::WithParamInterface<Screen> {};
class BannerClearanceWhilePlaying : public BannerClearanceBase {};

TEST_P(BannerClearance, KeepsEveryControlOfTheScreenAndItsPanelsClearOfTheBanners) {
    const Screen s = GetParam();
    open(s);
    lookWithEveryBanner(s.scene);
    // The buttons that open something in place, one press deep.
    open(s);
    eng::GameObject* layer = bannerLayer();
    if (layer) layer->setActive(false);
    const auto first = layoutcheck::tappableButtons(engine.scenes());
    if (layer) layer->setActive(true);
    for (const auto& [path, at] : first) {
        if (path.rfind("HouseAds", 0) == 0) continue;
        open(s);
        if (eng::GameObject* l = bannerLayer()) l->setActive(false);
        auto now = layoutcheck::tappableButtons(engine.scenes());
        if (eng::GameObject* l = bannerLayer()) l->setActive(true);
        auto it = now.find(path);
        if (it == now.end()) continue;
        const int before = loads;
        tapAt(it->second);
        engine.runFor(2.5f);
        if (loads != before || engine.scenes().loadPending()) continue;  // it left the screen
        lookWithEveryBanner(std::string(s.scene) + " > " + path);
    }
}

// The autoplay plays the first two days with the networks serving as they do in the game
// (full-screen ads, the collapsible banner after a level, the big banner of the level
// complete screen); four times a second no banner may lie on a control that stays put, nor
// may a widget that stays put have been moved (by the room the screen makes for the
// banners) onto another one or out of the play area.
TEST_F(BannerClearanceWhilePlaying, TheFirstTwoDays) {
    eng::Prefs::install(nullptr);
    game::GameManager::resetStatics();
    game::AdsManager::resetStatics();
    game::PlayedLevel::forget();
    eng::Prefs::setInt("houseAdsConsent", 1);
    eng::Random::seed(1);
    engine.scenes().loadSceneNow(game::scenes::Splash);
    app::Autoplay autoplay(input, 1);
    std::set<std::string> last, seenShown;
    std::vector<layoutcheck::Fault> lastLayout;
    float nextLook = 0;
    while (eng::Time::time() < 400 && eng::Prefs::getInt(game::keys::topLevelNumber) < 2) {
        autoplay.tick();
        engine.step();
        if (eng::Time::time() < nextLook) continue;
        nextLook = eng::Time::time() + 0.25f;
        std::set<std::string> now;
        if (!game::AdsManager::fullScreenAdOnScreen()) {
            for (const std::string& c : coveredControls()) now.insert(c);
            if (std::string c = crowdedBanners(); !c.empty()) now.insert(c);
        }
        for (const Shown& b : banners()) seenShown.insert(b.path);
        for (const std::string& c : now)
            if (last.count(c) && seen_.insert(c).second)
                ADD_FAILURE() << engine.scenes().activeSceneName() << " at " << eng::Time::time() << " s: " << c;
        last = std::move(now);
        auto layout = game::AdsManager::fullScreenAdOnScreen() ? std::vector<layoutcheck::Fault>{}
                                                               : layoutcheck::check(engine.scenes());
        for (const auto& f : layoutcheck::stable(lastLayout, layout))
            if (f.widget.rfind("HouseAds", 0) != 0 && f.what.find("HouseAds") == std::string::npos &&
                seen_.insert(f.widget + ": " + f.what).second)
                ADD_FAILURE() << engine.scenes().activeSceneName() << " at " << eng::Time::time()
                              << " s: " << layoutcheck::describe(f);
        lastLayout = std::move(layout);
    }
    EXPECT_GE(eng::Prefs::getInt(game::keys::topLevelNumber), 2) << "after " << eng::Time::time() << " s";
    for (const char* b : {"topBanner", "bottomBanner", "collapsibleBanner", "bigBanner"})
        EXPECT_TRUE(seenShown.count(b)) << "no " << b << " came up in two days of play";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BannerClearance,
                         ::testing::Values(Screen{game::scenes::Loading, 2, 1.5f}, Screen{game::scenes::Hub, 1, 4},
                                           Screen{game::scenes::Hub, 7, 4}, Screen{game::scenes::Gameplay, 0, 3},
                                           Screen{game::scenes::Gameplay, 3, 3},
                                           Screen{game::scenes::MixEmojie, 2, 3},
                                           Screen{game::scenes::MixEmojieFindMatch, 2, 3},
                                           Screen{game::scenes::PuzzleEmoji, 2, 3},
                                           Screen{game::scenes::LevelSelection, 2, 3},
                                           Screen{game::scenes::CutScene, 2, 4}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string n = info.param.scene;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n + "_day" + std::to_string(info.param.day + 1);
                         });

}  // namespace
