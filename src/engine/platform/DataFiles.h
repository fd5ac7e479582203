// Small durable files beside the saved game: whole text files replaced atomically, and
// append-only logs of one record per line.
#pragma once

#include <cstdio>
#include <string>

namespace eng {

// Reads the whole file; false (and `out` empty) when it cannot be read.
bool readTextFile(const std::string& path, std::string& out);
// Writes to a temporary file beside `path`, flushes it and renames it over `path`, so a
// crash leaves either the old or the new contents, never a mix.
bool writeTextFileAtomic(const std::string& path, const std::string& text);

// An append-only file of lines. Each append is one write of the whole line followed by a
// flush. Opening repairs a torn last line (a crash in the middle of a write) by cutting it
// off, so every line a reader sees is complete.
class LineLog {
public:
    LineLog() = default;
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    bool open(const std::string& path);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    // `line` must not contain a newline; one is added.
    void append(const std::string& line);
    const std::string& path() const { return path_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace eng
