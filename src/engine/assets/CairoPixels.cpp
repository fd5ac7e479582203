/*
 * Translates pixels both ways between Bitmap's separate bytes and cairo's 32-bit words. The words
 * are native-endian, so channels are taken by shifting and not by byte position, and memcpy moves
 * them without alignment concerns. toBitmap() divides the alpha out and toSurface() multiplies it
 * in; at low alpha that rounding loses colour detail, so a round trip need not return the same
 * bytes.
 */
#include "engine/assets/CairoPixels.h"

#include <cstring>

namespace eng {

namespace {

// Undo premultiplication with rounding; a fully transparent pixel stays black.
inline uint8_t unpremultiply(uint32_t c, uint32_t a) {
    // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. a must not be 0,
    // and c must not exceed a or the result does not fit a byte.
    return static_cast<uint8_t>((c * 255 + a / 2) / a);
}

// For c = 255 and a = 128, t is 32768 and the result (32768 + 128) >> 8 = 128.
inline uint32_t premultiply(uint32_t c, uint32_t a) {
    uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;  // exact c * a / 255, rounded
}

}  // namespace

Bitmap CairoPixels::toBitmap(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return {};
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        int w = cairo_image_surface_get_width(surface);
        int h = cairo_image_surface_get_height(surface);
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // argb has a directly readable format, so the call recurses only once. If creating it
        // failed, cairo ignores the drawing above and this returns an empty bitmap.
        Bitmap out = toBitmap(argb);
        cairo_surface_destroy(argb);
        return out;
    }

    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(surface);
    Bitmap out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    if (!data || out.empty()) return {};
    // RGB24 leaves the top byte undefined, so alpha is set to 255 and not read.
    bool opaque = format == CAIRO_FORMAT_RGB24;

    for (int y = 0; y < out.height; ++y) {
        // Cairo rows may be padded to stride bytes; Bitmap rows are packed.
        const unsigned char* row = data + static_cast<size_t>(y) * stride;
        uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x, dst += 4) {
            uint32_t v;
            std::memcpy(&v, row + x * 4, 4);
            uint32_t a = opaque ? 255 : v >> 24;
            uint32_t r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
            // Handled apart because unpremultiply() would divide by zero.
            if (a == 0) {
                dst[0] = dst[1] = dst[2] = dst[3] = 0;
            } else if (a == 255) {
                dst[0] = static_cast<uint8_t>(r);
                dst[1] = static_cast<uint8_t>(g);
                dst[2] = static_cast<uint8_t>(b);
                dst[3] = 255;
            } else {
                dst[0] = unpremultiply(r, a);
                dst[1] = unpremultiply(g, a);
                dst[2] = unpremultiply(b, a);
                dst[3] = static_cast<uint8_t>(a);
            }
        }
    }
    return out;
}

cairo_surface_t* CairoPixels::toSurface(const Bitmap& bitmap) {
    int w = bitmap.empty() ? 0 : bitmap.width;
    int h = bitmap.empty() ? 0 : bitmap.height;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // The caller gets a surface to destroy even for an empty bitmap (0 x 0) or after a failure, so
    // it has to check the status itself.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || w == 0) return surface;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = bitmap.rgba.data() + static_cast<size_t>(y) * w * 4;
        unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x, src += 4) {
            uint32_t a = src[3];
            uint32_t v = a << 24 | premultiply(src[0], a) << 16 | premultiply(src[1], a) << 8 |
                         premultiply(src[2], a);
            std::memcpy(row + x * 4, &v, 4);
        }
    }
    // Tells cairo the pixels were changed directly, so it does not rely on anything it cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace eng
