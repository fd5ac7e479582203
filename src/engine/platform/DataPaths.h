// Where the game's read-only data lives: the SVG art and level files (assets/) and the
// atlases baked from them (asset-cache/).
//
// An installed game keeps both in <prefix>/share/tattoo-studio, beside <prefix>/bin where
// the program is, so a staged (DESTDIR) or moved install finds its data wherever it is put.
// A program run from its build tree has no such folder next to it and uses the source
// assets and the build's cache, whose places are compiled in.
//
//   eng::DataPaths::get().assets       // ".../share/tattoo-studio/assets" when installed
#pragma once

#include <string>

namespace eng {

struct DataPaths {
    std::string assets;
    std::string assetCache;
    bool installed = false;  // true when found beside the program

    // The paths for this process, worked out once from the program's own folder.
    static const DataPaths& get();
    // The rule itself: <programDir>/../share/tattoo-studio/{assets,asset-cache} when that
    // assets folder exists, else the given build-tree folders.
    static DataPaths resolve(const std::string& programDir, const std::string& buildAssets,
                             const std::string& buildCache);
    // The user's own cache folder for data the game makes and may lose at any time (the
    // full-size atlas pages a large window needs): $XDG_CACHE_HOME/tattoo-studio, else
    // ~/.cache/tattoo-studio. Empty when neither is known, and in a browser.
    static std::string userCache();
    // The folder under <prefix>/share that holds the data.
    static constexpr const char* kShareName = "tattoo-studio";
};

}  // namespace eng
