#include "engine/assets/AtlasPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using eng::AtlasPacker;

namespace {

struct Placed {
    int page, x, y, w, h;
};

// Two rectangles on the same page must be at least `pad` apart on one axis.
bool tooClose(const Placed& a, const Placed& b, int pad) {
    if (a.page != b.page) return false;
    bool apartX = a.x + a.w + pad <= b.x || b.x + b.w + pad <= a.x;
    bool apartY = a.y + a.h + pad <= b.y || b.y + b.h + pad <= a.y;
    return !apartX && !apartY;
}

}  // namespace

TEST(AtlasPacker, RandomRectanglesStayOnTheirPageAndApart) {
    for (bool sorted : {true, false}) {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> side(1, 300);
        std::vector<std::pair<int, int>> sizes;
        for (int i = 0; i < 400; ++i) sizes.push_back({side(rng), side(rng)});
        if (sorted)
            std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) { return a.second > b.second; });

        AtlasPacker packer(1024, 2, 5);
        std::vector<Placed> placed;
        for (auto [w, h] : sizes) {
            AtlasPacker::Slot s = packer.place(w, h);
            placed.push_back({s.page, s.x, s.y, w, h});
        }
        long area = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            area += static_cast<long>(p.w) * p.h;
            ASSERT_GE(p.page, 5);
            ASSERT_LT(p.page, 5 + packer.pageCount());
            ASSERT_GE(p.x, 0);
            ASSERT_GE(p.y, 0);
            ASSERT_LE(p.x + p.w, 1024);
            ASSERT_LE(p.y + p.h, 1024);
            ASSERT_LE(p.x + p.w, packer.usedWidth(p.page));
            ASSERT_LE(p.y + p.h, packer.usedHeight(p.page));
            for (size_t j = 0; j < i; ++j) ASSERT_FALSE(tooClose(p, placed[j], 2)) << i << " vs " << j;
        }
        // Not a tight bound, just a guard against a packer that wastes most of a page.
        EXPECT_LE(packer.pageCount(), area / (1024 * 1024) * 2 + 2) << "sorted=" << sorted;
    }
}

TEST(AtlasPacker, OversizedRectangleGetsItsOwnPage) {
    AtlasPacker packer(256, 2);
    AtlasPacker::Slot small = packer.place(10, 10);
    AtlasPacker::Slot big = packer.place(300, 40);
    AtlasPacker::Slot tall = packer.place(20, 256);  // exactly a page tall still fits a page
    AtlasPacker::Slot next = packer.place(10, 10);
    EXPECT_NE(big.page, small.page);
    EXPECT_EQ(big.x, 0);
    EXPECT_EQ(big.y, 0);
    EXPECT_EQ(packer.usedWidth(big.page), 300);
    EXPECT_EQ(packer.usedHeight(big.page), 40);
    EXPECT_NE(tall.page, big.page);
    // Later small pictures never land on the oversized one's page.
    EXPECT_NE(next.page, big.page);
    EXPECT_EQ(next.page, small.page);
}

TEST(AtlasPacker, ShortRectangleStartsANewShelfInsteadOfWastingATallOne) {
    AtlasPacker packer(512, 2);
    packer.place(100, 200);
    AtlasPacker::Slot s = packer.place(50, 20);
    EXPECT_EQ(s.y, 202);
    AtlasPacker::Slot t = packer.place(50, 20);
    EXPECT_EQ(t.y, 202);
    EXPECT_EQ(t.x, 52);
    AtlasPacker::Slot u = packer.place(50, 150);  // fits beside the first
    EXPECT_EQ(u.y, 0);
    EXPECT_EQ(u.x, 102);
}

TEST(AtlasPacker, ClosedPagesTakeNothingMore) {
    AtlasPacker packer(256, 2, 3);
    AtlasPacker::Slot first = packer.place(50, 50);
    packer.closePages();
    // Room is left beside the first rectangle, on its shelf and below it: none is used.
    AtlasPacker::Slot second = packer.place(10, 10);
    AtlasPacker::Slot third = packer.place(200, 100);
    EXPECT_EQ(first.page, 3);
    EXPECT_EQ(second.page, 4);
    EXPECT_EQ(third.page, 4);
    EXPECT_EQ(packer.usedWidth(3), 50);
    EXPECT_EQ(packer.usedHeight(3), 50);
}
