/*
 * Filters each line through three switches and hands it to an optional sink before deciding
 * whether to print it on stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
bool gDebug = true;
bool gVerbose = false;
bool gQuiet = false;
// Created on first use, so logging during static initialization finds a constructed sink.
std::function<void(LogLevel, const std::string&)>& sink() {
    static std::function<void(LogLevel, const std::string&)> s;
    return s;
}
}  // namespace

void Log::write(LogLevel level, const std::string& text) {
    bool quiet = level == LogLevel::Debug || level == LogLevel::Info;
    // This test precedes the sink, so disabled debug and info lines reach nobody.
    if (quiet && !gDebug) return;
    if (sink()) sink()(level, text);
    if (gQuiet || (quiet && !gVerbose)) return;
    // Indexed by level, so the order must match LogLevel.
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], text.c_str());
}

void Log::setDebugEnabled(bool on) { gDebug = on; }
bool Log::debugEnabled() { return gDebug; }
void Log::setVerbose(bool on) { gVerbose = on; }
void Log::setQuiet(bool on) { gQuiet = on; }
void Log::setSink(std::function<void(LogLevel, const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
