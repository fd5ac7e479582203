/*
 * Fills a table of librsvg and GLib function pointers, either by looking them up in a library
 * opened at run time or by taking their linked addresses. The first get() runs load() once, and
 * later calls reuse its result, failure included. why() has text only after a failed load.
 */
#include "engine/assets/RsvgLibrary.h"

#include <string>

#if defined(TS_RSVG_DLOPEN)
#include <dlfcn.h>
#endif

namespace eng {

namespace {

std::string& reason() {
    static std::string r;
    return r;
}

RsvgLibrary load() {
    RsvgLibrary lib;
#if defined(TS_RSVG_DLOPEN)
    // The handle is never closed, so the pointers taken from it stay valid until the process ends.
    void* handle = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = dlerror();
        reason() = std::string("cannot load librsvg: ") + (e ? e : "unknown error");
        return {};
    }
    // dlsym on the handle also finds the GLib functions of librsvg's own dependencies.
    bool ok = true;
    auto bind = [&](auto& fn, const char* name) {
        // The cast target is the member's own pointer type, taken from the header's declaration.
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
        if (!fn) {
            ok = false;
            reason() = std::string("librsvg has no ") + name;
        }
    };
    bind(lib.newFromData, "rsvg_handle_new_from_data");
    bind(lib.setDpi, "rsvg_handle_set_dpi");
    bind(lib.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    bind(lib.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    bind(lib.renderDocument, "rsvg_handle_render_document");
    bind(lib.unref, "g_object_unref");
    bind(lib.errorFree, "g_error_free");
    // One missing function discards the whole table, so callers never see a partly filled one.
    if (!ok) return {};
#else
    lib.newFromData = &rsvg_handle_new_from_data;
    lib.setDpi = &rsvg_handle_set_dpi;
    lib.intrinsicSizeInPixels = &rsvg_handle_get_intrinsic_size_in_pixels;
    lib.intrinsicDimensions = &rsvg_handle_get_intrinsic_dimensions;
    lib.renderDocument = &rsvg_handle_render_document;
    lib.unref = &g_object_unref;
    lib.errorFree = &g_error_free;
#endif
    return lib;
}

}  // namespace

const RsvgLibrary* RsvgLibrary::get() {
    static const RsvgLibrary lib = load();  // initialised once, safely across threads
    // Testing one pointer is enough, because load() returns all of them or none.
    return lib.newFromData ? &lib : nullptr;
}

const char* RsvgLibrary::why() { return reason().c_str(); }

}  // namespace eng
