/*
 * Reads pivot and nine-slice settings from the root element of an SVG. fromSvg starts from the
 * defaults and overwrites a setting when its attribute holds exactly the right count of numbers.
 * The two attributes are handled independently, so a bad pivot does not cost the sprite its slice
 * borders.
 */
#include "engine/assets/SpriteMetadata.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

// Parses exactly `count` numbers separated by spaces and/or commas.
bool parseNumbers(const char* text, size_t count, std::vector<double>& out) {
    out.clear();
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
        if (!*p) break;
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // strtod leaves end at p when no number starts there, so "12px" yields 12 and then fails
        // at "px". The finite check also turns down "nan" and "inf", which strtod accepts.
        if (end == p || !std::isfinite(v)) return false;
        out.push_back(v);
        p = end;
    }
    return out.size() == count;
}

}  // namespace

SpriteMetadata SpriteMetadata::fromSvg(const std::string& svgText, std::string* problem) {
    SpriteMetadata meta;
    pugi::xml_document doc;
    // Only the root element's attributes matter; a parse error is reported by
    // the rasteriser, so here it just leaves the defaults.
    if (!doc.load_buffer(svgText.data(), svgText.size(), pugi::parse_minimal)) return meta;
    pugi::xml_node root = doc.document_element();
    std::vector<double> v;
    std::string issues;

    if (pugi::xml_attribute a = root.attribute("data-pivot")) {
        if (parseNumbers(a.value(), 2, v)) {
            meta.pivotX = static_cast<float>(std::clamp(v[0], 0.0, 1.0));
            meta.pivotY = static_cast<float>(std::clamp(v[1], 0.0, 1.0));
        } else {
            issues += std::string("data-pivot=\"") + a.value() + "\" is not two numbers; ";
        }
    }
    if (pugi::xml_attribute a = root.attribute("data-slice")) {
        if (parseNumbers(a.value(), 4, v)) {
            // Rounds halves away from zero and lifts negatives to 0: "8 8.5 -2 4" gives borders 8,
            // 9, 0 and 4.
            auto px = [](double d) { return std::max(0, static_cast<int>(std::lround(d))); };
            meta.sliceL = px(v[0]);
            meta.sliceT = px(v[1]);
            meta.sliceR = px(v[2]);
            meta.sliceB = px(v[3]);
        } else {
            issues += std::string("data-slice=\"") + a.value() + "\" is not four numbers; ";
        }
    }
    // Each issue ends in "; " to separate it from a following one, so the last two characters are
    // cut.
    if (problem && !issues.empty()) *problem = issues.substr(0, issues.size() - 2);
    return meta;
}

}  // namespace eng
