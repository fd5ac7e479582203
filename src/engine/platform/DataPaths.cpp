/*
 * Picks the data folders by looking beside the program first and falling back to the compiled-in
 * ones. The choice is made on the first call of get() and then kept for the life of the process,
 * while the user cache is worked out from the environment on every call.
 */
#include "engine/platform/DataPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

#ifndef TS_BUILD_ASSET_DIR
#define TS_BUILD_ASSET_DIR "assets"
#endif
#ifndef TS_BUILD_ASSET_CACHE
#define TS_BUILD_ASSET_CACHE "asset-cache"
#endif

namespace eng {

namespace fs = std::filesystem;

DataPaths DataPaths::resolve(const std::string& programDir, const std::string& buildAssets,
                             const std::string& buildCache) {
    if (!programDir.empty()) {
        std::error_code ec;
        fs::path share = fs::path(programDir) / ".." / "share" / kShareName;
        if (fs::is_directory(share / "assets", ec)) {
            // Folds the "..": "/opt/bin/../share/x" becomes "/opt/share/x".
            share = share.lexically_normal();
            return {(share / "assets").string(), (share / "asset-cache").string(), true};
        }
    }
    return {buildAssets, buildCache, false};
}

std::string DataPaths::userCache() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative or empty value is passed over, so the cache never depends on the working
    // directory.
    if (xdg && *xdg == '/') return (fs::path(xdg) / kShareName).string();
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return (fs::path(home) / ".cache" / kShareName).string();
    return {};
#endif
}

const DataPaths& DataPaths::get() {
    static const DataPaths paths = [] {
        std::string dir;
        if (char* base = SDL_GetBasePath()) {
            dir = base;
            // SDL allocates this string and leaves the caller to free it, hence the copy first.
            SDL_free(base);
        }
        DataPaths p = resolve(dir, TS_BUILD_ASSET_DIR, TS_BUILD_ASSET_CACHE);
        if (p.installed) Log::info("data: " + p.assets);
        return p;
    }();
    return paths;
}

}  // namespace eng
