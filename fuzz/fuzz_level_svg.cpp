// Any bytes as a level SVG: an error or a level, never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/levels/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view svg(reinterpret_cast<const char*>(data), size);
    game::LevelFile::parse(svg, nullptr, "fuzz/0.svg");
    return 0;
}
