// The pixel pages of an atlas.
//
// A baked page is a PNG file that is decoded only when someone asks for its
// pixels (the renderer, on the first draw of a sprite on it), so a run that
// never draws costs nothing for it; the renderer frees the decoded copy again
// once it holds a texture (release()). A page can also have a half-size file,
// decoded instead for outputs of at most half the design size. Run-time pages
// live in memory and are never released.
//
//   AtlasPages pages;
//   pages.addFile("cache/page_0.png", 2042, 2042);
//   const Bitmap& px = pages.pixels(0);   // decodes now
//   pages.release(0);                     // frees it; a later pixels() decodes again
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"

namespace eng {

class AtlasPages {
public:
    int count() const { return static_cast<int>(pages_.size()); }

    // A baked page of w x h pixels stored in `file` (and, when given, at half
    // size in `halfFile`). Nothing is read yet.
    void addFile(std::string file, int w, int h, std::string halfFile = {});
    // A page held in memory (run-time additions); starts empty.
    void addMemory();

    // The page's size as drawn, known without decoding it. 0 for no such page.
    int width(int i) const;
    int height(int i) const;
    bool hasHalf(int i) const { return valid(i) && !pages_[i].halfFile.empty(); }

    // The pixels, decoded now when needed. A file that cannot be read, or reads
    // at another size than expected, is logged once and shows as a magenta page
    // of the right size. Empty for a page that does not exist.
    const Bitmap& pixels(int i) const;
    // The half-size pixels when the page has them, else the full ones.
    const Bitmap& halfPixels(int i) const;
    // Frees the decoded copy of a baked page; run-time pages keep theirs.
    void release(int i) const;
    // True when the page's pixels are in memory now.
    bool resident(int i) const;

    // Run-time pages only: the pixels to draw into (nullptr for a baked page).
    Bitmap* editable(int i);

    uint64_t version(int i) const { return valid(i) ? pages_[i].version : 0; }
    void touch(int i) {
        if (valid(i)) ++pages_[i].version;
    }

private:
    struct Page {
        std::string file, halfFile;  // empty file: a run-time page
        int w = 0, h = 0;
        mutable Bitmap full, half;
        mutable bool failed = false;  // logged once; a magenta stand-in is used
        uint64_t version = 1;
    };
    bool valid(int i) const { return i >= 0 && i < count(); }
    const Bitmap& decode(const Page& p, const std::string& file, int w, int h, Bitmap& into) const;

    std::vector<Page> pages_;
};

}  // namespace eng
