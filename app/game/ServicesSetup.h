// The outside services of a run, from the command line: the ad networks' behaviour
// (--ads), the remote configuration document (--remote-settings), the network (--offline)
// and the analytics log beside the saved game.
#pragma once

#include <string>

#include "game/CommandLine.h"

namespace app {

void configureServices(const Options& options, const std::string& profileDir);

}  // namespace app
