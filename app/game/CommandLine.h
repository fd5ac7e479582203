// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;      // stop after this much game time
    std::string profile;                // folder of the saved game
    std::optional<unsigned long long> seed;
    std::string screenshots;            // folder for PNGs; empty = none
    double shotEvery = 1.0;
    int shotWidth = 540, shotHeight = 960;  // --shot-size WxH
    bool logScenes = false;
    std::string startScene;             // first scene; empty = "Splash"
    bool dumpPrefs = false;
    std::vector<std::pair<std::string, std::string>> setPrefs;
    bool autoplay = false;
    std::optional<int> days;            // stop once this many days are complete
    bool help = false;
    bool verbose = false;
    std::string ads;                    // --ads: "none" or KEY=VALUE,... for the house networks
    std::string remoteSettings;         // --remote-settings FILE
    bool offline = false;
    bool firstFrame = false;            // quit right after the first frame (start-up timing)
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: print usage and exit 2
};

ParseResult parseCommandLine(int argc, char** argv);
std::string usage();
// $XDG_DATA_HOME/tattoo-studio, else ~/.local/share/tattoo-studio.
std::string defaultProfileDir();

}  // namespace app
