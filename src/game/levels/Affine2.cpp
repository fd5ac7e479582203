/*
 * Builds, combines and applies 2D affine transforms, and reads them from text. parse() turns each
 * function of the list into a matrix through the same builders and multiplies it onto a running
 * total, which reaches the caller only when the whole text is valid.
 */
#include "game/levels/Affine2.h"

#include <cmath>

#include "game/levels/NumberScanner.h"

namespace game {

// A positive angle turns +x towards +y: rotate(90) takes (1, 0) to (0, 1).
Affine2 Affine2::rotate(double degrees) {
    double r = degrees * (3.14159265358979323846 / 180.0);
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::skewX(double degrees) {
    return {1, 0, std::tan(degrees * (3.14159265358979323846 / 180.0)), 1, 0, 0};
}

Affine2 Affine2::skewY(double degrees) {
    return {1, std::tan(degrees * (3.14159265358979323846 / 180.0)), 0, 1, 0, 0};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,     b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d,     a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

eng::Vec2 Affine2::apply(eng::Vec2 p) const {
    return {static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f)};
}

// The root of the area factor: scale(2, 8) gives 4. fabs keeps mirrored transforms, whose
// determinant is negative, from giving NaN.
double Affine2::lengthScale() const { return std::sqrt(std::fabs(determinant())); }

bool Affine2::isFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(e) && std::isfinite(f);
}

// Empty text succeeds with the identity. On failure out keeps its old value.
bool Affine2::parse(std::string_view text, Affine2& out, std::string& error) {
    NumberScanner s(text);
    Affine2 total;
    s.skipSeparators();
    while (!s.atEnd()) {
        size_t nameStart = s.position();
        while (!s.atEnd() && std::isalpha(static_cast<unsigned char>(s.peek()))) s.advance();
        std::string_view name = text.substr(nameStart, s.position() - nameStart);
        s.skipSpaces();
        if (name.empty() || s.atEnd() || s.peek() != '(') {
            error = "bad transform \"" + std::string(text) + "\"";
            return false;
        }
        s.advance();
        double v[6];
        int n = 0;
        s.skipSeparators();
        while (!s.atEnd() && s.peek() != ')') {
            // The count is tested first, so a seventh value is rejected before it could be written
            // past v.
            if (n == 6 || !s.number(v[n])) {
                error = "bad numbers in transform \"" + std::string(text) + "\"";
                return false;
            }
            ++n;
            s.skipSeparators();
        }
        if (s.atEnd()) {
            error = "unclosed transform \"" + std::string(text) + "\"";
            return false;
        }
        s.advance();  // ')'

        Affine2 m;
        bool ok = true;
        if (name == "matrix") {
            ok = n == 6;
            if (ok) m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            ok = n == 1 || n == 2;
            // A missing y means no vertical shift, whereas scale below reuses its x factor.
            if (ok) m = translate(v[0], n == 2 ? v[1] : 0);
        } else if (name == "scale") {
            ok = n == 1 || n == 2;
            if (ok) m = scale(v[0], n == 2 ? v[1] : v[0]);
        } else if (name == "rotate") {
            ok = n == 1 || n == 3;
            if (ok) {
                m = rotate(v[0]);
                // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) leaves
                // (10, 0) in place and takes (11, 0) to (10, 1).
                if (n == 3) m = translate(v[1], v[2]) * m * translate(-v[1], -v[2]);
            }
        } else if (name == "skewX") {
            ok = n == 1;
            if (ok) m = skewX(v[0]);
        } else if (name == "skewY") {
            ok = n == 1;
            if (ok) m = skewY(v[0]);
        } else {
            error = "unknown transform \"" + std::string(name) + "\"";
            return false;
        }
        if (!ok) {
            error = "wrong number of values in " + std::string(name) + "()";
            return false;
        }
        // Multiplying on the right makes the last function in the text act first: "translate(10 0)
        // scale(2)" takes (1, 0) to (12, 0).
        total = total * m;
        s.skipSeparators();
    }
    // Tested on the product, since finite factors can still overflow when multiplied.
    if (!total.isFinite()) {
        error = "transform is not finite";
        return false;
    }
    out = total;
    return true;
}

}  // namespace game
