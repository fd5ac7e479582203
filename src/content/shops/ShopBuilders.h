// Builders of the shop, gallery, decor and level screens. HubShops.cpp puts the first three
// into the studio hub; the level selection is a scene of its own.
#pragma once

#include <string>

namespace eng {
class Camera;
class GameObject;
class Image;
class Scene;
}  // namespace eng

namespace game {
class catalogController;
class decorStoreController;
}  // namespace game

namespace content::shops {

// The "ShopPanel" template: fills `root` (stretched over the hub) with the tool shop.
void buildShopPanel(eng::GameObject& root);

// The gallery panel under `parent`, inactive, with one entry per main level.
game::catalogController& buildCatalogPanel(eng::GameObject& parent, const std::string& levelsDir);

// The studio room's style layers under `room` and the decor store panel under `hubCanvas`.
game::decorStoreController& buildDecorStore(eng::GameObject& hubCanvas, eng::GameObject& room, eng::Camera* camera,
                                            eng::Image* fadeScreen);

// The "LevelSelection" scene.
void buildLevelSelectionScene(eng::Scene& scene);

}  // namespace content::shops
