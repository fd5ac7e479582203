/*
 * Implements colour parsing and the 4x4 matrix operations that transforms are built from. Matrices
 * are stored column by column and multiply column vectors, so in a product the right-hand factor
 * acts on a point first, and the translation sits in elements 12 to 14. The builders start from
 * the identity that a default Mat4 holds and overwrite only the entries they need. trs joins
 * translation, rotation and scale into one matrix, operator* chains such matrices, and inverse
 * undoes them.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace eng {

namespace {
// Returns -1 for a character that is not a hex digit; fromHex tests for this before it uses the
// value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// The '#' is optional, and only 6 or 8 digits are accepted, so a short form such as "#fff" gives
// the fallback. Alpha stays 1 when its two digits are absent. For "#ff8000" the pairs are 255, 128
// and 0, giving about (1, 0.502, 0, 1).
Color Color::fromHex(const char* hex, Color fallback) {
    if (!hex) return fallback;
    if (*hex == '#') ++hex;
    size_t n = std::strlen(hex);
    if (n != 6 && n != 8) return fallback;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hexDigit(hex[i * 2]), lo = hexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return fallback;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// The fallback here is a default Color, which is opaque white.
Color Color::fromHex(const char* hex) { return fromHex(hex, Color{}); }

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::rotationEuler(Vec3 d) {
    // Writes one axis's 2x2 rotation into an identity matrix. A positive angle about Z turns +x
    // towards +y, so 90 degrees takes (1, 0, 0) to (0, 1, 0).
    auto rot = [](int axis, float deg) {
        Mat4 r;
        float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
        if (axis == 0) { r.at(1, 1) = c; r.at(1, 2) = -s; r.at(2, 1) = s; r.at(2, 2) = c; }
        if (axis == 1) { r.at(0, 0) = c; r.at(0, 2) = s; r.at(2, 0) = -s; r.at(2, 2) = c; }
        if (axis == 2) { r.at(0, 0) = c; r.at(0, 1) = -s; r.at(1, 0) = s; r.at(1, 1) = c; }
        return r;
    };
    // Applied to a point: first Z, then X, then Y.
    return rot(1, d.y) * rot(0, d.x) * rot(2, d.z);
}

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    if (e.x == 0 && e.y == 0) {
        // The common 2D case: rotation about Z only, written out to avoid two multiplies.
        Mat4 r;
        float c = 1, sn = 0;
        if (e.z != 0) { c = std::cos(e.z * kDeg2Rad); sn = std::sin(e.z * kDeg2Rad); }
        // Must match the general product below: each rotated axis is a column, scaled by its own
        // factor. With e.z = 90 and s = (2, 3, 1), m[0] and m[1] are about 0 and 2, and m[4] and
        // m[5] about -3 and 0.
        r.m[0] = c * s.x; r.m[1] = sn * s.x;
        r.m[4] = -sn * s.y; r.m[5] = c * s.y;
        r.m[10] = s.z;
        r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
        return r;
    }
    // Scale acts first, then rotation, then translation, so t is neither scaled nor rotated.
    return translation(t) * rotationEuler(e) * scaling(s);
}

// Each entry is the dot product of a row of this matrix and a column of o. The result is built in
// a separate r, so a = a * b still reads unchanged operands.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += at(rr, k) * o.at(k, c);
            r.at(rr, c) = v;
        }
    return r;
}

// Treats p as having w = 1 and ignores the bottom row, so there is no perspective divide.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation column, so a direction or offset is only rotated and scaled.
Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // General 4x4 inverse by cofactors.
    const float* a = m;
    Mat4 r;
    float* inv = r.m;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first stored column, reusing four of the cofactors above. They must still
    // be undivided at this point.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A near-singular matrix, such as one with a zero scale on an axis, yields the identity, and
    // the caller gets no other signal.
    if (std::fabs(det) < 1e-12f) return identity();
    float id = 1.0f / det;
    for (float& v : r.m) v *= id;
    return r;
}

}  // namespace eng
