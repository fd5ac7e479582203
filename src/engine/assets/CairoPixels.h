// Conversion between Bitmap (straight RGBA bytes) and cairo image surfaces
// (premultiplied ARGB32 in native-endian 32-bit words). Used inside the assets
// module only; callers never see cairo types.
#pragma once

#include <cairo.h>

#include "engine/assets/Bitmap.h"

namespace eng {

class CairoPixels {
public:
    // Reads any image surface; formats other than ARGB32/RGB24 are first
    // painted onto an ARGB32 surface. A surface in an error state gives an
    // empty bitmap.
    static Bitmap toBitmap(cairo_surface_t* surface);
    // A new ARGB32 surface holding the bitmap; the caller destroys it.
    static cairo_surface_t* toSurface(const Bitmap& bitmap);
};

}  // namespace eng
