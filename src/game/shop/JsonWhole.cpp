/*
 * Narrows a JSON number to int according to how it is stored, checking the range in the wide type
 * before casting. On refusal `out` is left unchanged.
 */
#include "game/shop/JsonWhole.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

bool wholeNumber(const nlohmann::json& v, int& out) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // This test must come first, because is_number_integer() is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < lo || n > hi) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The comparisons are false for NaN, so NaN is refused too.
        if (!(d >= lo && d <= hi) || std::floor(d) != d) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool wholeField(const nlohmann::json& obj, const char* key, int fallback, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        out = fallback;
        return true;
    }
    // A field holding null counts as present, so it is refused rather than replaced by the
    // fallback.
    return wholeNumber(*it, out);
}

}  // namespace game
