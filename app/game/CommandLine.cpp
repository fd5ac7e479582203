/*
 * Turns argv into an Options value and supplies the help text and the fallback folder for the
 * saved game. parseCommandLine walks the arguments once, left to right, and stops at the first one
 * it can't accept, with the reason in ParseResult::error. Numbers go through two strict helpers
 * that accept a string only when all of it is consumed, and range checks follow at each option.
 * Apart from the --ads check, values are only stored here; runGame and configureServices act on
 * them later.
 */
#include "game/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "game/ads/AdFaults.h"

namespace app {

namespace {
// Accepts 0 up to but not including 1e9. strtod also reads "inf" and "nan": the upper bound turns
// away the first, and the second fails because every comparison with it is false.
bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0' && out >= 0 && out < 1e9;
}
bool parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow only through errno and never clears it, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    // Stopping anywhere but the terminator means trailing text: "12x" leaves end at 'x' and is
    // refused.
    return errno == 0 && end && *end == '\0';
}
}  // namespace

// Ends in a newline, so main prints it as it is: to stdout for --help, to stderr under a parse
// error. The defaults quoted here repeat the initialisers in Options and have to change with them.
std::string usage() {
    return "usage: tattoo-studio [options]\n"
           "  --headless            no window; fixed 1/60 s steps, as fast as possible\n"
           "  --seconds N           stop after N seconds of game time\n"
           "  --profile DIR         folder of the saved game (default $XDG_DATA_HOME/tattoo-studio)\n"
           "  --seed S              seed of the game's random generator\n"
           "  --screenshots DIR     write PNGs at each scene load and every --shot-every seconds\n"
           "  --shot-every S        seconds between screenshots (default 1)\n"
           "  --shot-size WxH       screenshot size (default 540x960; 1080x1920 shows the full-size art)\n"
           "  --log-scenes          print 'scene: <name>' for every loaded scene\n"
           "  --scene NAME          start in scene NAME instead of \"Splash\" (e.g. CutScene)\n"
           "  --first-frame         quit right after the first frame is drawn (presented, with a window)\n"
           "  --dump-prefs          print the saved game as one JSON object (after the run, if any)\n"
           "  --set-pref KEY=VALUE  store a value before start (integers as int); repeatable\n"
           "  --autoplay            the game plays itself through simulated pointer input\n"
           "  --days N              end the run once N days are complete\n"
           "  --ads none|KEY=VALUE,...  ad networks: none, or their behaviour (fill, latency, show_fail,\n"
           "                        duplicate_reward, late_reward, no_close, video_seconds)\n"
           "  --remote-settings FILE  the remote configuration document (JSON)\n"
           "  --offline             no network: reachability and pings fail\n"
           "  --verbose             print debug log lines\n"
           "  --help                this text\n";
}

ParseResult parseCommandLine(int argc, char** argv) {
    ParseResult r;
    Options& o = r.options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and advances i past it, so the loop
        // doesn't read it again as an option. The argument is taken whatever it looks like, which
        // lets --seed -5 work. On false the error is already set and the caller only has to
        // return.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                r.error = "missing value after " + a;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--log-scenes") o.logScenes = true;
        else if (a == "--first-frame") o.firstFrame = true;
        else if (a == "--dump-prefs") o.dumpPrefs = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--ads") {
            if (!value(o.ads)) return r;
            // Parsed into a throwaway object just to report a bad value before the game starts;
            // Options keeps the text, and configureServices parses it again into the live
            // configuration.
            game::AdFaults check;
            std::string why;
            if (o.ads != "none" && !game::AdFaults::parse(o.ads, check, why)) { r.error = "bad --ads value: " + why; return r; }
        } else if (a == "--remote-settings") {
            if (!value(o.remoteSettings)) return r;
        }
        else if (a == "--seconds") {
            double d;
            if (!value(v)) return r;
            if (!parseDouble(v, d)) { r.error = "bad --seconds value: " + v; return r; }
            o.seconds = d;
        } else if (a == "--shot-every") {
            double d;
            if (!value(v)) return r;
            // Zero passes parseDouble but is refused here: ShotTaker adds this interval to the
            // clock for its next shot, so 0 would save one on every tick.
            if (!parseDouble(v, d) || d <= 0) { r.error = "bad --shot-every value: " + v; return r; }
            o.shotEvery = d;
        } else if (a == "--shot-size") {
            long long w = 0, h = 0;
            if (!value(v)) return r;
            size_t x = v.find('x');
            // The order matters: npos is ruled out before substr uses x, and both numbers are
            // parsed before their ranges are tested. "540x960" splits at index 3 into 540 and 960,
            // while "540x" fails on the empty height.
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 4096 || h > 4096) {
                r.error = "bad --shot-size value: " + v + " (want WxH, 16 to 4096 each)";
                return r;
            }
            o.shotWidth = static_cast<int>(w);
            o.shotHeight = static_cast<int>(h);
        } else if (a == "--profile") {
            if (!value(o.profile)) return r;
        } else if (a == "--scene") {
            if (!value(o.startScene)) return r;
        } else if (a == "--screenshots") {
            if (!value(o.screenshots)) return r;
        } else if (a == "--seed") {
            long long s;
            if (!value(v)) return r;
            if (!parseInt(v, s)) { r.error = "bad --seed value: " + v; return r; }
            // A negative seed is valid and wraps modulo 2^64, so -1 becomes the largest unsigned
            // value.
            o.seed = static_cast<unsigned long long>(s);
        } else if (a == "--days") {
            long long d;
            if (!value(v)) return r;
            if (!parseInt(v, d) || d < 0 || d > 100000) { r.error = "bad --days value: " + v; return r; }
            o.days = static_cast<int>(d);
        } else if (a == "--set-pref") {
            if (!value(v)) return r;
            auto eq = v.find('=');
            // Only the first '=' separates, so "a=b=c" stores "b=c" under "a". An empty value is
            // allowed, an empty key is not.
            if (eq == std::string::npos || eq == 0) { r.error = "--set-pref needs KEY=VALUE, got: " + v; return r; }
            o.setPrefs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            r.error = "unknown option: " + a;
            return r;
        }
    }
    return r;
}

// An XDG_DATA_HOME that is set but empty counts as unset. With no usable HOME either, the path
// becomes relative to the working directory.
std::string defaultProfileDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tattoo-studio";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tattoo-studio";
}

}  // namespace app
