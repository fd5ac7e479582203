// A short message over everything, such as "Photo saved": a dark strip with white text
// near the top of the play area, shown at once and faded out after `seconds` (on
// unscaled time, so it also goes while the game is paused). One at a time: a new message
// replaces the one showing. It belongs to the active scene and goes with it.
//
//   eng::Toast::show("Photo saved in Pictures/Tattoo Studio");
#pragma once

#include <string>

namespace eng {

class GameObject;

class Toast {
public:
    static constexpr const char* kObjectName = "toastMessage";
    // The toast's object, or null when there is no active scene.
    static GameObject* show(const std::string& text, float seconds = 2.5f);
};

}  // namespace eng
