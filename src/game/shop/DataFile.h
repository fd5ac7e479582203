// Reading a content table from disk: the whole file as text, or nothing when it cannot be
// opened (the caller logs what that means for its table and falls back).
#pragma once

#include <optional>
#include <string>

namespace game {

std::optional<std::string> readDataFile(const std::string& path);

}  // namespace game
