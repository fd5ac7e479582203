// The ring a Text's outline effect draws around its letters: the letter shape, all in the
// outline colour, laid with "over" blending at every offset of a disc of radius w.
//
//   Bitmap ring = textOutline(shape, 3);   // shape.width + 6 x shape.height + 6
//
// Stamping the whole shape once per offset costs (2w + 1)^2 passes over the picture. Here
// each pixel runs through its own offsets instead, in the same order and with the same
// arithmetic as Bitmap::blend, and stops once it is opaque (nothing changes it after
// that), which gives the same bytes for a fraction of the work. A shape of more than one
// colour is stamped pass by pass as before.
#pragma once

#include "engine/assets/Bitmap.h"

namespace eng {

Bitmap textOutline(const Bitmap& shape, int w);

}  // namespace eng
