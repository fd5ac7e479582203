// The debug log. Lines go to stderr (and to an optional sink tests can read).
// The game may switch the debug channel off; warnings and errors print unless the log is
// quiet.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void write(LogLevel level, const std::string& text);
    static void debug(const std::string& text) { write(LogLevel::Debug, text); }
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warning(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }

    // Debug and info lines are dropped while the debug log is off.
    static void setDebugEnabled(bool on);
    static bool debugEnabled();
    // Debug and info lines are printed only when verbose (they always reach the sink).
    static void setVerbose(bool on);
    // Every line (level, text) also goes to the sink; pass {} to remove it.
    static void setSink(std::function<void(LogLevel, const std::string&)> sink);
    // While quiet nothing is printed, warnings and errors included; lines still reach the
    // sink. For programs that feed the readers bad input on purpose, millions of times.
    static void setQuiet(bool on);
};

// Builds a line from stream pieces: eng::logf(eng::LogLevel::Warning, "bad level ", n).
template <class... A>
void logf(LogLevel level, const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    Log::write(level, s.str());
}

}  // namespace eng
