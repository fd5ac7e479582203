// Fill, stroke and opacity of an SVG element, inherited down the tree as SVG does:
// presentation attributes first, then the "style" attribute on top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Math.h"
#include "game/levels/LevelData.h"

namespace game {

struct Paint {
    bool none = false;
    eng::Color colour = eng::Color::black();
};

struct SvgStyle {
    Paint fill;                // SVG default: black
    Paint stroke{true, {}};    // SVG default: none
    double strokeWidth = 1;
    double opacity = 1;        // multiplied down the tree
    double fillOpacity = 1;
    double strokeOpacity = 1;
    FillRule fillRule = FillRule::NonZero;
    bool hidden = false;       // display="none"

    // The style of `node`, given its parent's. Unknown colours and bad values are
    // reported in warnings and leave the inherited value.
    static SvgStyle forElement(const SvgStyle& parent, const pugi::xml_node& node,
                               std::vector<std::string>& warnings);

    eng::Color fillColour() const;
    eng::Color strokeColour() const;
};

// "#rgb", "#rrggbb", "#rrggbbaa", "rgb(...)", "none", "transparent" or a common name.
// False when the text is not a colour this reader knows.
bool parseSvgColour(std::string_view text, Paint& out);

}  // namespace game
