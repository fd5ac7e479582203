// What a level SVG may not contain: it must be readable on its own, with nothing that
// makes an XML or SVG library expand text or fetch anything outside the file.
//
// Checked before any parser sees the text (declarations) and on the parsed tree (links).
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace game {

class SvgSafety {
public:
    // A DOCTYPE, an entity declaration or a style sheet instruction: false with the reason.
    static bool checkText(std::string_view text, std::string& error);
    // A link that points anywhere but into the same file (href="#id", url(#id)), or a style
    // rule that imports another file: false with the element and the reason.
    static bool checkTree(const pugi::xml_node& root, std::string& error);
};

}  // namespace game
