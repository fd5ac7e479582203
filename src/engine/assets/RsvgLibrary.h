// librsvg, loaded the first time an SVG is drawn rather than when the program starts.
// The game draws SVGs only for art that is new or changed since the bake, so most starts
// never need it, and librsvg brings in a dozen libraries (text shaping, ICU, GIO) whose
// loading was a good part of start-up. Builds without dynamic loading link it directly.
//
//   const RsvgLibrary* rsvg = RsvgLibrary::get();   // nullptr (logged once) if unavailable
//   RsvgHandle* h = rsvg->newFromData(data, size, &error);
#pragma once

#include <librsvg/rsvg.h>

namespace eng {

struct RsvgLibrary {
    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_set_dpi) setDpi = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;

    // The loaded library; nullptr when it cannot be loaded (the reason is in why()).
    // Thread-safe: the atlas bake draws from several threads.
    static const RsvgLibrary* get();
    static const char* why();
};

}  // namespace eng
