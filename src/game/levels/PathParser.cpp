/*
 * Turns path text into subpaths of absolute line, quadratic and cubic segments. Parser loops over
 * the text: parseAll picks the command, step reads its numbers through NumberScanner and appends
 * segments to the open subpath, and finishSubpath moves that into the result. The current point,
 * last control point and last command carry over between steps, because relative and smooth
 * commands depend on them. Arcs go through appendArc, which keeps no state and can be called on
 * its own.
 */
#include "game/levels/PathParser.h"

#include <cmath>

#include "game/levels/NumberScanner.h"

namespace game {

using eng::Vec2;

namespace {

constexpr double kPiD = 3.14159265358979323846;

bool isCommand(char c) {
    switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
    }
}

// Numbers used by one run of a command, with each arc flag counted as one. The largest count, 7,
// sizes the array in step().
int argumentCount(char upper) {
    switch (upper) {
        case 'M': case 'L': case 'T': return 2;
        case 'H': case 'V': return 1;
        case 'C': return 6;
        case 'S': case 'Q': return 4;
        case 'A': return 7;
        default: return 0;
    }
}

// Good for one string only: run() moves the path and the error out of the parser.
class Parser {
public:
    explicit Parser(std::string_view d) : s_(d) {}

    PathParseResult run() {
        PathParseResult result;
        if (parseAll()) {
            // The path is handed over only on success, so bad data yields an empty path and not
            // the part read before the error.
            result.path = std::move(path_);
        } else {
            result.error = std::move(error_);
        }
        return result;
    }

private:
    bool parseAll() {
        s_.skipSpaces();
        char command = 0;
        while (!s_.atEnd()) {
            char c = s_.peek();
            if (isCommand(c)) {
                if (command == 0 && c != 'M' && c != 'm') return fail("path data must start with a move command");
                command = c;
                s_.advance();
            } else if (command == 0) {
                return fail("path data must start with a move command");
            } else if (command == 'Z' || command == 'z') {
                // Z reads no numbers, so repeating it would consume nothing and the loop would
                // never end.
                return fail("unexpected '" + std::string(1, c) + "'");
            }
            // Else: an implicit repeat of the previous command (after a move, a line).
            if (!step(command)) return false;
            // Case is kept, so extra pairs after 'm' stay relative: "m5 5 10 0" moves to 5,5 and
            // then draws a line to 15,5.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
            s_.skipSeparators();
        }
        finishSubpath();
        return true;
    }

    bool fail(const std::string& why) {
        error_ = why + " at character " + std::to_string(s_.position() + 1);
        return false;
    }

    bool step(char command) {
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        bool rel = command != upper;
        if (upper == 'Z') {
            closePath();
            return true;
        }
        // closePath left the current point at the start of the closed subpath, so "M0 0 L10 0 Z L5
        // 5" begins its second subpath at 0,0.
        if (!subpathOpen_ && upper != 'M') openSubpath(current_);  // drawing on after Z
        double v[7];
        int n = argumentCount(upper);
        for (int i = 0; i < n; ++i) {
            s_.skipSeparators();
            bool ok;
            if (upper == 'A' && (i == 3 || i == 4)) {
                bool f = false;
                ok = s_.flag(f);
                v[i] = f ? 1 : 0;
            } else {
                ok = s_.number(v[i]);
            }
            if (!ok) {
                return fail(s_.atEnd() ? std::string("missing numbers after '") + command + "'"
                                       : std::string("bad number after '") + command + "'");
            }
        }
        // Taken before the current point moves: all points of a relative curve are offsets from
        // where the command began, not from each other.
        Vec2 base = rel ? current_ : Vec2{};
        auto pt = [&](int i) { return Vec2{static_cast<float>(v[i]), static_cast<float>(v[i + 1])} + base; };
        // S and T need the command before this one, so it is saved before being overwritten.
        char previous = lastUpper_;
        lastUpper_ = upper;
        switch (upper) {
            case 'M':
                finishSubpath();
                current_ = pt(0);
                openSubpath(current_);
                break;
            case 'L':
                line(pt(0));
                break;
            case 'H':
                line({static_cast<float>(v[0]) + (rel ? current_.x : 0), current_.y});
                break;
            case 'V':
                line({current_.x, static_cast<float>(v[0]) + (rel ? current_.y : 0)});
                break;
            case 'C':
                cubic(pt(0), pt(2), pt(4));
                break;
            case 'S': {
                // Mirrors the last control point about the current point: at 10,0 with a last
                // control of 8,3 the new one is 12,-3. After anything but a cubic there is nothing
                // to mirror, and the current point serves.
                Vec2 c1 = (previous == 'C' || previous == 'S') ? current_ * 2 - lastControl_ : current_;
                cubic(c1, pt(0), pt(2));
                break;
            }
            case 'Q':
                quad(pt(0), pt(2));
                break;
            case 'T': {
                // quad() stores this mirrored point as the last control, so a run of T commands
                // keeps mirroring its own results.
                Vec2 c = (previous == 'Q' || previous == 'T') ? current_ * 2 - lastControl_ : current_;
                quad(c, pt(0));
                break;
            }
            case 'A': {
                Vec2 to = pt(5);
                PathParser::appendArc(sub_, current_, v[0], v[1], v[2], v[3] != 0, v[4] != 0, to);
                // appendArc knows nothing of the parser's state, so the current point is moved
                // here, even when the arc added no segment.
                current_ = to;
                break;
            }
            default:
                break;
        }
        return true;
    }

    void openSubpath(Vec2 at) {
        sub_ = {};
        sub_.start = at;
        subpathOpen_ = true;
    }

    void finishSubpath() {
        // The flag keeps the final call in parseAll from adding a subpath that Z has already
        // finished. A move with no drawing after it still adds one without segments.
        if (subpathOpen_) path_.subpaths.push_back(std::move(sub_));
        subpathOpen_ = false;
    }

    void closePath() {
        if (!subpathOpen_) return;
        sub_.closed = true;
        // Must be read before finishSubpath moves sub_ away.
        current_ = sub_.start;
        // step() returns early for Z, so it is recorded here; otherwise an S after the close would
        // mirror a control point of the closed subpath.
        lastUpper_ = 'Z';
        finishSubpath();
    }

    void line(Vec2 to) {
        sub_.segments.push_back({PathSegment::Kind::Line, {}, {}, to});
        current_ = to;
    }
    void quad(Vec2 c, Vec2 to) {
        sub_.segments.push_back({PathSegment::Kind::Quad, c, {}, to});
        lastControl_ = c;
        current_ = to;
    }
    void cubic(Vec2 c1, Vec2 c2, Vec2 to) {
        sub_.segments.push_back({PathSegment::Kind::Cubic, c1, c2, to});
        lastControl_ = c2;
        current_ = to;
    }

    NumberScanner s_;
    PathData path_;
    Subpath sub_;
    bool subpathOpen_ = false;
    Vec2 current_;
    // Absolute, and meaningful only while lastUpper_ is a curve of the matching kind.
    Vec2 lastControl_;
    char lastUpper_ = 0;
    std::string error_;
};

}  // namespace

PathParseResult PathParser::parse(std::string_view d) { return Parser(d).run(); }

// Finds the ellipse's centre and the start and sweep angles from the two end points, then emits
// one cubic for each quarter turn or less.
void PathParser::appendArc(Subpath& out, Vec2 from, double rx, double ry, double xAxisDegrees,
                           bool largeArc, bool sweep, Vec2 to) {
    if (from == to) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx < 1e-9 || ry < 1e-9) {
        out.segments.push_back({PathSegment::Kind::Line, {}, {}, to});
        return;
    }
    // Endpoint to centre parameterisation.
    double phi = std::fmod(xAxisDegrees, 360.0) * (kPiD / 180.0);
    double cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, rotated into the ellipse's own axes, where the centre is easier to solve
    // for.
    double dx2 = (double(from.x) - to.x) / 2, dy2 = (double(from.y) - to.y) / 2;
    double x1p = cs * dx2 + sn * dy2;
    double y1p = -sn * dx2 + cs * dy2;
    double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // From 0,0 to 10,0 with both radii 3, lambda is 25/9 and k is 5/3, so the radii become 5 and
    // the centre falls on the midpoint.
    if (lambda > 1) {  // radii too small to reach: scale them up just enough
        double k = std::sqrt(lambda);
        rx *= k;
        ry *= k;
    }
    double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // Rounding can push num just below zero when the radii barely reach, hence the clamp before
    // the root.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses pass through both points; the sign picks the centre that fits the two flags.
    if (largeArc == sweep) coef = -coef;
    double cxp = coef * rx * y1p / ry;
    double cyp = -coef * ry * x1p / rx;
    double cx = cs * cxp - sn * cyp + (double(from.x) + to.x) / 2;
    double cy = sn * cxp + cs * cyp + (double(from.y) + to.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double dtheta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    // atan2 gives the shorter turn, so a full turn is added or taken off when its direction
    // disagrees with sweep: a quarter turn forward becomes three quarters back.
    if (!sweep && dtheta > 0) dtheta -= 2 * kPiD;
    if (sweep && dtheta < 0) dtheta += 2 * kPiD;
    if (!std::isfinite(dtheta) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta1)) {
        // Radii or end points beyond what doubles can resolve: a straight line is all that is left.
        out.segments.push_back({PathSegment::Kind::Line, {}, {}, to});
        return;
    }

    // The small subtraction keeps rounding from splitting an exact quarter turn in two; a half
    // turn gives 2 pieces.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dtheta) / (kPiD / 2) - 1e-9)));
    double delta = dtheta / pieces;
    // Control handle length as a share of the tangent, about 0.552 for a quarter turn. It is
    // negative for a negative delta, which points the handles along the direction of travel.
    double k = 4.0 / 3.0 * std::tan(delta / 4);
    auto pointAt = [&](double t) {
        return Vec2{static_cast<float>(cx + rx * std::cos(t) * cs - ry * std::sin(t) * sn),
                    static_cast<float>(cy + rx * std::cos(t) * sn + ry * std::sin(t) * cs)};
    };
    auto tangentAt = [&](double t) {
        return Vec2{static_cast<float>(-rx * std::sin(t) * cs - ry * std::cos(t) * sn),
                    static_cast<float>(-rx * std::sin(t) * sn + ry * std::cos(t) * cs)};
    };
    double t0 = theta1;
    Vec2 p0 = from;
    for (int i = 0; i < pieces; ++i) {
        double t1 = t0 + delta;
        // The last piece ends exactly on `to`, so rounding leaves no gap before the next segment.
        Vec2 p1 = i + 1 == pieces ? to : pointAt(t1);
        Vec2 c1 = p0 + tangentAt(t0) * static_cast<float>(k);
        Vec2 c2 = p1 - tangentAt(t1) * static_cast<float>(k);
        out.segments.push_back({PathSegment::Kind::Cubic, c1, c2, p1});
        p0 = p1;
        t0 = t1;
    }
}

}  // namespace game
