/*
 * Turns the styling text of one SVG element into an SvgStyle. forElement copies the parent's
 * style, feeds the presentation attributes and then the style declarations through applyProperty,
 * and finally multiplies in the parent's opacity. applyProperty sends paints to parseSvgColour and
 * reads numbers with a NumberScanner; a number that does not parse adds a warning and leaves its
 * field alone. fillColour and strokeColour fold the collected opacities into the alpha only when
 * asked.
 */
#include "game/levels/SvgStyle.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "game/levels/NumberScanner.h"

namespace game {

namespace {

// The result is a view into the caller's text, so it lives no longer than that text. The casts to
// unsigned char matter: isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

struct NamedColour {
    const char* name;
    unsigned rgb;
};

constexpr NamedColour kNames[] = {
    {"black", 0x000000},   {"white", 0xffffff},     {"red", 0xff0000},     {"green", 0x008000},
    {"blue", 0x0000ff},    {"yellow", 0xffff00},    {"orange", 0xffa500},  {"purple", 0x800080},
    {"pink", 0xffc0cb},    {"brown", 0xa52a2a},     {"gray", 0x808080},    {"grey", 0x808080},
    {"gold", 0xffd700},    {"navy", 0x000080},      {"teal", 0x008080},    {"maroon", 0x800000},
    {"olive", 0x808000},   {"lime", 0x00ff00},      {"aqua", 0x00ffff},    {"cyan", 0x00ffff},
    {"fuchsia", 0xff00ff}, {"magenta", 0xff00ff},   {"silver", 0xc0c0c0},  {"crimson", 0xdc143c},
    {"skyblue", 0x87ceeb}, {"darkgreen", 0x006400}, {"darkred", 0x8b0000},
};

// Unpacks 0xRRGGBB into opaque channels from 0 to 1: 0xffa500 is 255, 165, 0 and gives about (1,
// 0.647, 0).
eng::Color fromRgb(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

// Takes the text between the parentheses and needs exactly three numbers; anything left after the
// third fails. out is written only on success.
bool parseRgbFunction(std::string_view body, eng::Color& out) {
    NumberScanner s(body);
    float c[3];
    for (int i = 0; i < 3; ++i) {
        s.skipSeparators();
        double v = 0;
        if (!s.number(v)) return false;
        if (s.peek() == '%') {
            s.advance();
            // Percentages move to the 0..255 scale first: 50% becomes 127.5 and then 0.5. A plain
            // 300 is clamped to 255 and gives 1.
            v = v * 2.55;
        }
        c[i] = static_cast<float>(std::clamp(v, 0.0, 255.0) / 255.0);
    }
    s.skipSpaces();
    if (!s.atEnd()) return false;
    out = {c[0], c[1], c[2], 1};
    return true;
}

// Both "0.5" and "50%" give 0.5, and values outside 0..1 are clamped rather than refused. On
// failure out keeps its value.
bool parseOpacity(std::string_view text, double& out) {
    NumberScanner s(trim(text));
    double v = 0;
    if (!s.number(v)) return false;
    if (s.peek() == '%') {
        s.advance();
        v /= 100;
    }
    if (!s.atEnd()) return false;
    out = std::clamp(v, 0.0, 1.0);
    return true;
}

void applyProperty(SvgStyle& st, std::string_view name, std::string_view value,
                   std::vector<std::string>& warnings) {
    value = trim(value);
    if (value == "inherit") return;
    auto paint = [&](Paint& target) {
        if (value.substr(0, 4) == "url(") {
            warnings.push_back("gradients and patterns are not supported; \"" + std::string(value) +
                               "\" is drawn grey");
            target = {false, {0.5f, 0.5f, 0.5f, 1}};
            return;
        }
        Paint p;
        if (parseSvgColour(value, p)) {
            target = p;
        } else {
            warnings.push_back("unknown colour \"" + std::string(value) + "\", using black");
            target = {};
        }
    };
    if (name == "fill") {
        paint(st.fill);
    } else if (name == "stroke") {
        paint(st.stroke);
    } else if (name == "stroke-width") {
        NumberScanner s(value);
        double w = 0;
        bool ok = s.number(w);
        // A bare number or one followed by "px" passes: "2px" gives 2, while "2pt" fails at the
        // second letter. Negative widths and those of 1e5 or more are refused too.
        if (ok && s.peek() == 'p') {  // "px"
            s.advance();
            ok = s.peek() == 'x';
            s.advance();
        }
        if (ok && s.atEnd() && w >= 0 && w < 1e5) {
            st.strokeWidth = w;
        } else {
            warnings.push_back("bad stroke-width \"" + std::string(value) + "\" ignored");
        }
    } else if (name == "opacity" || name == "fill-opacity" || name == "stroke-opacity") {
        double v = 1;
        if (!parseOpacity(value, v)) {
            warnings.push_back("bad " + std::string(name) + " \"" + std::string(value) + "\" ignored");
        } else if (name == "opacity") {
            st.opacity = v;
        } else if (name == "fill-opacity") {
            st.fillOpacity = v;
        } else {
            st.strokeOpacity = v;
        }
    } else if (name == "fill-rule") {
        st.fillRule = value == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
    } else if (name == "display") {
        if (value == "none") st.hidden = true;
    }
}

// forElement looks up only these names, so a property handled in applyProperty has no effect until
// it is listed here as well.
constexpr const char* kProperties[] = {"fill", "stroke", "stroke-width", "opacity", "fill-opacity",
                                       "stroke-opacity", "fill-rule", "display"};

}  // namespace

// Matching ignores case and surrounding spaces. out is written only when the result is true, so a
// caller can keep its own fallback.
bool parseSvgColour(std::string_view text, Paint& out) {
    text = trim(text);
    std::string t = lower(text);
    if (t == "none" || t == "transparent") {
        out = {true, eng::Color::clear()};
        return true;
    }
    if (!t.empty() && t[0] == '#') {
        if (t.size() == 4) {  // #rgb
            std::string wide = "#";
            // Each digit is doubled, so "#f80" becomes "#ff8800" and shares the long form's path.
            for (size_t i = 1; i < 4; ++i) wide += std::string(2, t[i]);
            t = wide;
        }
        if (t.size() != 7 && t.size() != 9) return false;
        // The fallback has negative channels, which no hex digits can produce, so getting it back
        // means the parse failed.
        const eng::Color bad{-1, -1, -1, -1};
        eng::Color c = eng::Color::fromHex(t.c_str(), bad);
        if (c == bad) return false;
        out = {false, c};
        return true;
    }
    if (t.size() > 5 && t.compare(0, 4, "rgb(") == 0 && t.back() == ')') {
        eng::Color c;
        // Drops the four characters "rgb(" and the closing bracket: "rgb(255,0,0)" has 12
        // characters and leaves the 7 of "255,0,0".
        if (!parseRgbFunction(std::string_view(t).substr(4, t.size() - 5), c)) return false;
        out = {false, c};
        return true;
    }
    for (const auto& n : kNames) {
        if (t == n.name) {
            out = {false, fromRgb(n.rgb)};
            return true;
        }
    }
    return false;
}

SvgStyle SvgStyle::forElement(const SvgStyle& parent, const pugi::xml_node& node,
                              std::vector<std::string>& warnings) {
    SvgStyle st = parent;
    st.hidden = false;  // display does not inherit; a hidden parent is never walked into
    st.opacity = 1;     // the element's own opacity, multiplied by the parent's below
    for (const char* prop : kProperties) {
        if (auto attr = node.attribute(prop)) applyProperty(st, prop, attr.value(), warnings);
    }
    // Runs after the attributes so that a declaration here overwrites the same property set there:
    // fill="red" with style="fill:blue" ends up blue.
    if (auto style = node.attribute("style")) {
        std::string_view rest = style.value();
        while (!rest.empty()) {
            size_t semi = rest.find(';');
            std::string_view decl = rest.substr(0, semi);
            rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
            size_t colon = decl.find(':');
            // Skips pieces without a colon, such as the blank one after "fill:red; ".
            if (colon == std::string_view::npos) continue;
            std::string name = lower(trim(decl.substr(0, colon)));
            for (const char* prop : kProperties) {
                if (name == prop) applyProperty(st, prop, decl.substr(colon + 1), warnings);
            }
        }
    }
    // An element at 0.5 inside a parent at 0.5 ends at 0.25. Fill and stroke opacity are not
    // multiplied this way; they are inherited and replaced.
    st.opacity *= parent.opacity;
    return st;
}

// The colour's own alpha counts as well: alpha 0.5 with opacity 0.5 and fillOpacity 1 gives 0.25.
// Paint::none is not looked at here.
eng::Color SvgStyle::fillColour() const {
    return fill.colour.withAlpha(fill.colour.a * static_cast<float>(opacity * fillOpacity));
}

eng::Color SvgStyle::strokeColour() const {
    return stroke.colour.withAlpha(stroke.colour.a * static_cast<float>(opacity * strokeOpacity));
}

}  // namespace game
