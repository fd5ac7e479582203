// icon-render: draws a square SVG as PNG icons of the given sizes, for the desktop's icon
// theme (hicolor/<n>x<n>/apps/<name>.png).
//
//   icon-render logo.svg out-dir name 48 64 128 256
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/SvgRasterizer.h"

// Exits with 2 for bad arguments and 1 when drawing or writing fails. Sizes are handled in order,
// so icons written before a failure stay on disk.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SVG OUT_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::string svg = argv[1], outDir = argv[2], name = argv[3];
    std::string error;
    // Drawn at scale 1 only to learn the picture's own size, from which each icon's scale is
    // worked out.
    auto natural = eng::SvgRasterizer::rasterizeFile(svg, 1, &error);
    if (!natural || natural->empty()) {
        std::fprintf(stderr, "icon-render: cannot draw %s: %s\n", svg.c_str(), error.c_str());
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that isn't a number, so this test refuses that too.
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "icon-render: bad size '%s'\n", argv[i]);
            return 2;
        }
        // The longer side gets the requested size: a 512 x 256 drawing at size 64 has scale 0.125
        // and comes out about 64 x 32.
        const float scale = static_cast<float>(size) / static_cast<float>(std::max(natural->width, natural->height));
        auto bmp = eng::SvgRasterizer::rasterizeFile(svg, scale, &error);
        const std::string dir = outDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(dir);
        if (!bmp || !bmp->savePng(dir + "/" + name + ".png", &error)) {
            std::fprintf(stderr, "icon-render: cannot write the %d px icon: %s\n", size, error.c_str());
            return 1;
        }
    }
    return 0;
}
