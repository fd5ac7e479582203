// Keeping pictures of what a test sees: with TS_SCREENS_DIR set, the current frame goes to
// <dir>/<prefix><name>.png (characters a file name should not hold become '_'); without it,
// nothing happens, so a test may call it at every interesting moment.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/platform/Screenshot.h"

namespace testsupport {

inline void keepScreen(const std::string& prefix, std::string name) {
    const char* dir = std::getenv("TS_SCREENS_DIR");
    if (!dir) return;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    eng::Screenshot::capture().savePng(std::string(dir) + "/" + prefix + name + ".png");
}

}  // namespace testsupport
