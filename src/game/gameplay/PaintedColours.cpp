/*
 * Turns a painted colour into text for the preferences store and back. Saving formats the colour
 * and writes it under the joined key; loading builds the same key, fetches the text and parses it.
 * Nothing is cached here, so each load reads and parses again.
 */
#include "game/gameplay/PaintedColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace game {

namespace colourtext {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<float> number(std::string_view part) {
    part = trim(part);
    if (part.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The whole trimmed part must be consumed: "0.5x" fails, although from_chars alone would read
    // 0.5 from it.
    if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(v) || v < 0 || v > 255)
        return std::nullopt;
    return v;
}

}  // namespace

std::string format(eng::Color c) {
    // The finite test comes before the clamp because std::clamp would let a NaN through.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f", unit(c.r), unit(c.g), unit(c.b));
    return buf;
}

std::optional<eng::Color> parse(std::string_view text) {
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        const bool last = i == 2;
        // The first two channels need a comma after them and the third must have none: "1,0" fails
        // at i = 1, "1,0,0,0" at i = 2.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        auto v = number(text.substr(0, comma));
        if (!v) return std::nullopt;
        rgb[i] = *v;
        if (!last) text.remove_prefix(comma + 1);
    }
    // Any channel above 1 means the whole value is in the older 0-255 form.
    const bool bytes = rgb[0] > 1 || rgb[1] > 1 || rgb[2] > 1;
    // "204,51,51" is scaled to 0.8, 0.2, 0.2, while "1,0,0" has no channel above 1 and stays full
    // red.
    const float scale = bytes ? 1.0f / 255.0f : 1.0f;
    return eng::Color{rgb[0] * scale, rgb[1] * scale, rgb[2] * scale, 1};
}

}  // namespace colourtext

std::string PaintedColours::key(std::string_view levelName, std::string_view partName) {
    std::string k(levelName);
    // The names are joined without a separator; changing this would orphan colours already saved.
    k += partName;
    return k;
}

void PaintedColours::save(std::string_view levelName, std::string_view partName, eng::Color colour) {
    eng::Prefs::setString(key(levelName, partName), colourtext::format(colour));
}

std::string PaintedColours::savedText(std::string_view levelName, std::string_view partName) {
    return eng::Prefs::getString(key(levelName, partName));
}

std::optional<eng::Color> PaintedColours::load(std::string_view levelName, std::string_view partName) {
    const std::string k = key(levelName, partName);
    const std::string text = eng::Prefs::getString(k);
    // Returns before parse, which would reject the empty text and cause a warning for a part that
    // simply has no saved value.
    if (text.empty()) return std::nullopt;
    auto c = colourtext::parse(text);
    if (!c) eng::Log::warning("saved colour \"" + text + "\" of " + k + " is unreadable; using the tattoo's own colour");
    return c;
}

}  // namespace game
