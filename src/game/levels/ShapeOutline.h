// Turns one SVG shape element (path, line, polyline, polygon, circle, ellipse, rect)
// into path geometry in the element's own coordinates.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "game/levels/PathData.h"

namespace game {

class ShapeOutline {
public:
    // True for the element names this reader draws.
    static bool isShape(const char* elementName);
    // Fills out with the element's outline. A shape that draws nothing (r="0", no "d")
    // gives an empty path and true; bad data gives false and the reason in error.
    static bool read(const pugi::xml_node& element, PathData& out, std::string& error);
};

}  // namespace game
