/*
 * Walks the asset folder and turns each SVG file into a named, hashed record. scan filters the
 * entries, reads each file whole, then sorts the list and removes name clashes. Its result
 * therefore has unique names in a fixed order, whatever order the file system lists them in.
 */
#include "engine/assets/SpriteSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/ContentHash.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

bool isSvg(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

}  // namespace

std::string SpriteSource::nameForPath(const std::string& relativePath) {
    fs::path p(relativePath);
    // stem drops just the last extension, so "ui/a.b.svg" becomes "ui/a.b".
    std::string name = (p.parent_path() / p.stem()).generic_string();
    while (name.rfind("./", 0) == 0) name.erase(0, 2);
    return name;
}

std::vector<SpriteSource> SpriteSource::scan(const std::string& assetDir) {
    std::vector<SpriteSource> out;
    std::error_code ec;
    fs::path root(assetDir);
    if (!fs::is_directory(root, ec)) return out;

    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        logf(LogLevel::Warning, "assets: cannot list ", assetDir, ": ", ec.message());
        return out;
    }
    for (fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            logf(LogLevel::Warning, "assets: error while listing ", assetDir, ": ", ec.message());
            break;
        }
        const fs::directory_entry& entry = *it;
        fs::path rel = entry.path().lexically_relative(root);
        // The depth test limits this to the top level: "levels" is skipped, while "ui/levels" is
        // still searched. Disabling the pending recursion keeps the next increment from entering
        // the folder.
        if (it.depth() == 0 && entry.is_directory(ec) && rel == kLevelsFolder) {
            it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file(ec) || !isSvg(entry.path())) continue;

        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // An empty file sets the fail bit on text, not on in, so it is kept with empty text and
        // the rasteriser later refuses it.
        if (!in) {
            logf(LogLevel::Warning, "assets: cannot read ", entry.path().string());
            continue;
        }
        SpriteSource src;
        src.name = nameForPath(rel.generic_string());
        src.path = entry.path().string();
        src.text = text.str();
        src.hash = ContentHash::fnv1a64(src.text);
        out.push_back(std::move(src));
    }
    // Equal names must be adjacent for the duplicate search below. The path breaks ties, so the
    // survivor is the same on each run: "star.SVG" sorts before "star.svg" and is kept.
    std::sort(out.begin(), out.end(), [](const SpriteSource& a, const SpriteSource& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    // "star.svg" and "star.SVG" would share a name; keep the first.
    auto dup = std::adjacent_find(out.begin(), out.end(),
                                  [](const SpriteSource& a, const SpriteSource& b) { return a.name == b.name; });
    while (dup != out.end()) {
        logf(LogLevel::Warning, "assets: ", dup[1].path, " has the same sprite name as ", dup[0].path,
             "; it is ignored");
        out.erase(dup + 1);
        // The erase leaves dup valid because it lies before the removed element. Searching again
        // from dup, not past it, catches a third file with the same name.
        dup = std::adjacent_find(dup, out.end(),
                                 [](const SpriteSource& a, const SpriteSource& b) { return a.name == b.name; });
    }
    return out;
}

}  // namespace eng
