/*
 * Reads the file's bytes unchanged into a string; an empty file gives an empty string, not
 * nullopt.
 */
#include "game/shop/DataFile.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<std::string> readDataFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

}  // namespace game
