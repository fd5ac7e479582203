/*
 * Loads a level from disk or from memory. Loading reads the SVG and, if present, its sidecar under
 * size limits, then passes both to the in-memory entry, which parses the geometry, then the
 * settings, and has the two assembled. Both entries catch exceptions and turn them into a failed
 * result, and errors begin with the path of the file concerned.
 */
#include "game/levels/LevelFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/levels/LevelAssembler.h"
#include "game/levels/LevelSidecar.h"
#include "game/levels/SvgLevelReader.h"

namespace game {

namespace fs = std::filesystem;

namespace {

enum class ReadStatus { Ok, Missing, Failed };

// Missing is kept apart from Failed because a level without a sidecar is fine, while a sidecar
// that is there but cannot be read is an error. `error` is set only for Failed.
ReadStatus readSmallFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return ReadStatus::Missing;
    if (!fs::is_regular_file(st)) {
        error = "not a regular file";
        return ReadStatus::Failed;
    }
    uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read the file size: " + ec.message();
        return ReadStatus::Failed;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        error = "file is too large (" + std::to_string(size) + " bytes, the limit is " + std::to_string(maxBytes) + ")";
        return ReadStatus::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return ReadStatus::Failed;
    }
    out.assign(static_cast<size_t>(size), '\0');
    in.read(out.data(), static_cast<std::streamsize>(size));
    // Trims the buffer to what was read, in case the file shrank after its size was taken. Such a
    // short read sets only the eof and fail bits, so the test below asks for bad().
    out.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot read the file";
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

LevelLoadResult failure(const std::string& path, const std::string& why, std::vector<std::string> warnings = {}) {
    LevelLoadResult r;
    r.error = path + ": " + why;
    r.warnings = std::move(warnings);
    return r;
}

LevelLoadResult parseLevel(std::string_view svgText, const std::string* sidecar, const std::string& path) {
    std::vector<std::string> svgWarnings, jsonWarnings;
    if (svgText.empty()) return failure(path, "the file is empty");
    SvgLevel svg;
    std::string error;
    if (!SvgLevelReader::read(svgText, svg, error, svgWarnings)) return failure(path, error, svgWarnings);

    SidecarSettings settings;
    std::string jsonPath = LevelFile::sidecarPath(path);
    // A null sidecar skips the parse and leaves the settings unset, so assembly falls back to its
    // defaults.
    if (sidecar && !LevelSidecar::parse(*sidecar, settings, error, jsonWarnings)) {
        return failure(jsonPath, error, svgWarnings);
    }
    LevelLoadResult result;
    for (const auto& w : svgWarnings) result.warnings.push_back(path + ": " + w);
    for (const auto& w : jsonWarnings) result.warnings.push_back(jsonPath + ": " + w);

    fs::path p(path);
    LevelOrigin origin{p.parent_path().filename().string(), p.stem().string()};
    std::vector<std::string> warnings;
    auto level = LevelAssembler::assemble(std::move(svg), settings, origin, error, warnings);
    // Copied before the level is checked, so that these warnings survive a failed assembly.
    for (const auto& w : warnings) result.warnings.push_back(path + ": " + w);
    if (!level) {
        result.error = path + ": " + error;
        return result;
    }
    // Set here because the assembler is given only the folder and stem, not the path.
    level->sourcePath = path;
    result.level = std::move(level);
    return result;
}

}  // namespace

std::string LevelFile::sidecarPath(const std::string& svgPath) {
    return fs::path(svgPath).replace_extension(".json").string();
}

// Catches for itself, since callers may come here directly without going through load.
LevelLoadResult LevelFile::parse(std::string_view svg, const std::string* sidecar, const std::string& path) {
    try {
        return parseLevel(svg, sidecar, path);
    } catch (const std::exception& e) {
        return failure(path, std::string("unexpected failure: ") + e.what());
    } catch (...) {
        return failure(path, "unexpected failure");
    }
}

LevelLoadResult LevelFile::load(const std::string& svgPath) {
    try {
        std::string svg, json, error;
        switch (readSmallFile(svgPath, kMaxSvgBytes, svg, error)) {
            case ReadStatus::Missing: return failure(svgPath, "file not found");
            case ReadStatus::Failed: return failure(svgPath, error);
            case ReadStatus::Ok: break;
        }
        std::string jsonPath = sidecarPath(svgPath);
        switch (readSmallFile(jsonPath, kMaxSidecarBytes, json, error)) {
            case ReadStatus::Missing: return parse(svg, nullptr, svgPath);
            case ReadStatus::Failed: return failure(jsonPath, error);
            case ReadStatus::Ok: return parse(svg, &json, svgPath);
        }
        // None of the three statuses gets here, as each returns above; it gives the function a
        // result on every path.
        return failure(svgPath, "unexpected failure");
    } catch (const std::exception& e) {
        return failure(svgPath, std::string("unexpected failure: ") + e.what());
    } catch (...) {
        return failure(svgPath, "unexpected failure");
    }
}

}  // namespace game
