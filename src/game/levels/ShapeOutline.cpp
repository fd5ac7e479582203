/*
 * Converts a single SVG element into subpaths by dispatching on its tag name. Path data goes to
 * PathParser, point lists are scanned in pairs, and the remaining shapes are built from attributes
 * read through length, with curves added by PathParser::appendArc. No transform is applied here.
 * Success with an empty path means that there is nothing to draw, so callers have to tell that
 * apart from a false return, which comes with a message.
 */
#include "game/levels/ShapeOutline.h"

#include <algorithm>
#include <cstring>

#include "game/levels/NumberScanner.h"
#include "game/levels/PathParser.h"

namespace game {

using eng::Vec2;

namespace {

// A length attribute: a plain number or a number in px. Missing gives `fallback`.
bool length(const pugi::xml_node& el, const char* name, double fallback, double& out,
            std::string& error) {
    // out is written only on success. "12" and "12px" are accepted, while "12pt" fails at the
    // letter after p and "50%" fails because text is left over.
    auto attr = el.attribute(name);
    if (!attr) {
        out = fallback;
        return true;
    }
    NumberScanner s(attr.value());
    s.skipSpaces();
    double v = 0;
    bool ok = s.number(v);
    if (ok && s.peek() == 'p') {
        s.advance();
        ok = s.peek() == 'x';
        s.advance();
    }
    s.skipSpaces();
    if (!ok || !s.atEnd()) {
        error = std::string("bad ") + name + " \"" + attr.value() + "\"";
        return false;
    }
    out = v;
    return true;
}

Vec2 at(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void line(Subpath& s, Vec2 to) { s.segments.push_back({PathSegment::Kind::Line, {}, {}, to}); }

// An ellipse as four arcs, starting at 3 o'clock and running clockwise on screen.
PathData ellipse(double cx, double cy, double rx, double ry) {
    Subpath s;
    s.start = at(cx + rx, cy);
    // The extreme points in drawing order: bottom, left, top, right, as y grows downwards in SVG.
    // Quarter arcs are needed because an SVG arc whose start and end coincide draws nothing.
    Vec2 pts[4] = {at(cx, cy + ry), at(cx - rx, cy), at(cx, cy - ry), at(cx + rx, cy)};
    Vec2 from = s.start;
    for (Vec2 to : pts) {
        PathParser::appendArc(s, from, rx, ry, 0, false, true, to);
        from = to;
    }
    s.closed = true;
    PathData p;
    p.subpaths.push_back(std::move(s));
    return p;
}

// Reads x,y pairs into one subpath for both polyline and polygon, which differ only in the closed
// flag. out gains the subpath only after the whole list has been read, so an error leaves it
// untouched.
bool points(const pugi::xml_node& el, bool closed, PathData& out, std::string& error) {
    NumberScanner s(el.attribute("points").value());
    std::vector<Vec2> pts;
    s.skipSeparators();
    while (!s.atEnd()) {
        double x = 0, y = 0;
        if (!s.number(x)) {
            error = "bad number in points at character " + std::to_string(s.position() + 1);
            return false;
        }
        s.skipSeparators();
        // An x was read but no y follows, as in "1,2 3".
        if (!s.number(y)) {
            error = "odd number of values in points";
            return false;
        }
        s.skipSeparators();
        pts.push_back(at(x, y));
    }
    // A single point or an empty list has no edge to draw, which counts as success with no
    // subpath.
    if (pts.size() < 2) return true;
    Subpath sp;
    sp.start = pts[0];
    for (size_t i = 1; i < pts.size(); ++i) line(sp, pts[i]);
    // The closing edge is carried by this flag; no segment back to the start is added.
    sp.closed = closed;
    out.subpaths.push_back(std::move(sp));
    return true;
}

}  // namespace

bool ShapeOutline::isShape(const char* n) {
    for (const char* s : {"path", "line", "polyline", "polygon", "circle", "ellipse", "rect"}) {
        if (std::strcmp(n, s) == 0) return true;
    }
    return false;
}

bool ShapeOutline::read(const pugi::xml_node& el, PathData& out, std::string& error) {
    // Clearing first means that every early return, failed or not, leaves an empty path instead of
    // an earlier element's geometry.
    out = {};
    const char* n = el.name();
    if (std::strcmp(n, "path") == 0) {
        auto r = PathParser::parse(el.attribute("d").value());
        if (!r.ok()) {
            error = "bad path data: " + r.error;
            return false;
        }
        out = std::move(r.path);
        return true;
    }
    if (std::strcmp(n, "line") == 0) {
        double x1, y1, x2, y2;
        if (!length(el, "x1", 0, x1, error) || !length(el, "y1", 0, y1, error) ||
            !length(el, "x2", 0, x2, error) || !length(el, "y2", 0, y2, error))
            return false;
        Subpath s;
        s.start = at(x1, y1);
        line(s, at(x2, y2));
        out.subpaths.push_back(std::move(s));
        return true;
    }
    if (std::strcmp(n, "polyline") == 0) return points(el, false, out, error);
    if (std::strcmp(n, "polygon") == 0) return points(el, true, out, error);
    if (std::strcmp(n, "circle") == 0 || std::strcmp(n, "ellipse") == 0) {
        // Only "circle" and "ellipse" reach this point, so the first letter tells them apart.
        bool circle = n[0] == 'c';
        double cx, cy, rx, ry;
        if (!length(el, "cx", 0, cx, error) || !length(el, "cy", 0, cy, error)) return false;
        if (circle) {
            if (!length(el, "r", 0, rx, error)) return false;
            ry = rx;
        } else if (!length(el, "rx", 0, rx, error) || !length(el, "ry", 0, ry, error)) {
            return false;
        }
        // A negative radius is an error, whereas a zero radius passes and leaves out empty.
        if (rx < 0 || ry < 0) {
            error = "negative radius";
            return false;
        }
        if (rx > 0 && ry > 0) out = ellipse(cx, cy, rx, ry);
        return true;
    }
    if (std::strcmp(n, "rect") == 0) {
        double x, y, w, h, rx, ry;
        if (!length(el, "x", 0, x, error) || !length(el, "y", 0, y, error) ||
            !length(el, "width", 0, w, error) || !length(el, "height", 0, h, error) ||
            !length(el, "rx", -1, rx, error) || !length(el, "ry", -1, ry, error))
            return false;
        if (w < 0 || h < 0) {
            error = "negative rect size";
            return false;
        }
        if (w == 0 || h == 0) return true;
        // One corner radius given: the other follows it; both clamp to half the side.
        if (rx < 0) rx = ry;
        // If both radii are missing they are still -1 here, and the clamps turn them into 0, which
        // gives square corners. For a 10 by 4 rect with only rx="3", ry becomes 3 and is then
        // clamped to 2.
        if (ry < 0) ry = rx;
        rx = std::clamp(rx, 0.0, w / 2);
        ry = std::clamp(ry, 0.0, h / 2);
        Subpath s;
        s.closed = true;
        if (rx <= 0 || ry <= 0) {
            s.start = at(x, y);
            line(s, at(x + w, y));
            line(s, at(x + w, y + h));
            line(s, at(x, y + h));
        } else {
            // Starts just after the top-left corner and runs clockwise on screen, alternating a
            // side with a corner. Each corner must begin exactly where the side before it ended,
            // since appendArc is given its start point explicitly. When a radius is half the side,
            // the straight parts have no length but are still added.
            s.start = at(x + rx, y);
            auto corner = [&](Vec2 from, Vec2 to) { PathParser::appendArc(s, from, rx, ry, 0, false, true, to); };
            line(s, at(x + w - rx, y));
            corner(at(x + w - rx, y), at(x + w, y + ry));
            line(s, at(x + w, y + h - ry));
            corner(at(x + w, y + h - ry), at(x + w - rx, y + h));
            line(s, at(x + rx, y + h));
            corner(at(x + rx, y + h), at(x, y + h - ry));
            line(s, at(x, y + ry));
            corner(at(x, y + ry), at(x + rx, y));
        }
        out.subpaths.push_back(std::move(s));
        return true;
    }
    error = std::string("unsupported element <") + n + ">";
    return false;
}

}  // namespace game
