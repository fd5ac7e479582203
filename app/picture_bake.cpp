// picture-bake: draws SVG files as PNG pictures beside them (<file>.png) at one scale, for
// builds that cannot draw SVG at run time (the browser build reads these instead).
//
//   picture-bake 0.6 levels/a.svg levels/b.svg ...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/SvgRasterizer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCALE SVG...\n", argv[0]);
        return 2;
    }
    const float scale = std::strtof(argv[1], nullptr);
    if (!(scale > 0) || scale > 8) {
        std::fprintf(stderr, "picture-bake: bad scale '%s'\n", argv[1]);
        return 2;
    }
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        std::string error;
        auto bmp = eng::SvgRasterizer::rasterizeFile(argv[i], scale, &error);
        if (!bmp || !bmp->savePng(std::string(argv[i]) + ".png", &error)) {
            std::fprintf(stderr, "picture-bake: %s: %s\n", argv[i], error.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
