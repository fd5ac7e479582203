/*
 * Converts between the saved "r,g,b" text and a colour. Parsing cuts the text at its commas, trims
 * and checks each piece, and divides by 255; a single bad piece rejects the whole text, so callers
 * never get a partly read colour. Writing drops alpha, which parsing sets to 1.
 */
#include "game/studio/TattooColours.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<float> channel(std::string_view part) {
    part = trim(part);
    if (part.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The end test rejects trailing characters such as "12x". from_chars also reads "inf" and
    // "nan" as floats, so finiteness is checked as well.
    if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(v) || v < 0 || v > 255)
        return std::nullopt;
    return v / 255.0f;
}

}  // namespace

std::optional<eng::Color> parseTattooColour(std::string_view text) {
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',');
        bool last = i == 2;
        // A comma must follow the first two numbers and must not follow the third, which turns
        // away both "1,2" and "1,2,3,4".
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        auto v = channel(text.substr(0, comma));
        if (!v) return std::nullopt;
        rgb[i] = *v;
        if (!last) text.remove_prefix(comma + 1);
    }
    return eng::Color{rgb[0], rgb[1], rgb[2], 1};
}

std::string tattooColourText(eng::Color c) {
    return std::to_string(eng::Color::to8(c.r)) + "," + std::to_string(eng::Color::to8(c.g)) + "," +
           std::to_string(eng::Color::to8(c.b));
}

}  // namespace game
