/*
 * Scans text through one cursor, pos_. number() marks out the longest SVG number on a local
 * position and has std::from_chars convert exactly that span; the cursor moves only once every
 * check has passed, so a caller can still report where reading failed.
 */
#include "game/levels/NumberScanner.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void NumberScanner::skipSpaces() {
    while (!atEnd() && isSpace(text_[pos_])) ++pos_;
}

void NumberScanner::skipSeparators() {
    skipSpaces();
    // In "1,,2" the second comma stays in place, so a number() call there fails.
    if (!atEnd() && text_[pos_] == ',') {
        ++pos_;
        skipSpaces();
    }
}

bool NumberScanner::number(double& out) {
    size_t p = pos_;
    size_t n = text_.size();
    size_t start = p;
    if (p < n && (text_[p] == '+' || text_[p] == '-')) ++p;
    size_t digitsStart = p;
    while (p < n && isDigit(text_[p])) ++p;
    size_t intDigits = p - digitsStart;
    size_t fracDigits = 0;
    if (p < n && text_[p] == '.') {
        size_t q = p + 1;
        while (q < n && isDigit(text_[q])) ++q;
        fracDigits = q - p - 1;
        // "5." and ".5" both count, a lone dot does not. Only one dot is taken, so a second one
        // starts the next number.
        if (intDigits > 0 || fracDigits > 0) p = q;
    }
    if (intDigits == 0 && fracDigits == 0) return false;
    // An exponent only counts when digits follow it; otherwise the 'e' is left alone.
    if (p < n && (text_[p] == 'e' || text_[p] == 'E')) {
        size_t q = p + 1;
        if (q < n && (text_[q] == '+' || text_[q] == '-')) ++q;
        if (q < n && isDigit(text_[q])) {
            while (q < n && isDigit(text_[q])) ++q;
            p = q;
        }
    }
    // from_chars takes no leading '+', and is independent of the C locale.
    size_t parseFrom = text_[start] == '+' ? start + 1 : start;
    double v = 0;
    auto res = std::from_chars(text_.data() + parseFrom, text_.data() + p, v);
    if (res.ec != std::errc() || res.ptr != text_.data() + p || !std::isfinite(v)) return false;
    if (std::fabs(v) > kMaxMagnitude) return false;
    out = v;
    pos_ = p;
    return true;
}

bool NumberScanner::flag(bool& out) {
    if (atEnd()) return false;
    // Takes one character: "0110" gives flags 0 and 1 and leaves 10 for number(), which would have
    // read it all as 110.
    char c = text_[pos_];
    if (c != '0' && c != '1') return false;
    out = c == '1';
    ++pos_;
    return true;
}

}  // namespace game
