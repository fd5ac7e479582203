/*
 * Checks that Device logs and counts requests to open an address or the network settings, and
 * answers pings from values the test sets. Its state is static and outlives a test, so the fixture
 * resets it before and after each one and collects the log lines in between.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using eng::Device;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::reset();
        eng::Log::setDebugEnabled(true);
        eng::Log::setSink([this](eng::LogLevel, const std::string& text) { lines.push_back(text); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is gone.
        eng::Log::setSink({});
        Device::reset();
    }
    std::vector<std::string> lines;
};

TEST_F(DeviceTest, OpenURLLogsAndRecordsWithoutRunningAnything) {
    // If the address ever reached a shell, the command inside it would create this file.
    const fs::path marker = fs::temp_directory_path() / "ts-device-url-marker";
    // A marker left by an earlier run would fail the check below.
    fs::remove(marker);
    // A shell would run the command after the semicolon, inside $( ) or between backticks, so each
    // form is tried.
    const std::string url = "https://example.test/?q=1;touch " + marker.string() + " $(touch " +
                            marker.string() + ") `touch " + marker.string() + "`";

    Device::openURL(url);
    EXPECT_EQ(Device::lastURL(), url);
    EXPECT_EQ(Device::openURLCount(), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "open url: " + url);
    EXPECT_FALSE(fs::exists(marker));

    Device::openURL("");
    EXPECT_EQ(Device::openURLCount(), 1) << "an empty address opens nothing";
    EXPECT_EQ(Device::lastURL(), url);
}

TEST_F(DeviceTest, PingAnswersFromReachability) {
    EXPECT_TRUE(Device::isReachable());
    struct Case {
        bool reachable;
        int pingMs;
        bool ok;
        int ms;
    };
    // The last case sets 40 ms but is unreachable, so the answer must be a failure with -1.
    const Case cases[] = {{true, 40, true, 40}, {true, 130, true, 130}, {false, 40, false, -1}};
    for (const Case& c : cases) {
        Device::setReachable(c.reachable);
        Device::setPingMs(c.pingMs);
        int calls = 0;
        // Starts as the opposite of the expected answer, so a callback that leaves it alone fails
        // the test.
        bool ok = !c.ok;
        int ms = 0;
        Device::ping("8.8.8.8", [&](bool o, int m) {
            ++calls;
            ok = o;
            ms = m;
        });
        EXPECT_EQ(calls, 1) << "answered before ping returns";
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(ms, c.ms);
        EXPECT_EQ(Device::isReachable(), c.reachable);
    }
    Device::ping("8.8.8.8", {});  // no callback: nothing to call, nothing breaks

    Device::reset();
    EXPECT_TRUE(Device::isReachable());
    EXPECT_EQ(Device::pingMs(), 40);
}

TEST_F(DeviceTest, NetworkSettingsAreLoggedAndCounted) {
    Device::openNetworkSettings();
    Device::openNetworkSettings();
    EXPECT_EQ(Device::networkSettingsOpenCount(), 2);
    EXPECT_EQ(lines.back(), "open network settings");
}

}  // namespace
