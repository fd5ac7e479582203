#include "game/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/ProfileLock.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "content/Content.h"
#include "game/Autoplay.h"
#include "game/core/PrefKeys.h"
#include "game/core/SavedGameCheck.h"
#include "game/core/SceneNames.h"
#include "game/ServicesSetup.h"

namespace app {

namespace {

// Accepts an optional sign followed by digits and nothing else: "+7" gives 7, while "", "-", "1.5"
// and " 3" are refused. The output is written only on success.
bool parseWholeInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    // std::stoll throws when the digits exceed 64 bits; the catch turns that into a refusal, so
    // the caller keeps the text as a string.
    try {
        long long v = std::stoll(s);
        // 3000000000 fits long long but not int, so it is refused here instead of being changed by
        // the cast.
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

// Screenshots: one shortly after each scene load, then every `every` seconds of game time.
class ShotTaker {
public:
    ShotTaker(std::string dir, double every, int width, int height)
        : dir_(std::move(dir)), every_(every), width_(width), height_(height) {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (ec) eng::Log::error("cannot create the screenshot folder " + dir_ + ": " + ec.message());
    }
    void sceneLoaded(const std::string& name) {
        scene_ = name;
        loadShotAt_ = eng::Time::unscaledTime() + 0.4;
        next_ = eng::Time::unscaledTime() + every_;
    }
    void tick() {
        // Unscaled, so a paused game (under a full-screen ad) is still photographed.
        double t = eng::Time::unscaledTime();
        if (loadShotAt_ >= 0 && t >= loadShotAt_) {
            loadShotAt_ = -1;
            save("load");
        }
        if (t >= next_) {
            next_ = t + every_;
            save("t" + std::to_string(static_cast<int>(t)));
        }
    }

private:
    void save(const std::string& what) {
        char name[64];
        std::snprintf(name, sizeof name, "%04d_", count_++);
        std::string safe = scene_;
        for (char& c : safe)
            if (c == ' ' || c == '/') c = '_';
        eng::Screenshot::save(dir_ + "/" + name + safe + "_" + what + ".png", width_, height_);
    }
    std::string dir_;
    double every_;
    int width_, height_;
    std::string scene_ = "start";
    double loadShotAt_ = -1;
    double next_ = 0;
    int count_ = 0;
};

// One run of the game: the engine and its services, in the order they are made (and
// destroyed in reverse).
struct Session {
    explicit Session(const Options& options) : o(options) {}

    bool over() const {
        bool daysDone = o.days && eng::Prefs::getInt(game::keys::topLevelNumber) >= *o.days;
        bool timeUp = o.seconds && eng::Time::time() >= *o.seconds - 1e-6;
        return engine->quitRequested() || timeUp || daysDone || (o.firstFrame && framesRun > 0);
    }

    // What is printed and closed when the run is over, however its frames were driven.
    void finish() {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (o.autoplay)
            std::printf("autoplay: days=%d game_seconds=%.1f wall_seconds=%.2f\n",
                        eng::Prefs::getInt(game::keys::topLevelNumber), eng::Time::time(), wall);
        if (o.dumpPrefs) std::printf("%s\n", prefsAsJson().c_str());
        if (killAfter >= 0)
            std::printf("prefs commits: %llu\n", static_cast<unsigned long long>(eng::Prefs::store().commitCount()));
        std::fflush(stdout);
        engine->scenes().unloadAll();
        eng::AudioDevice::shutdown();
    }

    // Held while the game runs on its saved game: first here, so it is let go of last.
    eng::ProfileLock lock;
    Options o;
    long killAfter = -1;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AtlasCache> atlas;
    std::unique_ptr<eng::Input> input;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::SdlRenderer> renderer;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<eng::EventSystem> events;
    std::unique_ptr<ShotTaker> shots;
    std::unique_ptr<Autoplay> autoplay;
    std::chrono::steady_clock::time_point wallStart;
    long long framesRun = 0;
};

}  // namespace

bool applySetPrefs(const std::vector<std::pair<std::string, std::string>>& prefs) {
    // Text for a key the game keeps as a whole number would read as 0 everywhere and
    // reset that progress for good, so it is refused before anything is stored.
    for (auto& [k, v] : prefs) {
        int n;
        if (parseWholeInt(v, n)) continue;
        bool storedAsInt = eng::Prefs::hasKey(k) && eng::Prefs::getInt(k, 1) == eng::Prefs::getInt(k, 2);
        if (storedAsInt || game::keys::isWholeNumberKey(k)) {
            std::fprintf(stderr, "--set-pref %s: '%s' is not a whole number, and the game stores %s as one\n",
                         k.c_str(), v.c_str(), k.c_str());
            return false;
        }
    }
    eng::PrefsTransaction together;
    for (auto& [k, v] : prefs) {
        int n;
        if (parseWholeInt(v, n)) eng::Prefs::setInt(k, n);
        else eng::Prefs::setString(k, v);
    }
    return true;
}

std::string prefsAsJson() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& e : eng::Prefs::all()) {
        // The generic lambda assigns whichever type the variant holds, so integers stay JSON
        // numbers and strings stay strings.
        std::visit([&](auto&& v) { j[e.key] = v; }, e.value);
    }
    // With the replace handler, invalid UTF-8 in a stored string becomes a replacement character
    // instead of making dump throw.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

int runGame(const Options& o) {
    eng::Log::setVerbose(o.verbose);
    std::string profile = o.profile.empty() ? defaultProfileDir() : o.profile;
    // One game per saved game: a second one would overwrite the first one's progress.
    eng::ProfileLock lock;
    if (lock.acquire(profile) == eng::ProfileLock::Result::HeldByOther) {
        std::fprintf(stderr, "another Tattoo Studio is using %s\n", profile.c_str());
        return 3;
    }
    auto store = eng::PrefsStore::open(profile);
    // Test harness hook: TS_KILL_AFTER_COMMIT=N kills the process right after the Nth
    // commit of the saved game (0 only counts them, printed at the end of the run).
    long killAfter = -1;
    if (const char* k = std::getenv("TS_KILL_AFTER_COMMIT")) {
        killAfter = std::strtol(k, nullptr, 10);
        store->setCommitHook([killAfter](std::uint64_t n) {
            if (killAfter > 0 && n == static_cast<std::uint64_t>(killAfter)) std::raise(SIGKILL);
        });
    }
    eng::Prefs::install(std::move(store));
    if (!applySetPrefs(o.setPrefs)) return 2;
    game::SavedGameCheck::clampRanges();

    // --dump-prefs alone prints and exits; with a run it prints when the run ends.
    bool runRequested = o.seconds || o.autoplay || o.days;
    if (o.dumpPrefs && !runRequested) {
        std::printf("%s\n", prefsAsJson().c_str());
        return 0;
    }

    if (o.seed) eng::Random::seed(*o.seed);
    configureServices(o, profile);
    // Everything the frames use lives in one session on the heap: in a browser this
    // function gives control back to the page before the first frame, and its stack with it.
    auto session = std::make_unique<Session>(o);
    Session& s = *session;
    s.killAfter = killAfter;
    s.lock = std::move(lock);
    s.engine = std::make_unique<eng::Engine>();
    eng::AudioDevice::init(o.headless);
    eng::AudioDevice::hookInto(*s.engine);
    // Values a locked save could not take yet are written as soon as it can.
    s.engine->addHook(eng::Phase::EndOfFrame, [] { eng::Prefs::store().retryPending(); });

    // The shipped pages are half size; a larger window gets full-size copies drawn from the
    // art once and kept in the user's cache (a browser draws no SVG and enlarges instead).
    eng::SharpPages sharp;
#ifdef __EMSCRIPTEN__
    sharp.draw = false;
#endif
    if (std::string cache = eng::DataPaths::userCache(); !cache.empty()) sharp.folder = cache + "/atlas";
    s.atlas = eng::AtlasCache::open(eng::DataPaths::get().assets, eng::DataPaths::get().assetCache, sharp);

    s.input = std::make_unique<eng::Input>();
    bool headless = o.headless;
    if (!headless) {
        s.window = std::make_unique<eng::Window>(*s.input);
        if (s.window->isOpen()) s.renderer = eng::SdlRenderer::forWindow(s.window->sdlWindow());
        if (!s.renderer) {
            eng::Log::warning("no window could be opened; running headless");
            s.window.reset();
            headless = true;
        }
    }
    s.render = std::make_unique<eng::RenderSystem>(s.renderer.get(), s.atlas.get());
    s.events = std::make_unique<eng::EventSystem>();
    eng::PhysicsWorld::get();
    s.events->addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());

    content::registerAll();
    const std::string firstScene = o.startScene.empty() ? std::string(game::scenes::Splash) : o.startScene;
    if (!eng::SceneManager::hasScene(firstScene)) {
        std::fprintf(stderr, "no scene named '%s'\n", firstScene.c_str());
        eng::AudioDevice::shutdown();
        return 2;
    }

    if (!s.o.screenshots.empty()) s.shots = std::make_unique<ShotTaker>(s.o.screenshots, s.o.shotEvery, s.o.shotWidth, s.o.shotHeight);
    Session* sp = &s;
    s.engine->scenes().onSceneLoaded([sp](const std::string& name) {
        if (sp->o.logScenes) {
            std::printf("scene: %s\n", name.c_str());
            std::fflush(stdout);
        }
        if (sp->shots) sp->shots->sceneLoaded(name);
    });

    if (s.o.autoplay) s.autoplay = std::make_unique<Autoplay>(*s.input, o.seed.value_or(0));

    s.wallStart = std::chrono::steady_clock::now();
    s.engine->scenes().loadSceneNow(firstScene);

    if (headless) {
        while (!s.over()) {
            if (s.autoplay) s.autoplay->tick();
            s.engine->step();
            ++s.framesRun;
            if (s.shots) s.shots->tick();
        }
        s.finish();
        return 0;
    }
    // On the desktop run() returns when the loop ends and the session goes with this
    // function; in a browser it never returns and the session lives as long as the page.
    // The page unwinds this function's stack when the loop starts, running the destructors
    // of its locals, so there the session is let go of first.
#ifdef __EMSCRIPTEN__
    session.release();
#endif
    eng::MainLoop::run(
        [sp](float dt) {
            if (sp->over()) return false;
            if (sp->autoplay) sp->autoplay->tick();
            sp->engine->step(dt);
            ++sp->framesRun;
            if (sp->shots) sp->shots->tick();
            return true;
        },
        [sp] { sp->finish(); });
    return 0;
}

}  // namespace app
