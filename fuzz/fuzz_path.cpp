// Any bytes as path data, then as a transform, then flattened through it: the numbers
// and arcs must never overflow a conversion or run away.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/Affine2.h"
#include "game/levels/PathFlattener.h"
#include "game/levels/PathParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input splits at the first '|' into path data and a transform.
    size_t bar = text.find('|');
    std::string_view d = text.substr(0, bar);
    std::string_view tr = bar == std::string_view::npos ? std::string_view("scale(1)") : text.substr(bar + 1);
    game::PathParseResult r = game::PathParser::parse(d);
    game::Affine2 m;
    std::string why;
    if (!game::Affine2::parse(tr, m, why)) m = game::Affine2{};
    if (!r.ok()) return 0;
    std::vector<game::Contour> contours;
    size_t budget = 200000;
    game::PathFlattener::flatten(r.path, m, 4.0f, budget, contours, why, false);
    game::PathFlattener::flatten(r.path, m, 4.0f, budget, contours, why, true);
    return 0;
}
