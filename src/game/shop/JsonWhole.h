// Whole numbers from content tables. Asking the JSON library for an int converts a stored
// 2.3e61 with a plain cast, which is undefined behaviour; these readers take only whole
// numbers that fit an int (250 and 250.0 alike) and report anything else.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

// True with `out` set when `v` is a whole number in int range.
bool wholeNumber(const nlohmann::json& v, int& out);

// A field of `obj`: `fallback` when absent; false when present but not a whole number.
bool wholeField(const nlohmann::json& obj, const char* key, int fallback, int& out);

}  // namespace game
