/*
 * Takes a picture through the current render system and can write it as a PNG; an empty bitmap
 * carries failure from capture() to save().
 */
#include "engine/platform/Screenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Bitmap Screenshot::capture(int width, int height) {
    RenderSystem* rs = RenderSystem::current();
    if (!rs) {
        Log::warning("screenshot: nothing is rendering, no picture taken");
        return {};
    }
    return rs->capture(width, height);
}

bool Screenshot::save(const std::string& path, int width, int height) {
    Bitmap shot = capture(width, height);
    if (shot.empty()) {
        Log::warning("screenshot: no picture for " + path);
        return false;
    }
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // The error code keeps create_directories() from throwing; it is not checked, so the
        // result rests on savePng() alone.
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
    }
    return shot.savePng(path);
}

}  // namespace eng
