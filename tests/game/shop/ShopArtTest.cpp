// Which sprite a shop screen asks for: the one the atlas has, else its fallback. A browser
// gets the atlas baked and no SVG sources, so the atlas must decide wherever there is one.
#include <gtest/gtest.h>

#include <string>

#include "content/shops/ShopArt.h"
#include "engine/assets/AtlasCache.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/RenderSystem.h"

namespace {

TEST(ShopArtTest, TheAtlasDecidesWhenThereIsOne) {
    eng::AtlasCache atlas;
    // Baked art whose source is not in the assets folder, as in a browser.
    atlas.addBitmap("studio/baked_only", eng::Bitmap(4, 4, eng::Color(1, 0, 0, 1)));
    eng::RenderSystem render(nullptr, &atlas);

    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"studio/baked_only", "studio/baked_only"},  // in the atlas, no SVG
        {"studio/item_card", "ui/panel"},            // an SVG, but not in this atlas
        {"studio/icon_missing", "ui/panel"},         // neither
    };
    for (const Case& c : cases) EXPECT_EQ(content::shops::art(c.name, "ui/panel"), c.expected) << c.name;
}

TEST(ShopArtTest, WithoutAnAtlasTheSvgSourcesDecide) {
    eng::RenderSystem render(nullptr, nullptr);
    EXPECT_EQ(content::shops::art("studio/item_card", "ui/panel"), "studio/item_card");
    EXPECT_EQ(content::shops::art("studio/baked_only", "ui/panel"), "ui/panel");
}

}  // namespace
