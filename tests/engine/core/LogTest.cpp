// What the log prints and what its sink receives, per level, with the log quiet or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct LogSettings {
    bool verbose;
    bool quiet;
};

class LogTest : public ::testing::TestWithParam<LogSettings> {
protected:
    // The log's settings are static and outlast a test, so each one is put back here. Dropping the
    // sink matters most, because it holds a reference to a vector local to the test body.
    void TearDown() override {
        eng::Log::setSink({});
        eng::Log::setVerbose(false);
        eng::Log::setQuiet(false);
    }
};

TEST_P(LogTest, PrintsWhatTheSettingsAllowAndTheSinkGetsEveryLine) {
    const LogSettings s = GetParam();
    std::vector<std::string> seen;
    eng::Log::setSink([&](eng::LogLevel, const std::string& text) { seen.push_back(text); });
    eng::Log::setVerbose(s.verbose);
    eng::Log::setQuiet(s.quiet);

    ::testing::internal::CaptureStderr();
    eng::Log::info("an info line");
    eng::Log::warning("a warning line");
    eng::Log::error("an error line");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    // The sink gets all three lines in call order under every combination, since verbose and quiet
    // govern only what is printed.
    EXPECT_EQ(seen, (std::vector<std::string>{"an info line", "a warning line", "an error line"}));
    // An info line needs verbose on and quiet off; warnings and errors need only quiet off. With
    // both flags set, quiet wins and nothing is printed.
    EXPECT_EQ(printed.find("an info line") != std::string::npos, s.verbose && !s.quiet) << printed;
    EXPECT_EQ(printed.find("[warning] a warning line") != std::string::npos, !s.quiet) << printed;
    EXPECT_EQ(printed.find("[error] an error line") != std::string::npos, !s.quiet) << printed;
}

INSTANTIATE_TEST_SUITE_P(Settings, LogTest,
                         ::testing::Values(LogSettings{false, false}, LogSettings{true, false},
                                           LogSettings{false, true}, LogSettings{true, true}),
                         [](const auto& info) {
                             // Builds a distinct name for each pair, such as "PlainLoud" for
                             // {false, false}, as gtest requires unique parameter names.
                             return std::string(info.param.verbose ? "Verbose" : "Plain") +
                                    (info.param.quiet ? "Quiet" : "Loud");
                         });

}  // namespace
