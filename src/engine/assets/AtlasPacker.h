// Shelf packer for atlas pages. Rectangles go onto horizontal shelves; each
// shelf is as tall as the first rectangle that opened it. Feeding rectangles
// tallest first packs well; rectangles may also arrive one at a time.
// A rectangle larger than a page gets a page of its own, sized to fit it.
#pragma once

#include <vector>

namespace eng {

class AtlasPacker {
public:
    struct Slot {
        int page = 0;
        int x = 0, y = 0;
    };

    // Pages are numbered from firstPage, so a packer can continue after pages
    // that were loaded from disk.
    explicit AtlasPacker(int pageSize = 2048, int padding = 2, int firstPage = 0);

    Slot place(int w, int h);
    // Rectangles placed from now on go onto new pages, never beside those placed so
    // far: art that is drawn together (one folder) shares pages, so a screen decodes
    // the few pages it shows rather than a part of each.
    void closePages();

    int pageSize() const { return pageSize_; }
    int firstPage() const { return firstPage_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The smallest width and height that hold everything placed on a page
    // (page numbers as returned by place()).
    int usedWidth(int page) const;
    int usedHeight(int page) const;

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
        int usedW = 0, usedH = 0;
        bool single = false;  // an oversized rectangle's own page
        bool closed = false;  // takes nothing more (closePages)
    };

    Slot put(int pageIndex, Shelf& shelf, int w, int h);

    int pageSize_, padding_, firstPage_;
    std::vector<Page> pages_;
};

}  // namespace eng
