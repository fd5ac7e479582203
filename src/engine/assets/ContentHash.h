// FNV-1a 64-bit hash of file contents: the cache key that tells whether a
// source file changed since its sprite was baked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class ContentHash {
public:
    static constexpr uint64_t fnv1a64(std::string_view data) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (char c : data) {
            h ^= static_cast<uint8_t>(c);
            h *= 0x100000001b3ull;
        }
        return h;
    }
    // Sixteen lower-case hex digits.
    static std::string hex(uint64_t h);
};

}  // namespace eng
