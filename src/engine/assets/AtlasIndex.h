// The atlas cache's index.json: which page files exist and, per sprite, its
// place on a page, pivot, nine-slice borders and the hash of its source.
// Sources that failed to draw are listed too, so an unchanged broken file is
// not retried on every start. A page's w and h are its layout size, which the
// sprites' places refer to; its file holds it at `scale` (0.5: 512 x 256 here).
//
//   { "format": 2, "pageSize": 1024,
//     "pages":   [ { "file": "page_0.png", "w": 1024, "h": 512, "scale": 0.5 } ],
//     "sprites": { "ui/button": { "page": 0, "x": 0, "y": 0, "w": 64, "h": 32,
//                  "pivot": [0.5, 0.5], "slice": [8, 8, 8, 8], "hash": "…" } },
//     "failed":  { "ui/broken": { "hash": "…", "error": "…" } } }
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SpriteInfo.h"

namespace eng {

struct AtlasIndex {
    static constexpr int kFormat = 2;

    struct Page {
        std::string file;
        int w = 0, h = 0;
        float scale = 1;  // of the stored pixels to the layout size, in (0, 1]
    };
    struct Sprite {
        SpriteInfo info;
        std::string hash;
    };
    struct Failure {
        std::string hash, error;
    };

    int pageSize = 2048;
    std::vector<Page> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Failure, std::less<>> failed;

    // nullopt when the file is missing, not JSON, or of another format; the
    // reason goes to `error`. Individual malformed entries are dropped and
    // counted in `dropped`.
    static std::optional<AtlasIndex> load(const std::string& path, std::string* error = nullptr,
                                          int* dropped = nullptr);
    // Writes to a temporary file and renames it over `path`, so a reader never
    // sees half an index.
    bool save(const std::string& path) const;
};

}  // namespace eng
