/*
 * Gives each rectangle a page and a position, and never moves one once placed. place() chooses or
 * opens a shelf, and put() records the rectangle there and grows the page's used extent. Pages are
 * held from index 0; firstPage_ is added to the numbers handed out and subtracted again from those
 * passed in.
 */
#include "engine/assets/AtlasPacker.h"

#include <algorithm>

namespace eng {

AtlasPacker::AtlasPacker(int pageSize, int padding, int firstPage)
    : pageSize_(std::max(pageSize, 1)), padding_(std::max(padding, 0)), firstPage_(firstPage) {}

// Padding follows each rectangle but is not counted as used: widths 30 and 20 with padding 2 land
// at x 0 and 32, and usedW becomes 52.
AtlasPacker::Slot AtlasPacker::put(int pageIndex, Shelf& shelf, int w, int h) {
    Slot s{firstPage_ + pageIndex, shelf.x, shelf.y};
    shelf.x += w + padding_;
    Page& p = pages_[pageIndex];
    p.usedW = std::max(p.usedW, s.x + w);
    p.usedH = std::max(p.usedH, s.y + h);
    return s;
}

AtlasPacker::Slot AtlasPacker::place(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w > pageSize_ || h > pageSize_) {
        Page p;
        p.single = true;
        p.usedW = w;
        p.usedH = h;
        pages_.push_back(p);
        return {firstPage_ + pageCount() - 1, 0, 0};
    }

    // Best fit: the existing shelf whose height wastes the least.
    int bestPage = -1;
    Shelf* best = nullptr;
    for (int i = 0; i < pageCount(); ++i) {
        if (pages_[i].single || pages_[i].closed) continue;
        for (Shelf& shelf : pages_[i].shelves) {
            // The trailing padding is not part of the test, so a rectangle may end exactly at the
            // page edge.
            if (h > shelf.height || shelf.x + w > pageSize_) continue;
            if (!best || shelf.height < best->height) {
                best = &shelf;
                bestPage = i;
            }
        }
    }
    // A much shorter rectangle is better off starting a new shelf, if there is room.
    bool wasteful = best && best->height > 2 * h + padding_;
    // Runs when no shelf fits or the best one is too tall: for height 10 and padding 2, taller
    // than 22. If no page has room for a new shelf, the wasteful one is used after all.
    for (int i = 0; i < pageCount() && (!best || wasteful); ++i) {
        Page& p = pages_[i];
        if (p.single || p.closed || p.nextY + h > pageSize_) continue;
        // push_back() can move the shelves `best` points into, so this path returns without
        // touching `best` again.
        p.shelves.push_back({p.nextY, h, 0});
        p.nextY += h + padding_;
        return put(i, p.shelves.back(), w, h);
    }
    if (best) return put(bestPage, *best, w, h);

    pages_.emplace_back();
    Page& p = pages_.back();
    p.shelves.push_back({0, h, 0});
    p.nextY = h + padding_;
    return put(pageCount() - 1, p.shelves.back(), w, h);
}

void AtlasPacker::closePages() {
    for (Page& p : pages_) p.closed = true;
}

int AtlasPacker::usedWidth(int page) const {
    int i = page - firstPage_;
    return i >= 0 && i < pageCount() ? pages_[i].usedW : 0;
}

int AtlasPacker::usedHeight(int page) const {
    int i = page - firstPage_;
    return i >= 0 && i < pageCount() ? pages_[i].usedH : 0;
}

}  // namespace eng
