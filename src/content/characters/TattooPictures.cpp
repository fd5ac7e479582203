/*
 * Rasterizes level SVGs into the sprite atlas on demand and hands out the sprite names they are
 * stored under. Level counts and small tattoo names are read from disk on first use and kept in
 * one static cache, while the atlas itself is the record of which pictures exist. Asking for a
 * name draws nothing; only the prepare calls do.
 */
#include "content/characters/TattooPictures.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/DataPaths.h"
#include "engine/assets/AtlasCache.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace content {

namespace {

constexpr float kPictureScale = 0.6f;  // a 400-unit level becomes a 240 px picture

std::string levelsDir() { return eng::DataPaths::get().assets + "/levels"; }

struct Cache {
    // A separate flag, so that a folder with no levels is not scanned again on each call.
    bool scanned = false;
    game::LevelCounts counts;
    std::map<int, std::string> smallNames;
};

Cache& cache() {
    static Cache c;
    return c;
}

// A failed drawing is not remembered: the next call for the same name tries, and logs, again.
void ensurePicture(const std::string& name, game::LevelFolder folder, int index) {
    eng::RenderSystem* rs = eng::RenderSystem::current();
    eng::AtlasCache* atlas = rs ? rs->atlas() : nullptr;
    if (!atlas || atlas->find(name)) return;
    std::string path = game::LevelCatalog::levelPath(levelsDir(), folder, index);
    std::string error;
    auto bmp = eng::SvgRasterizer::rasterizeFile(path, kPictureScale, &error);
    if (!bmp || bmp->empty()) {
        eng::Log::warning("studio: cannot draw the picture of " + path + (error.empty() ? "" : ": " + error));
        return;
    }
    atlas->addBitmap(name, *bmp);
}

}  // namespace

const game::LevelCounts& TattooPictures::counts() {
    Cache& c = cache();
    if (!c.scanned) {
        c.counts = game::LevelCatalog::scan(levelsDir());
        c.scanned = true;
    }
    return c.counts;
}

// Assigns in place, so a reference from counts() stays valid but shows the cleared values until
// counts() is called again. Pictures in the atlas stay.
void TattooPictures::reset() { cache() = Cache{}; }

std::string TattooPictures::mainPicture(int index) { return "tattoos/main_" + std::to_string(index); }
std::string TattooPictures::flagPicture(int index) { return "tattoos/flag_" + std::to_string(index); }

std::string TattooPictures::smallPicture(int index) {
    Cache& c = cache();
    if (auto it = c.smallNames.find(index); it != c.smallNames.end()) return it->second;
    std::string name = "word_" + std::to_string(index);
    std::string svg = game::LevelCatalog::levelPath(levelsDir(), game::LevelFolder::Small, index);
    // Swaps a four-character extension for the sidecar's: "3.svg" becomes "3.json".
    std::ifstream in(svg.substr(0, svg.size() - 4) + ".json");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, broken JSON comes back as a discarded value.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded()) {
            eng::Log::warning("studio: the sidecar of small tattoo " + std::to_string(index) +
                              " is not valid JSON; calling it " + name);
        } else if (j.is_object() && j.contains("sprite") && j["sprite"].is_string() &&
                   !j["sprite"].get<std::string>().empty()) {
            name = j["sprite"].get<std::string>();
        }
    }
    // The fallback name is cached too, so a sidecar added later is not noticed before reset().
    c.smallNames[index] = name;
    return name;
}

std::string TattooPictures::prepare(game::LevelFolder folder, int index) {
    std::string name = folder == game::LevelFolder::Main    ? mainPicture(index)
                       : folder == game::LevelFolder::Flags ? flagPicture(index)
                                                            : smallPicture(index);
    ensurePicture(name, folder, index);
    return name;
}

void TattooPictures::prepareAll() {
    const game::LevelCounts& n = counts();
    for (int i = 0; i < n.main; ++i) ensurePicture(mainPicture(i), game::LevelFolder::Main, i);
    for (int i = 0; i < n.flags; ++i) ensurePicture(flagPicture(i), game::LevelFolder::Flags, i);
    // If two sidecars give the same sprite name, the second level finds it in the atlas and shares
    // the first one's picture.
    for (int i = 0; i < n.small; ++i) ensurePicture(smallPicture(i), game::LevelFolder::Small, i);
}

}  // namespace content
