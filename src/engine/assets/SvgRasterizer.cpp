/*
 * Parses SVG text with librsvg, draws it onto a cairo image surface and converts that surface to a
 * Bitmap. The file variant reads the whole file and passes its text to the same path. Refusals
 * leave through one helper that hands the reason to the caller or logs it. The librsvg handle and
 * the cairo objects are released by hand, so an early return has to free whatever exists at that
 * point.
 */
#include "engine/assets/SvgRasterizer.h"

#include <cairo.h>
#include <type_traits>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/CairoPixels.h"
#include "engine/assets/RsvgLibrary.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Trailing whitespace is trimmed so a library message ending in a newline still fits on one line.
// Returning nullopt lets callers refuse with a single return statement.
std::optional<Bitmap> fail(std::string message, std::string* error) {
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
    if (error)
        *error = std::move(message);
    else
        Log::warning(message);
    return std::nullopt;
}

// The document size in CSS pixels: explicit width/height when absolute,
// otherwise the viewBox.
bool documentSize(const RsvgLibrary& rsvg, RsvgHandle* handle, double& w, double& h) {
    if (rsvg.intrinsicSizeInPixels(handle, &w, &h) && w > 0 && h > 0) return true;
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle viewBox;
    // Only the viewBox is used from this query; the width and height it also fills in were already
    // rejected above.
    rsvg.intrinsicDimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        w = viewBox.width;
        h = viewBox.height;
        return true;
    }
    return false;
}

}  // namespace

std::optional<Bitmap> SvgRasterizer::rasterize(const std::string& svgText, float scale,
                                               std::string* error) {
    if (svgText.empty()) return fail("SVG: empty document", error);
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(scale > 0) || !std::isfinite(scale)) return fail("SVG: scale must be positive", error);

    const RsvgLibrary* lib = RsvgLibrary::get();
    if (!lib) return fail(std::string("SVG: ") + RsvgLibrary::why(), error);
    const RsvgLibrary& rsvg = *lib;

    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg.newFromData(
        reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &gerror);
    if (!handle) {
        std::string why = gerror ? gerror->message : "unknown error";
        if (gerror) rsvg.errorFree(gerror);
        return fail("SVG: cannot parse: " + why, error);
    }

    // CSS pixels: 96 per inch, so "1in" art is 96 px wide at scale 1.
    rsvg.setDpi(handle, 96);
    double w = 0, h = 0;
    if (!documentSize(rsvg, handle, w, h)) {
        rsvg.unref(handle);
        return fail("SVG: document has no width/height or viewBox", error);
    }
    // The small subtraction stops rounding noise from adding a pixel: 100 px at scale 0.1f gives
    // about 10.00000015, which a bare ceil would turn into 11 instead of 10.
    double pw = std::ceil(w * scale - 1e-6), ph = std::ceil(h * scale - 1e-6);
    // Tested while still double, so a huge size is refused before the casts to int below.
    if (pw < 1 || ph < 1 || pw > kMaxSide || ph > kMaxSide) {
        rsvg.unref(handle);
        std::ostringstream s;
        s << "SVG: unusable size " << pw << "x" << ph << " (limit " << kMaxSide << ")";
        return fail(s.str(), error);
    }

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pw), static_cast<int>(ph));
    cairo_t* cr = cairo_create(surface);
    // The viewport is the scaled document box; librsvg maps the viewBox into it.
    RsvgRectangle viewport{0, 0, w * scale, h * scale};
    // gerror is still null here because a failed parse has already returned, so it can be reused.
    gboolean ok = rsvg.renderDocument(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    rsvg.unref(handle);

    std::optional<Bitmap> out;
    if (ok) {
        // The conversion reads the surface, so it has to come before the destroy below.
        out = CairoPixels::toBitmap(surface);
    } else {
        std::string why = gerror ? gerror->message : "unknown error";
        if (gerror) rsvg.errorFree(gerror);
        cairo_surface_destroy(surface);
        return fail("SVG: cannot render: " + why, error);
    }
    cairo_surface_destroy(surface);
    if (out->empty()) return fail("SVG: rendering produced no pixels", error);
    return out;
}

std::optional<Bitmap> SvgRasterizer::rasterizeFile(const std::string& path, float scale,
                                                   std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("SVG: cannot open " + path, error);
    std::ostringstream text;
    text << in.rdbuf();
    // Passing a local string keeps the inner call from logging, so the reason is reported once,
    // with the path added.
    std::string why;
    auto out = rasterize(text.str(), scale, &why);
    if (!out) return fail(why + " (" + path + ")", error);
    return out;
}

}  // namespace eng
