// Small helpers that scene builders use to lay out UI: canvases, pictures, labels and
// buttons, positioned by anchor and offset in design units (y up).
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class Scene;
class Image;
class Button;
class Canvas;
}

namespace content::ui {

// Anchor points of the parent rect.
inline constexpr eng::Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBottomLeft{0, 0}, kBottomRight{1, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// How far buttons and labels stand in from the play area's edges, so nothing a player
// reads or presses touches the screen's border or hides under a rounded corner.
inline constexpr float kEdgeMargin = 24;

// A root overlay canvas covering the play area.
eng::GameObject& canvas(eng::Scene& scene, std::string name, int sortingOrder);
eng::GameObject& canvasUnder(eng::GameObject& parent, std::string name, int sortingOrder);
// A plain rect child anchored at `anchor` (pivot too), `pos` from that anchor.
eng::GameObject& rect(eng::GameObject& parent, std::string name, eng::Vec2 pos, eng::Vec2 size,
                      eng::Vec2 anchor = kCenter);
// A rect that fills its parent.
eng::GameObject& fill(eng::GameObject& parent, std::string name);
eng::Image& image(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                  eng::Vec2 size, eng::Vec2 anchor = kCenter);
// A nine-slice picture.
eng::Image& sliced(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                   eng::Vec2 size, eng::Vec2 anchor = kCenter);
// A full-rect colour block (for dim layers and fades).
eng::Image& block(eng::GameObject& parent, std::string name, eng::Color color);
eng::Text& text(eng::GameObject& parent, std::string name, const std::string& str, int px, eng::Vec2 pos,
                eng::Vec2 size, eng::Color color, bool bold = true,
                eng::Text::Align align = eng::Text::Align::MiddleCenter, eng::Vec2 anchor = kCenter);
// A button on a sprite (sliced when the sprite has borders) with an optional label.
eng::Button& button(eng::GameObject& parent, std::string name, const std::string& sprite, eng::Vec2 pos,
                    eng::Vec2 size, std::function<void()> onClick, const std::string& label = {},
                    eng::Vec2 anchor = kCenter);
// A round button with a white icon.
eng::Button& iconButton(eng::GameObject& parent, std::string name, const std::string& roundSprite,
                        const std::string& icon, eng::Vec2 pos, float size, std::function<void()> onClick,
                        eng::Vec2 anchor = kCenter);

}  // namespace content::ui
