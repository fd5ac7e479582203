// level_check: reads level files and prints what the game will get from them, or why
// a file would be rejected. Usage:
//   level_check FILE.svg...            print each level
//   level_check --all LEVELS_DIR       every level the catalog finds
//   level_check --overlay OUT.svg FILE.svg   also draw the derived data (paths, markers,
//                                            coverage points, foam) over the level
#include <cstdio>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

#include "game/levels/LevelCatalog.h"
#include "game/levels/LevelFile.h"

namespace {

// Level space is y up around the centre; the overlay draws in SVG space again.
void writeOverlay(const game::LevelData& l, const std::string& out) {
    std::ofstream f(out);
    // Negates y for the point lists, so level point (10, 20) is written as "10.000000,-20.000000".
    // Circles and lines below negate y themselves.
    auto pt = [](eng::Vec2 p) { return std::to_string(p.x) + "," + std::to_string(-p.y); };
    // The origin stays in the middle of the picture: a 200 x 400 view gives the viewBox "-100 -200
    // 200 400". SVG paints in document order, so this background must come first, and the areas,
    // coverage points, foam rings and paths then stack in that order.
    f << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << -l.viewSize.x / 2 << " " << -l.viewSize.y / 2
      << " " << l.viewSize.x << " " << l.viewSize.y << "\">\n<rect x=\"-5000\" y=\"-5000\" width=\"10000\" "
      << "height=\"10000\" fill=\"#f1c7a8\"/>\n";
    for (const auto& s : l.painting) {
        for (const auto& poly : s.polygons) {
            // The outer ring and its holes share one path element, because the even-odd rule can
            // cut holes only within a single path. It also makes the winding direction of the
            // rings irrelevant.
            f << "<path fill-rule=\"evenodd\" fill=\"#ffffff\" fill-opacity=\"0.5\" d=\"";
            auto ring = [&](const std::vector<eng::Vec2>& r) {
                for (size_t i = 0; i < r.size(); ++i) f << (i ? "L" : "M") << pt(r[i]);
                f << "Z";
            };
            ring(poly.outer);
            for (const auto& h : poly.holes) ring(h);
            f << "\"/>\n";
        }
        for (const auto& c : s.coverage) {
            f << "<circle cx=\"" << c.position.x << "\" cy=\"" << -c.position.y << "\" r=\"" << c.radius
              << "\" fill=\"#0077ff\"/>\n";
        }
    }
    for (const auto& fp : l.foamParts) {
        f << "<circle cx=\"" << fp.centre.x << "\" cy=\"" << -fp.centre.y << "\" r=\"" << fp.radius
          << "\" fill=\"none\" stroke=\"#00aa55\" stroke-width=\"0.8\"/>\n";
    }
    for (const auto& s : l.splines) {
        for (const auto& p : s.paths) {
            f << "<polyline fill=\"none\" stroke=\"#222\" stroke-width=\"1\" points=\"";
            for (auto v : p.points) f << pt(v) << " ";
            f << "\"/>\n<circle cx=\"" << p.start.x << "\" cy=\"" << -p.start.y
              << "\" r=\"5\" fill=\"#2ecc71\" fill-opacity=\"0.7\"/>\n";
            // Shows which way the path leaves its end. For a direction of (1, 0) the tip lies 12
            // units to the right, 7 beyond the rim of the end disc of radius 5.
            eng::Vec2 tip = p.end + p.endDirection * 12;
            f << "<circle cx=\"" << p.end.x << "\" cy=\"" << -p.end.y
              << "\" r=\"5\" fill=\"#e74c3c\" fill-opacity=\"0.7\"/>\n<line x1=\"" << p.end.x << "\" y1=\""
              << -p.end.y << "\" x2=\"" << tip.x << "\" y2=\"" << -tip.y << "\" stroke=\"#e74c3c\" stroke-width=\"2\"/>\n";
        }
    }
    f << "</svg>\n";
}

// Prints the warnings before testing the result, so a rejected file still shows them. A rejected
// file returns false before any overlay is written.
bool check(const std::string& path, const std::string& overlay) {
    game::LevelLoadResult r = game::LevelFile::load(path);
    for (const auto& w : r.warnings) std::printf("warning: %s\n", w.c_str());
    if (!r.ok()) {
        std::printf("error: %s\n", r.error.c_str());
        return false;
    }
    // Valid only after the ok() test above. The reference points into r, which lives until the
    // function returns.
    const game::LevelData& l = *r.level;
    std::printf("%s: \"%s\"  view %.0fx%.0f  bounds (%.1f, %.1f) %.1fx%.1f\n", path.c_str(), l.name.c_str(),
                l.viewSize.x, l.viewSize.y, l.bounds.x, l.bounds.y, l.bounds.w, l.bounds.h);
    for (const auto& s : l.splines) {
        std::printf("  spline %-12s %zu path(s)  speed %.0f  zoom %.2f at (%.1f, %.1f)  line %.1f\n", s.name.c_str(),
                    s.paths.size(), s.speed, s.zoomScale.x, s.zoomPosition.x, s.zoomPosition.y, s.lineWidth);
        for (const auto& p : s.paths) {
            std::printf("    %zu points, length %.1f, (%.1f, %.1f) -> (%.1f, %.1f)%s\n", p.points.size(), p.length,
                        p.start.x, p.start.y, p.end.x, p.end.y, p.closed ? ", closed" : "");
        }
    }
    for (const auto& s : l.painting) {
        // Holes are summed over all polygons of the area: three polygons with 2, 0 and 1 holes
        // print as 3.
        size_t holes = 0;
        for (const auto& poly : s.polygons) holes += poly.holes.size();
        std::printf("  area %-14s %zu polygon(s), %zu hole(s), %zu coverage points, %zu colours\n",
                    s.partName.c_str(), s.polygons.size(), holes, s.coverage.size(), s.selectionColours.size());
    }
    // The optional parts print as empty strings when they do not apply. The temporary string built
    // for the sprite name lives until the whole printf call ends, so its c_str() stays valid
    // there.
    std::printf("  %zu foam parts, %zu decor shapes%s%s%s\n", l.foamParts.size(), l.decor.size(),
                l.isSoapPartCleaning ? ", soap cleaning" : "", l.complicated ? ", complicated" : "",
                l.spriteName.empty() ? "" : (", sprite " + l.spriteName).c_str());
    if (l.removal) {
        std::printf("  removal (%s): %zu patch(es), %zu patch points, %zu ointment points\n",
                    l.removal->kind == game::RemovalKind::Laser ? "laser" : "razor", l.removal->patches.size(),
                    l.removal->patchPointCount(), l.removal->ointmentPoints.size());
    }
    if (!overlay.empty()) writeOverlay(l, overlay);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string overlay;
    // Shifting by two lets the code below treat argv[1] as the first file again: "--overlay o.svg
    // a.svg" goes from argc 4 to 2, with a.svg in argv[1]. Checking for at least 3 arguments first
    // makes argv[2] readable.
    if (argc >= 3 && std::strcmp(argv[1], "--overlay") == 0) {
        overlay = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "--all") == 0) {
        game::LevelCounts c = game::LevelCatalog::scan(argv[2]);
        std::printf("%d main, %d flags, %d small\n", c.main, c.flags, c.small);
        // Level indices run from 0 to one less than the folder's count, and the folders are
        // checked in the order main, flags, small.
        for (auto f : {game::LevelFolder::Main, game::LevelFolder::Flags, game::LevelFolder::Small}) {
            for (int i = 0; i < c.of(f); ++i) files.push_back(game::LevelCatalog::levelPath(argv[2], f, i));
        }
    } else {
        for (int i = 1; i < argc; ++i) files.push_back(argv[i]);
    }
    // Also reached when --all finds no levels, so status 2 means nothing was checked, while 1
    // means at least one file was rejected.
    if (files.empty()) {
        std::fprintf(stderr, "usage: level_check [--overlay OUT.svg] FILE.svg... | level_check --all LEVELS_DIR\n");
        return 2;
    }
    bool ok = true;
    // The call stands left of && on purpose: with the operands swapped, the first failure would
    // short-circuit the rest and leave later files unchecked.
    for (const auto& f : files) ok = check(f, overlay) && ok;
    return ok ? 0 : 1;
}
