// Any bytes as the JSON sidecar of a small valid level.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/levels/LevelFile.h"

namespace {
// The area and the closed outline trace the same rectangle, x 40 to 160 and y 40 to 120.
const char* kSvg = R"svg(<svg viewBox="0 0 200 200">
  <g id="areas"><rect id="part" x="40" y="40" width="120" height="80" fill="#c33"/></g>
  <g id="splines" stroke="#111" stroke-width="4"><path id="outline" d="M40 40 H160 V120 H40 Z"/></g>
</svg>)svg";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with an explicit size, so zero bytes in the input reach the parser too.
    std::string json(reinterpret_cast<const char*>(data), size);
    game::LevelFile::parse(kSvg, &json, "fuzz/0.svg");
    return 0;
}
