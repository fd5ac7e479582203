// Pieces shared by the shop, gallery, decor and level screens: art names with a fallback
// while a sprite is not drawn yet, quiet buttons (whose handler plays the click itself),
// price tags with the cash icon and padlock overlays.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace content::shops {

// `name` when the atlas has that sprite (without one: when assets/<name>.svg exists), else
// `fallback`.
std::string art(const std::string& name, const std::string& fallback);

// A button on a sliced sprite with an optional label; unlike ui::button it adds no click
// sound of its own.
eng::Button& quietButton(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                         eng::Vec2 size, std::function<void()> onClick, const std::string& label = {},
                         eng::Vec2 anchor = {0.5f, 0.5f});

// A pill with the cash icon on the left and the amount on the right; returns the amount text.
eng::Text& priceTag(eng::GameObject& parent, std::string name, eng::Vec2 pos, float width, int amount);

// A dark veil with a padlock in the middle over the whole parent rect; with a sliced
// sprite the veil follows its rounded shape.
eng::GameObject& padlock(eng::GameObject& parent, std::string name, float iconSize, const std::string& shape = {});

// A ribbon title with a white outlined label.
void ribbonTitle(eng::GameObject& parent, const std::string& title, eng::Vec2 pos, float width = 700);
// The title ribbon of a full-screen studio panel, in the gap between the settings button
// (top left) and the wallet (top right), which stay over every panel.
void panelTitle(eng::GameObject& parent, const std::string& title);

}  // namespace content::shops
