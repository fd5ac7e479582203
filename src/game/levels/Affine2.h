// A 2D affine transform in SVG's matrix(a b c d e f) layout:
//   x' = a*x + c*y + e,   y' = b*x + d*y + f
// plus the parser for SVG transform lists.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

struct Affine2 {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine2 translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2 rotate(double degrees);
    static Affine2 skewX(double degrees);
    static Affine2 skewY(double degrees);

    // this * o: o is applied first.
    Affine2 operator*(const Affine2& o) const;
    eng::Vec2 apply(eng::Vec2 p) const;
    double determinant() const { return a * d - b * c; }
    // How much the transform scales lengths on average (for stroke widths).
    double lengthScale() const;
    bool isFinite() const;

    // Parses a transform attribute ("translate(10 5) rotate(30)") into out.
    // Returns false with a reason in error for bad text.
    static bool parse(std::string_view text, Affine2& out, std::string& error);
};

}  // namespace game
