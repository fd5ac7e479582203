// The cut scene's colour page: emoji shadows that a dragged paint pen colours in.
#pragma once

namespace eng {
class GameObject;
}

namespace content {

// Builds the page under `parent` (shown) and returns it.
eng::GameObject& buildCutSceneColourPage(eng::GameObject& parent);

}  // namespace content
