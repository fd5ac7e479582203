/*
 * Reads and writes small files through C and C++ streams, reporting failure by return value and,
 * when writing or opening a log, a logged warning. A whole-file write goes to a temporary name
 * first and takes the real name only once every byte has been written and closed. The line log
 * keeps one handle open between appends, and its open step uses the whole-file reader to check how
 * the existing file ends.
 */
#include "engine/platform/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

bool readTextFile(const std::string& path, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

bool writeTextFileAtomic(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::warning("cannot write " + tmp);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands left of && so that it runs even after a failed write; otherwise the handle
    // would stay open.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        Log::warning("cannot replace " + path);
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

LineLog::~LineLog() { close(); }

bool LineLog::open(const std::string& path) {
    close();
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Cut a torn last line: keep everything up to the last newline.
    if (std::filesystem::exists(p, ec)) {
        std::string text;
        if (readTextFile(path, text) && !text.empty() && text.back() != '\n') {
            size_t keep = text.rfind('\n');
            // For "a\nbc" the newline is at 1, so 2 bytes stay; with no newline the file is cut to
            // 0.
            keep = keep == std::string::npos ? 0 : keep + 1;
            std::filesystem::resize_file(p, keep, ec);
            Log::warning("cut a torn last line from " + path);
        }
    }
    file_ = std::fopen(path.c_str(), "ab");
    if (!file_) {
        Log::warning("cannot open " + path + " for appending");
        return false;
    }
    path_ = path;
    return true;
}

void LineLog::close() {
    if (file_) std::fclose(file_);
    // Null marks the log closed, so a second close does nothing and append drops its line.
    file_ = nullptr;
}

void LineLog::append(const std::string& line) {
    if (!file_) return;
    std::string whole = line;
    whole.push_back('\n');
    std::fwrite(whole.data(), 1, whole.size(), file_);
    std::fflush(file_);
}

}  // namespace eng
