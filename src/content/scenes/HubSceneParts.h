// The pieces the studio hub's builder ("3D characters") is made of, in the order a player
// meets them: the room with its camera and door, the hub UI (day label, side menu, play
// buttons, request bubble), and the flags and special tattoo panels.
#pragma once

namespace eng {
class Camera;
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class mainMenu_zavrel;
}

namespace content::hub {

// Design pixels the hub's buttons keep from the screen's left and right edges.
inline constexpr float kSideMargin = 30;
// Side buttons are this wide: less than the 170 they slide out by, so hidden ones are gone.
inline constexpr float kSideButton = 140;
// The settings button and the wallet across the top of the screen.
inline constexpr float kTopBar = 200;

struct HubScene {
    eng::Scene& scene;
    game::mainMenu_zavrel& menu;
    eng::GameObject& controller;  // the object mainMenu_zavrel sits on
    eng::GameObject* canvas = nullptr;    // the overlay UI canvas
    eng::GameObject* ui = nullptr;        // the part of it that fades in with each customer
    eng::GameObject* sideMenu = nullptr;  // the side buttons' group
    eng::GameObject* roomParent = nullptr;  // where the wall, floor and table styles go
    eng::Camera* camera = nullptr;
};

// Camera, room canvas with the door, the parent of the customers.
void buildStudioRoom(HubScene& hub);
// The overlay canvas and everything on it except the side menu's shop buttons.
void buildHubUi(HubScene& hub);
// Sounds and particles of the hub.
void buildHubEffects(HubScene& hub);
// The flags button and panel, and the special tattoo panel.
void buildFlagsPanel(HubScene& hub);
void buildSpecialPanel(HubScene& hub);

}  // namespace content::hub
