// Where the player's photos go: "<pictures>/Tattoo Studio", <pictures> being the desktop's
// pictures folder as `xdg-user-dir PICTURES` names it (XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, else in the environment). When none is set, or it
// names the home folder itself, photos stay beside the saved game instead.
//
//   std::string path = eng::Photos::save("tattoo-day3.png", saveDir);   // "" on failure
#pragma once

#include <string>

namespace eng {

class Photos {
public:
    static constexpr const char* kFolderName = "Tattoo Studio";

    // The pictures folder, or "" when the desktop names none. `home` and `configHome`
    // default to $HOME and $XDG_CONFIG_HOME (~/.config); tests pass their own.
    static std::string picturesDir();
    static std::string picturesDir(const std::string& home, const std::string& configHome,
                                   const char* envValue);
    // The folder photos are written to (created when needed by save()).
    static std::string folder(const std::string& saveDir);
    // A folder as the player reads it: the home folder shown as "~".
    static std::string shown(const std::string& path);
    // Captures the screen into folder(saveDir)/fileName; the file's path, or "" (logged).
    static std::string save(const std::string& fileName, const std::string& saveDir);
};

}  // namespace eng
