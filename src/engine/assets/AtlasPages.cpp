#include "engine/assets/AtlasPages.h"

#include "engine/core/Log.h"

namespace eng {

void AtlasPages::addFile(std::string file, int w, int h, std::string halfFile) {
    Page p;
    p.file = std::move(file);
    p.halfFile = std::move(halfFile);
    p.w = w;
    p.h = h;
    pages_.push_back(std::move(p));
}

void AtlasPages::addMemory() {
    Page p;
    p.version = 0;
    pages_.push_back(std::move(p));
}

int AtlasPages::width(int i) const {
    if (!valid(i)) return 0;
    return pages_[i].file.empty() ? pages_[i].full.width : pages_[i].w;
}

int AtlasPages::height(int i) const {
    if (!valid(i)) return 0;
    return pages_[i].file.empty() ? pages_[i].full.height : pages_[i].h;
}

const Bitmap& AtlasPages::decode(const Page& p, const std::string& file, int w, int h, Bitmap& into) const {
    if (!into.empty()) return into;
    if (!p.failed) {
        std::string error;
        std::optional<Bitmap> loaded = Bitmap::loadPng(file, &error);
        if (loaded && loaded->width == w && loaded->height == h) {
            into = std::move(*loaded);
            return into;
        }
        if (loaded) error = file + " is " + std::to_string(loaded->width) + " x " + std::to_string(loaded->height) +
                            ", the index says " + std::to_string(w) + " x " + std::to_string(h);
        logf(LogLevel::Error, "assets: atlas page unreadable, its sprites show as placeholders until the ",
             "cache is baked again: ", error);
        p.failed = true;
    }
    into = Bitmap(w, h, Color(1, 0, 1, 1));
    return into;
}

const Bitmap& AtlasPages::pixels(int i) const {
    static const Bitmap none;
    if (!valid(i)) return none;
    const Page& p = pages_[i];
    if (p.file.empty()) return p.full;
    return decode(p, p.file, p.w, p.h, p.full);
}

const Bitmap& AtlasPages::halfPixels(int i) const {
    if (!hasHalf(i)) return pixels(i);
    const Page& p = pages_[i];
    return decode(p, p.halfFile, (p.w + 1) / 2, (p.h + 1) / 2, p.half);
}

void AtlasPages::release(int i) const {
    if (!valid(i) || pages_[i].file.empty()) return;
    pages_[i].full = Bitmap{};
    pages_[i].half = Bitmap{};
}

bool AtlasPages::resident(int i) const {
    if (!valid(i)) return false;
    return !pages_[i].full.empty() || !pages_[i].half.empty();
}

Bitmap* AtlasPages::editable(int i) {
    if (!valid(i) || !pages_[i].file.empty()) return nullptr;
    return &pages_[i].full;
}

}  // namespace eng
