/*
 * Holds an atlas's pages and fills in their pixels on demand. pixels() tries the page's file
 * first, then the redraw function, then plain magenta, and keeps the result until release(). An
 * empty file name marks a run-time page, which takes its size from its bitmap and is skipped by
 * setSharp() and release(). References handed out point into the page list, so adding a page can
 * invalidate them.
 */
#include "engine/assets/AtlasPages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// The small subtraction stops float noise from adding a pixel: side 100 at 0.1f gives 10.00000015,
// which would round up to 11 instead of 10. A real fraction still rounds up, so 2041 at 0.5 gives
// 1021.
int AtlasPages::storedSide(int side, float scale) {
    if (scale >= 1) return side;
    return std::max(1, static_cast<int>(std::ceil(side * static_cast<double>(scale) - 1e-6)));
}

void AtlasPages::addFile(std::string file, int w, int h, float scale) {
    Page p;
    p.file = std::move(file);
    p.w = w;
    p.h = h;
    p.scale = std::clamp(scale, 0.01f, 1.0f);
    pages_.push_back(std::move(p));
}

void AtlasPages::addMemory() {
    Page p;
    p.version = 0;
    pages_.push_back(std::move(p));
}

int AtlasPages::width(int i) const {
    if (!valid(i)) return 0;
    return pages_[i].file.empty() ? pages_[i].stored.width : pages_[i].w;
}

int AtlasPages::height(int i) const {
    if (!valid(i)) return 0;
    return pages_[i].file.empty() ? pages_[i].stored.height : pages_[i].h;
}

float AtlasPages::scale(int i) const { return valid(i) ? pages_[i].scale : 0; }

const std::string& AtlasPages::file(int i) const {
    static const std::string none;
    return valid(i) ? pages_[i].file : none;
}

const Bitmap& AtlasPages::pixels(int i) const {
    static const Bitmap none;
    if (!valid(i)) return none;
    const Page& p = pages_[i];
    if (p.file.empty() || !p.stored.empty()) return p.stored;
    const int w = storedSide(p.w, p.scale), h = storedSide(p.h, p.scale);
    if (!p.failed) {
        std::string error;
        std::optional<Bitmap> loaded = Bitmap::loadPng(p.file, &error);
        // The size has to match the index, because sprite places are given relative to it.
        if (loaded && loaded->width == w && loaded->height == h) {
            p.stored = std::move(*loaded);
            return p.stored;
        }
        if (loaded) error = p.file + " is " + std::to_string(loaded->width) + " x " +
                            std::to_string(loaded->height) + ", the index says " + std::to_string(w) + " x " +
                            std::to_string(h);
        logf(LogLevel::Error, "assets: atlas page unreadable, its sprites are drawn again: ", error);
        p.failed = true;
    }
    // `failed` outlives release(), so later calls come straight here without reading the file or
    // logging again.
    Bitmap again = redraw_ ? redraw_(i) : Bitmap{};
    if (again.width == p.w && again.height == p.h) {
        if (p.scale >= 1) {
            p.stored = std::move(again);
        } else {
            // Scaled before the move empties `again`. The full-size picture is kept too, so
            // sharp() can return it without another redraw.
            p.stored = again.scaled(w, h);
            p.full = std::move(again);
        }
    } else {
        p.stored = Bitmap(w, h, Color(1, 0, 1, 1));
    }
    return p.stored;
}

const Bitmap* AtlasPages::sharp(int i) const {
    if (!valid(i) || pages_[i].full.empty()) return nullptr;
    return &pages_[i].full;
}

void AtlasPages::setSharp(int i, Bitmap full) const {
    if (valid(i) && !pages_[i].file.empty()) pages_[i].full = std::move(full);
}

void AtlasPages::release(int i) const {
    if (!valid(i) || pages_[i].file.empty()) return;
    pages_[i].stored = Bitmap{};
    pages_[i].full = Bitmap{};
}

bool AtlasPages::resident(int i) const {
    if (!valid(i)) return false;
    return !pages_[i].stored.empty() || !pages_[i].full.empty();
}

Bitmap* AtlasPages::editable(int i) {
    if (!valid(i) || !pages_[i].file.empty()) return nullptr;
    return &pages_[i].stored;
}

}  // namespace eng
