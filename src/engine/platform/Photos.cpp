/*
 * Finds the folder for photos and hands the full path to Screenshot to write. The pictures folder
 * comes from the user's config file, then from the environment, and the save folder stands in when
 * neither gives a usable one. The folder is looked up again on each save, so nothing is cached
 * here.
 */
#include "engine/platform/Photos.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Screenshot.h"

namespace eng {

namespace {

// One value of user-dirs.dirs: "$HOME/Pictures" or "/abs/path", in double quotes.
std::string expand(std::string v, const std::string& home) {
    // Quotes go first, since the test for $HOME looks at the very start: with home "/home/a", a
    // quoted "$HOME/Pictures" becomes "/home/a/Pictures".
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    return v;
}

// Stops at one character so that the root "/" does not become empty.
std::string trimSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

}  // namespace

std::string Photos::picturesDir(const std::string& home, const std::string& configHome, const char* envValue) {
    std::string dir;
    std::ifstream in((configHome.empty() ? home + "/.config" : configHome) + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        // The key must start the line, which skips commented-out entries; a later match replaces
        // an earlier one.
        if (line.rfind(key, 0) == 0) dir = expand(line.substr(key.size()), home);
    }
    // Used only if the file gave no value; a file entry naming home still ends in "" below.
    if (dir.empty() && envValue && *envValue) dir = expand(envValue, home);
    // Only an absolute folder other than home counts (xdg-user-dir answers home for "unset").
    if (dir.empty() || dir[0] != '/' || trimSlash(dir) == trimSlash(home)) return {};
    return trimSlash(dir);
}

std::string Photos::picturesDir() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return picturesDir(home ? home : "", config ? config : "", std::getenv("XDG_PICTURES_DIR"));
}

std::string Photos::folder(const std::string& saveDir) {
    std::string pictures = picturesDir();
    if (!pictures.empty()) return pictures + "/" + kFolderName;
    return saveDir.empty() ? std::string("screenshots") : trimSlash(saveDir) + "/screenshots";
}

std::string Photos::shown(const std::string& path) {
    const char* home = std::getenv("HOME");
    std::string h = home ? trimSlash(home) : "";
    // The added slash keeps home "/home/al" from matching "/home/alice/x".
    if (h.size() > 1 && path.rfind(h + "/", 0) == 0) return "~" + path.substr(h.size());
    return path;
}

std::string Photos::save(const std::string& fileName, const std::string& saveDir) {
    std::string path = folder(saveDir) + "/" + fileName;
    if (!Screenshot::save(path)) return {};
    Log::info("photo saved: " + path);
    return path;
}

}  // namespace eng
