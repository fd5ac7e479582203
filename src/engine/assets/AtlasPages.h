// The pixel pages of an atlas.
//
// A baked page is a PNG file stored at a fraction of its layout size (the package ships
// pages at half the design size, which is what a 540 x 960 window shows). It is decoded
// only when someone asks for its pixels (the renderer, on the first draw of a sprite on
// it), so a run that never draws costs nothing for it; the renderer frees the decoded
// copy again once it holds a texture (release()). Beside the stored pixels a page can
// hold a full-size copy (setSharp), drawn or read by the atlas for large outputs. A file
// that cannot be read is handed to the redraw function, which draws the page's sprites
// again. Run-time pages live in memory at full size and are never released.
//
//   AtlasPages pages;
//   pages.addFile("cache/page_0.png", 2042, 2042, 0.5f);   // 1021 x 1021 on disk
//   const Bitmap& px = pages.pixels(0);   // decodes now
//   pages.release(0);                     // frees it; a later pixels() decodes again
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"

namespace eng {

class AtlasPages {
public:
    // Draws page i again at its full layout size when its file cannot be read; an empty
    // bitmap when it cannot.
    using Redraw = std::function<Bitmap(int page)>;

    // The stored side of a page side at `scale` (rounded up, at least 1).
    static int storedSide(int side, float scale);

    int count() const { return static_cast<int>(pages_.size()); }

    // A baked page laid out as w x h pixels, stored at `scale` in `file`. Nothing is
    // read yet.
    void addFile(std::string file, int w, int h, float scale = 1);
    // A page held in memory (run-time additions); starts empty.
    void addMemory();
    void setRedraw(Redraw redraw) { redraw_ = std::move(redraw); }

    // The page's layout size, known without decoding it. 0 for no such page.
    int width(int i) const;
    int height(int i) const;
    // The scale its pixels are stored at (1 for run-time pages, 0 for no such page).
    float scale(int i) const;
    const std::string& file(int i) const;

    // The stored pixels, decoded now when needed. A file that cannot be read, or reads
    // at another size than expected, is logged once and drawn again (Redraw) at the
    // stored size; a magenta page of that size when that fails too. Empty for a page
    // that does not exist.
    const Bitmap& pixels(int i) const;
    // The full-size copy of a baked page, nullptr when none is held.
    const Bitmap* sharp(int i) const;
    void setSharp(int i, Bitmap full) const;
    // True once the stored file has been found unreadable.
    bool failed(int i) const { return valid(i) && pages_[i].failed; }
    // Frees the decoded copies of a baked page; run-time pages keep theirs.
    void release(int i) const;
    // True when some of the page's pixels are in memory now.
    bool resident(int i) const;

    // Run-time pages only: the pixels to draw into (nullptr for a baked page).
    Bitmap* editable(int i);

    uint64_t version(int i) const { return valid(i) ? pages_[i].version : 0; }
    void touch(int i) {
        if (valid(i)) ++pages_[i].version;
    }

private:
    struct Page {
        std::string file;  // empty: a run-time page
        int w = 0, h = 0;
        float scale = 1;
        mutable Bitmap stored, full;
        mutable bool failed = false;  // logged once; drawn again or a magenta stand-in
        uint64_t version = 1;
    };
    bool valid(int i) const { return i >= 0 && i < count(); }

    std::vector<Page> pages_;
    Redraw redraw_;
};

}  // namespace eng
