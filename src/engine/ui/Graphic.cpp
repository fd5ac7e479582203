/*
 * Looks the canvas up on each call, so reparenting needs no update.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Canvas* Graphic::canvas() const { return Canvas::of(gameObject()); }

}  // namespace eng
