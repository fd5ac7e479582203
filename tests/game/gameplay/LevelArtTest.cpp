// The pictures of a level template (fills, outlines, line art, old tattoo, decor, paint
// canvases) are drawn when first read, and what is then drawn has the size the template
// laid out beforehand and shows the art.
#include <gtest/gtest.h>

#include <set>

#include "content/levels/LevelTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DynamicTexture.h"
#include "engine/ui/Image.h"

namespace {

TEST(LevelArtTest, PicturesAreDrawnOnFirstReadAtTheSizeLaidOut) {
    eng::Engine engine;
    eng::SceneManager::registerScene("levelArt", [](eng::Scene&) {});
    engine.scenes().loadSceneNow("levelArt");
    // A plain level, one with an old tattoo to remove, a flag and a small one.
    for (const char* path : {"Zavrel_Levels/0", "Zavrel_Levels/4", "Zavrel_Flag_Levels/0", "Zavrel_Small_Levels/0"}) {
        SCOPED_TRACE(path);
        auto level = content::loadLevelForResource(TS_ASSET_DIR "/levels", path);
        ASSERT_TRUE(level);
        eng::GameObject& root = engine.scenes().activeScene()->create(path, eng::TransformKind::Rect);
        content::buildLevelTemplate(root, *level);
        std::vector<eng::Image*> images;
        root.getAllInChildren<eng::Image>(images, true);
        int pictures = 0;
        std::set<eng::DynamicTexture*> seen;  // a paint canvas shows as two images
        for (eng::Image* img : images) {
            eng::DynamicTexture* tex = img->texture();
            if (!tex || !seen.insert(tex).second) continue;
            ++pictures;
            SCOPED_TRACE(img->gameObject().name());
            EXPECT_TRUE(tex->deferred()) << "drawn before anything read it";
            int w = tex->width(), h = tex->height();
            const eng::Bitmap& bmp = tex->bitmap();
            EXPECT_FALSE(tex->deferred());
            EXPECT_EQ(bmp.width, w);
            EXPECT_EQ(bmp.height, h);
            // Paint canvases start empty; every other picture shows some art.
            bool canvas = img->gameObject().name() == "maskImage" || img->gameObject().name() == "actualPNG";
            size_t opaque = 0;
            for (size_t i = 3; i < bmp.rgba.size(); i += 4) opaque += bmp.rgba[i] > 0;
            if (canvas) EXPECT_EQ(opaque, 0u);
            else EXPECT_GT(opaque, 0u);
        }
        EXPECT_GT(pictures, 0);
    }
}

}  // namespace
