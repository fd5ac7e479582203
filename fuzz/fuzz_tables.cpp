// Any bytes as the content tables the game reads from assets/data (tools, decor): a
// table, or the built-in one with a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/shop/DecorCatalog.h"
#include "game/shop/ToolCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string json(reinterpret_cast<const char*>(data), size);
    std::string error;
    game::ToolCatalog::parse(json, &error);
    game::DecorCatalog::parse(json, &error);
    return 0;
}
