// Runs the game: sets up the engine services, loads "Splash" and drives the frame loop,
// windowed in real time or headless on the fixed step.
#pragma once

#include "game/CommandLine.h"

namespace app {

// Returns the process exit code.
int runGame(const Options& options);

// The saved game as one JSON object (keys sorted).
std::string prefsAsJson();
// Applies KEY=VALUE pairs: a value that is a whole integer is stored as int, anything
// else as a string. Stores the --set-pref values in one commit; false (nothing stored, a line on stderr) when
// one gives text for a key the game keeps as a whole number.
bool applySetPrefs(const std::vector<std::pair<std::string, std::string>>& prefs);

}  // namespace app
