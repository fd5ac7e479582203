/*
 * Turns SVG text into an SvgLevel in one pass over the document tree. SvgLevelReader::read checks
 * the text, parses it, checks the tree, works out the matrix to level space and then runs a Walker
 * over the root's children. The Walker carries matrix, style and owner down through the groups,
 * and addShape flattens each shape and files it under the layer its owner names. Problems that
 * stop the load go to error with a false return, while lesser ones are added to warnings. The
 * rules about the level as a whole are tested only after the walk, once all layers are filled.
 */
#include "game/levels/SvgLevelReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include <pugixml.hpp>

#include "game/levels/Affine2.h"
#include "game/levels/NumberScanner.h"
#include "game/levels/PathFlattener.h"
#include "game/levels/PolygonOps.h"
#include "game/levels/ShapeOutline.h"
#include "game/levels/SvgSafety.h"
#include "game/levels/SvgStyle.h"

namespace game {

using eng::Vec2;

namespace {

enum class Layer { None, Splines, Areas, Decor, Removal, Patches };

// Passed by value down the walk, so an owner chosen for one child does not leak to its siblings.
struct Owner {
    Layer layer = Layer::None;
    int index = -1;  // the spline, area or patch the content belongs to; -1 = the layer group itself
};

Layer layerFor(std::string_view id) {
    if (id == "splines") return Layer::Splines;
    if (id == "areas") return Layer::Areas;
    if (id == "decor") return Layer::Decor;
    if (id == "removal") return Layer::Removal;
    if (id == "patches") return Layer::Patches;
    return Layer::None;
}

// Elements whose whole subtree is passed over without a warning, because they hold definitions or
// descriptions and draw nothing where they stand.
bool isSkipped(const char* name) {
    for (const char* s : {"defs", "title", "desc", "metadata", "style", "clipPath", "mask", "symbol",
                          "linearGradient", "radialGradient", "pattern", "marker", "filter", "script"}) {
        if (std::strcmp(name, s) == 0) return true;
    }
    return false;
}

// Good for one run: the point budget, the count of ignored shapes and sawSplines_ carry over from
// shape to shape. It keeps references to the caller's output, error and warnings, which must
// outlive it.
class Walker {
public:
    Walker(std::string_view text, SvgLevel& out, std::string& error, std::vector<std::string>& warnings)
        : text_(text), out_(out), error_(error), warnings_(warnings) {}

    bool run(const pugi::xml_node& root, const Affine2& toLevel) {
        SvgStyle style;
        if (!walk(root, toLevel, style, {}, 0)) return false;
        if (skippedOutside_ > 0) {
            warnings_.push_back(std::to_string(skippedOutside_) +
                                " shape(s) outside the splines, areas, decor and removal groups were ignored");
        }
        return true;
    }

    bool sawSplines() const { return sawSplines_; }

private:
    std::string where(const pugi::xml_node& n) const {
        std::string s = "<" + std::string(n.name());
        if (auto id = n.attribute("id")) s += " id=\"" + std::string(id.value()) + "\"";
        s += ">";
        ptrdiff_t off = n.offset_debug();
        if (off >= 0 && static_cast<size_t>(off) <= text_.size()) {
            s += " on line " + std::to_string(1 + std::count(text_.begin(), text_.begin() + off, '\n'));
        }
        return s;
    }

    // Returns false so that callers can report and leave in a single statement.
    bool fail(const pugi::xml_node& n, const std::string& why) {
        error_ = where(n) + ": " + why;
        return false;
    }

    bool walk(const pugi::xml_node& node, const Affine2& ctm, const SvgStyle& style, Owner owner, int depth) {
        // Bounds the recursion. The root's children are walked at depth 0, so 64 nested groups
        // pass and a 65th fails.
        if (depth > SvgLevelReader::kMaxDepth) return fail(node, "groups nested too deeply");
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const char* name = child.name();
            if (isSkipped(name)) continue;
            bool group = std::strcmp(name, "g") == 0 || std::strcmp(name, "a") == 0;
            bool shape = ShapeOutline::isShape(name);
            if (!group && !shape) {
                if (!std::strcmp(name, "use") || !std::strcmp(name, "text") || !std::strcmp(name, "image") ||
                    !std::strcmp(name, "svg")) {
                    warnings_.push_back(where(child) + " is not supported and was skipped");
                }
                continue;
            }
            SvgStyle st = SvgStyle::forElement(style, child, warnings_);
            // A hidden element is dropped with its subtree before its transform or id is looked
            // at. A hidden splines group therefore does not count as seen, and a bad transform
            // inside hidden content does not fail the load.
            if (st.hidden) continue;
            Affine2 m = ctm;
            if (auto tr = child.attribute("transform")) {
                Affine2 local;
                std::string why;
                if (!Affine2::parse(tr.value(), local, why)) return fail(child, why);
                m = ctm * local;
                // A scale of (1, 0) gives a determinant of 0 and is refused. The absolute value
                // matters because the flip to y up makes the determinant negative for ordinary
                // shapes.
                if (std::fabs(m.determinant()) < 1e-12 || !m.isFinite()) {
                    return fail(child, "transform squashes the shape flat");
                }
            }
            std::string id = child.attribute("id").value();
            Owner o = owner;
            // Only a group can open a layer; a path that happens to have the id "areas" stays in
            // the layer around it. A layer group nested in another layer takes over for its own
            // content.
            Layer named = group ? layerFor(id) : Layer::None;
            if (named != Layer::None) {
                o = {named, -1};
                if (named == Layer::Splines) sawSplines_ = true;
                if (named == Layer::Removal) out_.hasRemoval = true;
            } else if (owner.index < 0 &&
                       (owner.layer == Layer::Splines || owner.layer == Layer::Areas || owner.layer == Layer::Patches)) {
                // The first level below a layer group decides the owners, and anything deeper
                // inherits the index. A group "face" with three paths is one area, while three
                // loose paths make three. Decor and removal have no owners, so their index stays
                // -1.
                o.index = startOwner(owner.layer, id);
            }
            if (group) {
                if (!walk(child, m, st, o, depth + 1)) return false;
            } else if (!addShape(child, m, st, o)) {
                return false;
            }
        }
        return true;
    }

    // Returns an index rather than a pointer, because a later push_back may move the elements.
    int startOwner(Layer layer, const std::string& id) {
        if (layer == Layer::Splines) {
            SvgSpline s;
            // The number is the position in the list, not a count of unnamed splines: an unnamed
            // third spline is called "spline2".
            s.id = id.empty() ? "spline" + std::to_string(out_.splines.size()) : id;
            out_.splines.push_back(std::move(s));
            return static_cast<int>(out_.splines.size()) - 1;
        }
        auto& list = layer == Layer::Areas ? out_.areas : out_.patches;
        SvgRegion r;
        r.id = id;
        if (id.empty()) {
            r.id = (layer == Layer::Areas ? "area" : "patch") + std::to_string(list.size());
            if (layer == Layer::Areas) {
                warnings_.push_back("area " + std::to_string(list.size()) + " has no id; its part name is \"" +
                                    r.id + "\"");
            }
        }
        list.push_back(std::move(r));
        return static_cast<int>(list.size()) - 1;
    }

    bool addShape(const pugi::xml_node& el, const Affine2& m, const SvgStyle& st, Owner o) {
        if (o.layer == Layer::None) {
            // Counted here and reported once by run, so a drawing with many stray shapes does not
            // flood the warnings.
            ++skippedOutside_;
            return true;
        }
        PathData path;
        std::string why;
        if (!ShapeOutline::read(el, path, why)) return fail(el, why);
        Shape shape;
        shape.id = el.attribute("id").value();
        bool penPath = o.layer == Layer::Splines;
        if (!PathFlattener::flatten(path, m, SvgLevelReader::kPointSpacing, budget_, shape.contours, why, penPath)) {
            return fail(el, why);
        }
        if (shape.contours.empty()) {
            // Draws nothing; a filled shape still marks its area as filled, so an area made
            // only of shapes too small to draw is reported as having no size, not no fill.
            if (o.layer == Layer::Areas && o.index >= 0 && !st.fill.none) out_.areas[o.index].hasFill = true;
            return true;
        }
        shape.filled = !st.fill.none;
        shape.fill = st.fillColour();
        shape.fillRule = st.fillRule;
        shape.stroked = !st.stroke.none && st.strokeWidth > 0;
        shape.stroke = st.strokeColour();
        // The points are already in level units after flattening, so the width has to be scaled by
        // the same matrix to match them.
        shape.strokeWidth = static_cast<float>(st.strokeWidth * m.lengthScale());
        BoundsBuilder b;
        // The box covers the outline's points only and is not widened by the stroke.
        for (const Contour& c : shape.contours) {
            for (Vec2 p : c.points) b.add(p);
        }
        shape.bounds = b.rect();

        switch (o.layer) {
            case Layer::Splines: {
                // A shape straight inside the splines group is a spline of its own.
                int index = o.index >= 0 ? o.index : startOwner(Layer::Splines, shape.id);
                // Taken after the index is settled, since startOwner may grow the vector and leave
                // an earlier reference dangling.
                SvgSpline& s = out_.splines[index];
                for (const Contour& c : shape.contours) s.paths.push_back(SvgLevelReader::makeSplinePath(c));
                // The first stroked shape sets the spline's width and colour; later ones only add
                // paths and shapes.
                if (!s.hasStroke && shape.stroked) {
                    s.hasStroke = true;
                    s.strokeWidth = shape.strokeWidth;
                    s.strokeColour = shape.stroke;
                }
                s.shapes.push_back(std::move(shape));
                break;
            }
            case Layer::Areas:
            case Layer::Patches: {
                SvgRegion& r = (o.layer == Layer::Areas ? out_.areas : out_.patches)[o.index];
                // A patch is defined by its outline, so it gets polygons even without a fill. An
                // unfilled shape in an area adds none, but is still kept in shapes.
                if (shape.filled || o.layer == Layer::Patches) {
                    auto polys = PolygonOps::fromContours(shape.contours);
                    // Polygons of separate shapes are put side by side, not merged, so overlapping
                    // shapes count as their union in a point test.
                    r.polygons.insert(r.polygons.end(), polys.begin(), polys.end());
                }
                if (shape.filled && !r.hasFill) {
                    r.hasFill = true;
                    r.fill = shape.fill;
                }
                // The move has to come last, as the contours and fill are read from shape above.
                r.shapes.push_back(std::move(shape));
                break;
            }
            case Layer::Decor:
                out_.decor.push_back(std::move(shape));
                break;
            case Layer::Removal:
                out_.oldTattoo.push_back(std::move(shape));
                break;
            case Layer::None:
                break;
        }
        return true;
    }

    std::string_view text_;
    SvgLevel& out_;
    std::string& error_;
    std::vector<std::string>& warnings_;
    size_t budget_ = SvgLevelReader::kPointBudget;
    int skippedOutside_ = 0;
    bool sawSplines_ = false;
};

bool readViewBox(const pugi::xml_node& svg, float box[4], std::string& error) {
    if (auto vb = svg.attribute("viewBox")) {
        NumberScanner s(vb.value());
        double v[4];
        for (double& x : v) {
            s.skipSeparators();
            if (!s.number(x)) {
                error = "bad viewBox \"" + std::string(vb.value()) + "\"";
                return false;
            }
        }
        s.skipSpaces();
        // Written as !(x > 0) so that a NaN is refused too. The limits are tested on the doubles,
        // before the values are narrowed to float.
        if (!s.atEnd() || !(v[2] > 0) || !(v[3] > 0) || std::fabs(v[0]) > PathFlattener::kMaxCoordinate ||
            std::fabs(v[1]) > PathFlattener::kMaxCoordinate || v[2] > 2 * PathFlattener::kMaxCoordinate ||
            v[3] > 2 * PathFlattener::kMaxCoordinate) {
            error = "bad viewBox \"" + std::string(vb.value()) + "\"";
            return false;
        }
        for (int i = 0; i < 4; ++i) box[i] = static_cast<float>(v[i]);
        return true;
    }
    // No viewBox: plain numeric width and height stand in for one.
    double wh[2];
    const char* names[2] = {"width", "height"};
    for (int i = 0; i < 2; ++i) {
        NumberScanner s(svg.attribute(names[i]).value());
        s.skipSpaces();
        bool ok = s.number(wh[i]);
        // Accepts "120" and "120px". For "120pt" the letter after the p is not an x, and for
        // "120%" the scanner is not at the end, so both are refused.
        if (ok && s.peek() == 'p') {
            s.advance();
            ok = s.peek() == 'x';
            s.advance();
        }
        s.skipSpaces();
        if (!ok || !s.atEnd() || !(wh[i] > 0) || wh[i] > 2 * PathFlattener::kMaxCoordinate) {
            error = "the <svg> element needs a viewBox (or numeric width and height)";
            return false;
        }
    }
    box[0] = box[1] = 0;
    box[2] = static_cast<float>(wh[0]);
    box[3] = static_cast<float>(wh[1]);
    return true;
}

}  // namespace

// Repeating the first point makes the length include the closing edge and puts the end on the
// start. A closed square of side 10 with 4 points becomes 5 points with length 40.
SplinePath SvgLevelReader::makeSplinePath(const Contour& contour) {
    SplinePath p;
    p.points = contour.points;
    p.closed = contour.closed;
    if (p.closed && !p.points.empty()) p.points.push_back(p.points.front());
    if (p.points.empty()) return p;
    for (size_t i = 1; i < p.points.size(); ++i) p.length += Vec2::distance(p.points[i - 1], p.points[i]);
    p.start = p.points.front();
    p.end = p.points.back();
    // Points closer than 1e-3 to the start are passed over, because a direction taken from a tiny
    // step would be mostly rounding noise. If all points lie that close, the direction keeps its
    // default.
    for (size_t i = 1; i < p.points.size(); ++i) {
        if (Vec2::distance(p.points[i], p.start) > 1e-3f) {
            p.startDirection = (p.points[i] - p.start).normalized();
            break;
        }
    }
    // Counts down from the second-last point to 0 without the unsigned index wrapping, and does
    // nothing for a single point. The result points the way the pen travels, towards the end.
    for (size_t i = p.points.size() - 1; i-- > 0;) {
        if (Vec2::distance(p.end, p.points[i]) > 1e-3f) {
            p.endDirection = (p.end - p.points[i]).normalized();
            break;
        }
    }
    return p;
}

bool SvgLevelReader::read(std::string_view text, SvgLevel& out, std::string& error,
                          std::vector<std::string>& warnings) {
    // Clears what an earlier read left behind. Warnings are not cleared, so new ones are added
    // after any already in the list.
    out = {};
    // Has to look at the raw text, because pugixml's default parsing leaves the DOCTYPE and
    // processing instructions out of the tree that checkTree sees.
    if (!SvgSafety::checkText(text, error)) return false;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        // Holds the offset within the text so that begin() + off is a valid iterator for counting
        // lines.
        size_t off = std::min(static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), text.size());
        error = "malformed XML on line " + std::to_string(1 + std::count(text.begin(), text.begin() + off, '\n')) +
                ": " + parsed.description();
        return false;
    }
    if (!SvgSafety::checkTree(doc, error)) return false;
    pugi::xml_node svg = doc.document_element();
    if (std::strcmp(svg.name(), "svg") != 0) {
        error = "the root element is <" + std::string(svg.name()) + ">, not <svg>";
        return false;
    }
    float box[4];
    if (!readViewBox(svg, box, error)) return false;
    out.rootId = svg.attribute("id").value();
    // Only the size is kept, as the matrix below takes out the box's origin: a viewBox of 0 0 200
    // 100 sends (0, 0) to (-100, 50) and (200, 100) to (100, -50).
    out.viewSize = {box[2], box[3]};
    // Level space: origin at the viewBox centre, y up.
    Affine2 toLevel{1, 0, 0, -1, -(box[0] + box[2] / 2.0), box[1] + box[3] / 2.0};

    Walker walker(text, out, error, warnings);
    if (!walker.run(svg, toLevel)) return false;

    if (!walker.sawSplines()) {
        error = "no <g id=\"splines\"> group";
        return false;
    }
    if (out.splines.empty()) {
        error = "the splines group holds no spline";
        return false;
    }
    for (const SvgSpline& s : out.splines) {
        // Happens for a group in the splines layer that is empty or whose shapes draw nothing,
        // since the walk starts the spline before it reads any shape.
        if (s.paths.empty()) {
            error = "spline \"" + s.id + "\" has no path to trace";
            return false;
        }
    }
    std::set<std::string> names;
    for (const SvgRegion& a : out.areas) {
        // Tested before the polygons, because an unfilled area has no polygons either and would
        // otherwise get the less helpful message.
        if (!a.hasFill) {
            error = "area \"" + a.id + "\" has no fill (its fill is the part's actual colour)";
            return false;
        }
        if (a.polygons.empty()) {
            error = "area \"" + a.id + "\" has no closed shape with any size";
            return false;
        }
        // Generated names take part as well, so an unnamed first area clashes with another one
        // given the id "area0".
        if (!names.insert(a.id).second) {
            error = "two areas are named \"" + a.id + "\" (part names must be unique)";
            return false;
        }
    }
    for (const SvgRegion& p : out.patches) {
        if (p.polygons.empty()) {
            error = "patch \"" + p.id + "\" has no closed shape with any size";
            return false;
        }
    }
    return true;
}

}  // namespace game
