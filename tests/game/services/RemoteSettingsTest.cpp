// Remote settings: the document's keys reach the game, a bad document or key falls back
// with a line naming it, the last good document serves when the next is bad, and the A/B
// resolvers keep a player's group once assigned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AnalyticsSink.h"
#include "game/core/PrefKeys.h"
#include "game/services/ABTest_Script.h"
#include "game/services/RemoteSettingLoader.h"
#include "support/GameTestFixture.h"

namespace {

using game::AdsManager;
using game::RemoteSettingLoader;
namespace keys = game::keys;

// Each test writes remote.json into a private folder, lets the loader fetch it, and then reads the
// outcome from the AdsManager fields, its statics and the stored prefs.
class RemoteSettingsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Statics outlive the scene, so they are reset here and again in TearDown; otherwise one
        // test's document would colour the next test's starting values.
        AdsManager::resetStatics();
        game::GameAnalyticsRemote::reset();
        dir = std::filesystem::temp_directory_path() / ("ts-remote-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Both paths are static and are set before the loader is added, so it starts out with this
        // folder. The document and its cached copy share the folder and vanish together in
        // TearDown.
        RemoteSettingLoader::documentPath = (dir / "remote.json").string();
        RemoteSettingLoader::cacheDir = dir.string();
        facade = &scene().create("AdsManager").add<AdsManager>();
        loader = &scene().create("RemoteSettingLoader").add<RemoteSettingLoader>();
        scene().create("ABTest_Script").add<game::ABTest_Script>();
        eng::Log::setSink([this](eng::LogLevel, const std::string& line) { log += line + "\n"; });
        engine.step();
    }
    void TearDown() override {
        // The sink writes into this fixture's log string, so it is removed before anything else is
        // torn down.
        eng::Log::setSink(nullptr);
        RemoteSettingLoader::documentPath.clear();
        RemoteSettingLoader::cacheDir.clear();
        game::GameAnalyticsRemote::reset();
        eng::Device::reset();
        AdsManager::resetStatics();
        std::filesystem::remove_all(dir);
        GameTest::TearDown();
    }
    // The stream is a temporary: it replaces the old content and is flushed and closed by the end
    // of the statement, so a fetch on the next line reads the whole document.
    void document(const std::string& text) { std::ofstream(dir / "remote.json", std::ios::binary) << text; }
    std::filesystem::path dir;
    AdsManager* facade = nullptr;
    RemoteSettingLoader* loader = nullptr;
    std::string log;
};

TEST_F(RemoteSettingsTest, FetchLandsLaterAndAForcedTimerGroupIsStored) {
    document(R"({"adsABTestTimer": 2, "AdTimer": 40, "hideTopBanner": false, "PingThreshold": 90})");
    EXPECT_FALSE(loader->fetched) << "the fetch is asynchronous";
    // The extra 0.1 s carries the run past the end of the simulated delay.
    run(RemoteSettingLoader::fetchSeconds + 0.1f);
    ASSERT_TRUE(loader->fetched);
    EXPECT_EQ(eng::Prefs::getInt(keys::adsABTestTimer), 2);
    // Two countdowns are kept apart: stored group 2 gives 25 in AdsTimerThreshold, while the
    // served AdTimer of 40 lands in remote_AdsTimerThreshold.
    EXPECT_EQ(facade->AdsTimerThreshold, 25);
    EXPECT_EQ(facade->remote_AdsTimerThreshold, 40);
    EXPECT_FALSE(AdsManager::hideTopBannerRemote);
}

TEST_F(RemoteSettingsTest, BadDocumentUsesTheLastGoodCopyAndBadKeysTheirDefaults) {
    document(R"({"AdTimer": 45, "UseInterstitialToUnlock": true})");
    // fetchNow applies the document before it returns, so no frames need to run before the checks.
    loader->fetchNow();
    EXPECT_EQ(facade->remote_AdsTimerThreshold, 45);
    ASSERT_TRUE(std::filesystem::exists(RemoteSettingLoader::cachePath()));

    // Random bytes: the cached values serve, with a line saying so.
    document(std::string("\x8f\x01{\xff garbage", 12));
    // Both values are spoiled first, so 45 and true can only come from the cached copy being
    // applied again, not from what the first fetch left behind.
    facade->remote_AdsTimerThreshold = 0;
    AdsManager::UseInterstitialToUnlock = false;
    loader->fetchNow();
    EXPECT_EQ(facade->remote_AdsTimerThreshold, 45);
    EXPECT_TRUE(AdsManager::UseInterstitialToUnlock);
    EXPECT_NE(log.find("last good copy"), std::string::npos) << log;

    // A wrong type and an out-of-range value: the default, and the key named in the log.
    struct Case {
        const char* doc;
        const char* key;
    } cases[] = {{R"({"AdTimer": "forty"})", "AdTimer"}, {R"({"AdTimer": -3})", "AdTimer"},
                 {R"({"removeRamCheck": 0})", "removeRamCheck"}};
    // These documents do parse, so the cached copy stays out of it: AdTimer becomes its default
    // 30, not the cached 45. The third document has no AdTimer at all and must give 30 as well.
    for (const Case& c : cases) {
        log.clear();
        document(c.doc);
        loader->fetchNow();
        EXPECT_EQ(facade->remote_AdsTimerThreshold, 30) << c.doc;
        EXPECT_NE(log.find(std::string("\"") + c.key + "\""), std::string::npos) << log;
    }
    // The last document served the number 0 where a boolean belongs, so it must not have been read
    // as false.
    EXPECT_TRUE(AdsManager::removeRamCheck);
}

TEST_F(RemoteSettingsTest, TimerGroupIsAssignedOnceFromTheServedValueThenKept) {
    struct Step {
        const char* doc;
        int stored, countdown;
    } steps[] = {
        // No served values yet: group 1 at once, and kept.
        {R"({})", 1, 30},
        {R"({"gameAnalytics": {"AdTimerTest": "25_phase"}})", 1, 30},
        // A forced group overwrites; the default input then keeps it.
        {R"({"adsABTestTimer": 3})", 3, 30},
        {R"({"adsABTestTimer": 1, "gameAnalytics": {"AdTimerTest": "fix_phase"}})", 3, 30},
    };
    // The rows share one set of prefs and depend on their order: the group stored by one row is
    // the starting point of the next. That is how the last row can expect 3 although it serves 1.
    for (const Step& s : steps) {
        document(s.doc);
        loader->fetchNow();
        EXPECT_EQ(eng::Prefs::getInt(keys::adsABTestTimer), s.stored) << s.doc;
        EXPECT_EQ(facade->AdsTimerThreshold, s.countdown) << s.doc;
    }
    // A new player served "fix_phase" lands in group 4.
    eng::Prefs::setInt(keys::adsABTestTimer, 0);
    document(R"({"gameAnalytics": {"AdTimerTest": "fix_phase", "ForceWorking": "phase_02"}})");
    // A stored 0 counts as not yet assigned. Without clearing it, a group kept from earlier could
    // hide the served "phase_02".
    eng::Prefs::setInt(keys::ForceWorking, 0);
    loader->fetchNow();
    EXPECT_EQ(eng::Prefs::getInt(keys::adsABTestTimer), 4);
    EXPECT_EQ(eng::Prefs::getInt(keys::ForceWorking), 2);
}

TEST(AnalyticsSinkTest, TornLastLineIsCutSoEveryLineReadsAsJson) {
    auto dir = std::filesystem::temp_directory_path() / ("ts-sink-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The first record is complete and ends in a newline; the second breaks off inside a string,
    // as after a crash in mid-write.
    std::ofstream(dir / "analytics.jsonl", std::ios::binary) << "{\"t\":1,\"name\":\"ok\"}\n{\"t\":2,\"na";
    ASSERT_TRUE(game::AnalyticsSink::open(dir.string()));
    game::AnalyticsSink::write("game", "design", "after_the_crash");
    // Closed before the file is read back, so the new line cannot still be sitting in a buffer.
    game::AnalyticsSink::close();
    std::string text;
    ASSERT_TRUE(eng::readTextFile((dir / "analytics.jsonl").string(), text));
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        // With exceptions turned off, a bad line gives a discarded value instead of throwing, so
        // the loop can report the line and carry on.
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
        ++n;
    }
    // One whole old record plus the new one: the torn record is removed, neither completed nor
    // joined to the new line.
    EXPECT_EQ(n, 2);
    EXPECT_NE(text.find("after_the_crash"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
