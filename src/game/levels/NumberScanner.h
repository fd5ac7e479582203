// Reads SVG number lists: "10,-5.5e2 .5.5" style text as used by path data, points,
// viewBox and transforms. Numbers follow SVG's grammar, so "-.5.5" is -0.5 then 0.5.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

class NumberScanner {
public:
    // Larger numbers are refused, so every number read converts to a float without
    // overflowing (geometry that large is then refused by the range checks downstream).
    static constexpr double kMaxMagnitude = 1e37;

    explicit NumberScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance() { ++pos_; }
    size_t position() const { return pos_; }

    void skipSpaces();
    // Spaces and at most one comma.
    void skipSeparators();
    // Reads one number; false (position unchanged) when there is none, or when it is
    // out of range (beyond kMaxMagnitude; NaN and infinity never come out).
    bool number(double& out);
    // An arc flag: a single '0' or '1', which may run straight into the next number.
    bool flag(bool& out);

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace game
