// tattoo-studio: the game. See --help for the command line.
#include <cstdio>

#include "game/CommandLine.h"
#include "game/GameApp.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/Input.h"

// The page's back (a browser history step) presses the phone's back button.
extern "C" EMSCRIPTEN_KEEPALIVE void ts_back() {
    if (eng::Input* input = eng::Input::current()) input->injectBack();
}
#endif

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parseCommandLine(argc, argv);
    // An error is tested before help, so it wins when both are set. Usage goes to stderr here but
    // to stdout when asked for.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    return app::runGame(parsed.options);
}
