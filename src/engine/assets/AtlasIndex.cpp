/*
 * Converts between index.json and an AtlasIndex in memory. load() is strict about the document and
 * its page list, where one fault fails the whole load, but lenient about sprites and failures,
 * where a bad entry is left out and counted. Pages are read first because readSprite() checks a
 * sprite's page number against how many there are. save() writes the same fields back, so a key
 * added to one of them has to be added to the other.
 */
#include "engine/assets/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace eng {

namespace {

// Leaves `out` untouched when the key is absent or holds anything but an integer (64.0 counts as a
// float and is refused), so a caller that ignores the result keeps its default.
bool readInt(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

// Page, place, size and hash are required; pivot and slice are optional and otherwise keep
// SpriteInfo's defaults. `out` can be half filled when this returns false, so the caller has to
// discard it.
bool readSprite(const std::string& name, const json& j, int pageCount, AtlasIndex::Sprite& out) {
    if (!j.is_object()) return false;
    SpriteInfo& s = out.info;
    s.name = name;
    if (!readInt(j, "page", s.page) || !readInt(j, "x", s.x) || !readInt(j, "y", s.y) ||
        !readInt(j, "w", s.w) || !readInt(j, "h", s.h))
        return false;
    // Page numbers are positions in the index's page list: with two pages, 0 and 1 pass and 2 is
    // refused.
    if (s.page < 0 || s.page >= pageCount || s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0) return false;
    auto hash = j.find("hash");
    if (hash == j.end() || !hash->is_string()) return false;
    out.hash = hash->get<std::string>();
    auto pivot = j.find("pivot");
    if (pivot != j.end() && pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() &&
        (*pivot)[1].is_number()) {
        s.pivotX = (*pivot)[0].get<float>();
        s.pivotY = (*pivot)[1].get<float>();
    }
    auto slice = j.find("slice");
    // Borders are stored left, top, right, bottom and taken one by one: [8, 8, "x", 8] sets three
    // of them and leaves the right one at its default.
    if (slice != j.end() && slice->is_array() && slice->size() == 4) {
        int* dst[4] = {&s.sliceL, &s.sliceT, &s.sliceR, &s.sliceB};
        for (int k = 0; k < 4; ++k)
            if ((*slice)[k].is_number_integer()) *dst[k] = (*slice)[k].get<int>();
    }
    return true;
}

// Pivots are authored with a few decimals; keep the float's binary noise
// ("0.6299999952") out of the file.
double tidy(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

}  // namespace

// `error` is written only on failure and `dropped` only on success; either may be null.
std::optional<AtlasIndex> AtlasIndex::load(const std::string& path, std::string* error, int* dropped) {
    auto fail = [&](std::string why) -> std::optional<AtlasIndex> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("no index at " + path);
    // With exceptions off, broken JSON yields a discarded value instead of a throw, so a truncated
    // file ends in fail() like other bad input.
    json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return fail("index " + path + " is not a JSON object");
    int format = 0;
    if (!readInt(doc, "format", format) || format != kFormat)
        return fail("index " + path + " has an unknown format");

    AtlasIndex index;
    int bad = 0;
    // The result is ignored on purpose of the default: without a usable pageSize the struct's own
    // value stays.
    readInt(doc, "pageSize", index.pageSize);
    auto pages = doc.find("pages");
    if (pages == doc.end() || !pages->is_array()) return fail("index " + path + " lists no pages");
    // A bad page entry cannot just be skipped, because sprites name pages by position. Without
    // entry 0, a sprite on page 1 would point at what was listed as page 2.
    for (const json& p : *pages) {
        Page page;
        auto file = p.is_object() ? p.find("file") : p.end();
        if (!p.is_object() || file == p.end() || !file->is_string() || !readInt(p, "w", page.w) ||
            !readInt(p, "h", page.h))
            return fail("index " + path + " has a malformed page entry");
        // Page files always sit beside the index; never follow a path out of it.
        page.file = fs::path(file->get<std::string>()).filename().string();
        auto scale = p.find("scale");
        // save() leaves the scale out for full-size pages, so a missing one means 1. One that is
        // present has to be above 0.01 and at most 1.
        if (scale != p.end()) {
            if (!scale->is_number() || !(scale->get<double>() > 0.01 && scale->get<double>() <= 1))
                return fail("index " + path + " has a page at an unusable scale");
            page.scale = scale->get<float>();
        }
        index.pages.push_back(page);
    }

    auto sprites = doc.find("sprites");
    if (sprites != doc.end() && sprites->is_object()) {
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            Sprite s;
            if (readSprite(it.key(), it.value(), static_cast<int>(index.pages.size()), s))
                index.sprites.emplace(it.key(), std::move(s));
            else
                ++bad;
        }
    }
    auto failed = doc.find("failed");
    if (failed != doc.end() && failed->is_object()) {
        for (auto it = failed->begin(); it != failed->end(); ++it) {
            const json& f = it.value();
            auto hash = f.is_object() ? f.find("hash") : f.end();
            // A failure without its source hash is of no use, as nothing could tell whether the
            // source has changed. The error text is optional and stays empty.
            if (!f.is_object() || hash == f.end() || !hash->is_string()) {
                ++bad;
                continue;
            }
            Failure fl{hash->get<std::string>(), ""};
            auto err = f.find("error");
            if (err != f.end() && err->is_string()) fl.error = err->get<std::string>();
            index.failed.emplace(it.key(), std::move(fl));
        }
    }
    if (dropped) *dropped = bad;
    return index;
}

// Returns false, with the reason logged, when the temporary file cannot be written or cannot take
// the place of `path`. The maps are ordered by name, so equal contents give equal text.
bool AtlasIndex::save(const std::string& path) const {
    json doc = json::object();
    doc["format"] = kFormat;
    doc["pageSize"] = pageSize;
    json jp = json::array();
    for (const Page& p : pages) {
        json j = {{"file", p.file}, {"w", p.w}, {"h", p.h}};
        if (p.scale != 1) j["scale"] = tidy(p.scale);
        jp.push_back(std::move(j));
    }
    doc["pages"] = std::move(jp);
    json js = json::object();
    for (const auto& [name, s] : sprites) {
        const SpriteInfo& i = s.info;
        // The JSON library turns a list of string-and-value pairs into an object and other lists
        // into arrays, which is why pivot and slice come out as arrays here.
        js[name] = {{"page", i.page},
                    {"x", i.x},
                    {"y", i.y},
                    {"w", i.w},
                    {"h", i.h},
                    {"pivot", {tidy(i.pivotX), tidy(i.pivotY)}},
                    {"slice", {i.sliceL, i.sliceT, i.sliceR, i.sliceB}},
                    {"hash", s.hash}};
    }
    doc["sprites"] = std::move(js);
    json jf = json::object();
    for (const auto& [name, f] : failed) jf[name] = {{"hash", f.hash}, {"error", f.error}};
    doc["failed"] = std::move(jf);

    // The temporary file sits in the same folder as `path`, since a rename cannot move a file
    // across file systems.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 in a file name or error text is replaced, not thrown.
        out << doc.dump(1, ' ', false, json::error_handler_t::replace) << '\n';
        // Flushing brings out buffered write errors, such as a full disk, while the old index is
        // still in place. The enclosing block then closes the file before it is renamed.
        if (!out.flush()) {
            logf(LogLevel::Error, "assets: cannot write ", tmp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        // Logged before the clean-up, because remove() overwrites `ec`.
        logf(LogLevel::Error, "assets: cannot replace ", path, ": ", ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace eng
