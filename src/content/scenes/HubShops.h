// The studio hub's shops: the gallery of served tattoos, the tool shop and the decor store,
// with the studio room's wall, floor and table styles that the decor store changes.
//
// The hub's builder calls addHubShops() once, after it has built its canvas, then binds its
// menu buttons to the returned opener (addShopButton() and its twins build the three side
// buttons on our art):
//
//   content::HubShopsSetup setup(hubCanvas);
//   setup.panelParent = &parentOBJ;          // where the panels are attached, stretched
//   setup.roomParent = &studioRoom;          // where the wall / floor / table styles go
//   setup.camera = &hubCamera;               // its background follows the wall style
//   setup.hooks.showButtonsForMainMenu = [m] { if (m) m->showButtonsForMainMenu(0); };
//   ...                                       // the other hooks of game::HubHooks
//   content::HubShops shops = content::addHubShops(setup);
//   auto& shopBtn = content::addShopButton(sideMenu, shops, {-170, 330}, content::ui::kLeft);
//
// The saved decor is applied without animation when the decor store starts (and again by
// decorStoreController::getStoreInfo whenever the hub asks), so the hub need not call it.
// The tool shop panel is the template "ShopPanel"; it is created under panelParent the first
// time the shop opens and kept for the rest of the visit.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shop/HubHooks.h"

namespace eng {
class Button;
class Camera;
class GameObject;
class Image;
}  // namespace eng

namespace game {
class HubPanels;
class catalogController;
class decorStoreController;
}  // namespace game

namespace content {

struct HubShopsSetup {
    explicit HubShopsSetup(eng::GameObject& canvas) : hubCanvas(canvas) {}
    // The hub's UI canvas (an overlay canvas): the store panel and the fade go here.
    eng::GameObject& hubCanvas;
    // `parentOBJ`: the gallery and the tool shop are attached here, stretched to fill it.
    // Null: the hub canvas.
    eng::GameObject* panelParent = nullptr;
    // A rect (in a world canvas behind the customers, or any canvas) that the wall, floor
    // and table style layers are built into, stretched to fill it. Null: a world canvas of
    // the play area's size is made at the scene root, drawn behind everything else.
    eng::GameObject* roomParent = nullptr;
    // The hub camera; its background colour follows the wall style. May be null.
    eng::Camera* camera = nullptr;
    // The hub's full-screen fade image. Null: one of our own on top of the hub canvas.
    eng::Image* fadeScreen = nullptr;
    game::HubHooks hooks;
};

struct HubShops {
    // Opens the three panels (mainMenu_zavrel.openCatalogPanel / openShopPanel /
    // storeBtnFun), with the fades and the store and shop gates.
    eng::Ref<game::HubPanels> panels;
    eng::Ref<game::catalogController> catalog;
    eng::Ref<game::decorStoreController> decor;
    // The gallery panel (inactive until opened), for the hub's `catalogPanel` field.
    eng::Ref<eng::GameObject> catalogPanel;
};

HubShops addHubShops(HubShopsSetup& setup);

// The three side-menu buttons (tool shop, decor store, gallery) built on our art and bound
// to the opener. Each is a rect anchored at `anchor` and placed at `pos`, so the hub can
// slide it by anchored x as its menu does.
eng::Button& addShopButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor);
eng::Button& addStoreButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor);
eng::Button& addGalleryButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor);

// Registers the "ShopPanel" template with eng::Resources (done by addHubShops too; safe to
// call more than once).
void registerShopPanelTemplate();

}  // namespace content
