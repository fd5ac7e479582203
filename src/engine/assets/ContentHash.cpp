/*
 * Formats a 64-bit hash as hex, lowest digit last, with leading zeros kept.
 */
#include "engine/assets/ContentHash.h"

namespace eng {

std::string ContentHash::hex(uint64_t h) {
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[i] = digits[h & 0xf];
    return out;
}

}  // namespace eng
