// The settings panel, shared by the hub, the drawing scene and the emoji screens: a gear
// button that opens it, the panel with its three toggles and its links.
#pragma once

namespace eng {
class GameObject;
}

namespace game {
class SettingsUI;
}

namespace content {

// Builds the panel under `canvasRoot` (a root canvas) and a gear button at the top left
// (when `withButton`). Returns the panel's controller.
game::SettingsUI& buildSettingsPanel(eng::GameObject& canvasRoot, bool withButton = true);

}  // namespace content
