// Bitmap's PNG files, through libpng.
//
// Writing picks the smallest lossless layout the pixels allow: an 8-bit palette (with
// per-entry alpha) when there are at most 256 distinct colours, RGB when every pixel is
// opaque (the full-screen backgrounds), else RGBA; always at zlib's best compression.
// Atlas pages are written once at build time and read on every start, so the extra
// seconds at the bake buy a smaller package and fewer bytes to inflate.
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/assets/Bitmap.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

void report(std::string message, std::string* error) {
    if (error)
        *error = std::move(message);
    else
        Log::warning(message);
}

uint32_t packed(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The palette of the picture, or an empty one when it has more than 256 colours.
std::vector<uint32_t> paletteOf(const Bitmap& b, std::vector<uint8_t>& indices) {
    std::unordered_map<uint32_t, uint8_t> slot;
    std::vector<uint32_t> palette;
    size_t n = static_cast<size_t>(b.width) * b.height;
    indices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = packed(b.rgba.data() + i * 4);
        auto it = slot.find(c);
        if (it == slot.end()) {
            if (palette.size() == 256) return {};
            it = slot.emplace(c, static_cast<uint8_t>(palette.size())).first;
            palette.push_back(c);
        }
        indices[i] = it->second;
    }
    return palette;
}

bool opaque(const Bitmap& b) {
    for (size_t i = 3; i < b.rgba.size(); i += 4)
        if (b.rgba[i] != 255) return false;
    return true;
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// What libpng is handed: rows in the chosen layout, and the palette when there is one.
struct PngLayout {
    const uint8_t* rows;
    size_t stride;
    int width, height, colourType;
    const png_color* colours;
    const png_byte* alphas;
    int paletteSize;
};

// The libpng calls, apart: its errors jump back to the setjmp here, so nothing in this
// function has a destructor to skip.
bool writeRows(FILE* file, const PngLayout& l) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, l.width, l.height, 8, l.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (l.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, l.colours, l.paletteSize);
        png_set_tRNS(png, info, l.alphas, l.paletteSize, nullptr);
        // Row filters rarely help indexed pixels.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    } else {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    }
    png_write_info(png, info);
    for (int y = 0; y < l.height; ++y) png_write_row(png, l.rows + static_cast<size_t>(y) * l.stride);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Bitmap::savePng(const std::string& path, std::string* error) const {
    if (empty()) {
        report("cannot write PNG " + path + ": the bitmap is empty", error);
        return false;
    }
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette = paletteOf(*this, indices);
    const bool rgb = palette.empty() && opaque(*this);
    // The rows to hand to libpng: palette indices, RGB or the RGBA bytes as they are.
    std::vector<uint8_t> packedRgb;
    const uint8_t* rows = rgba.data();
    size_t stride = static_cast<size_t>(width) * 4;
    if (!palette.empty()) {
        rows = indices.data();
        stride = static_cast<size_t>(width);
    } else if (rgb) {
        packedRgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            std::memcpy(packedRgb.data() + i * 3, rgba.data() + i * 4, 3);
        rows = packedRgb.data();
        stride = static_cast<size_t>(width) * 3;
    }

    std::vector<png_color> colours(palette.size());
    std::vector<png_byte> alphas(palette.size());
    for (size_t i = 0; i < palette.size(); ++i) {
        colours[i] = {static_cast<png_byte>(palette[i]), static_cast<png_byte>(palette[i] >> 8),
                      static_cast<png_byte>(palette[i] >> 16)};
        alphas[i] = static_cast<png_byte>(palette[i] >> 24);
    }

    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        report("cannot write PNG " + path + ": " + std::strerror(errno), error);
        return false;
    }
    PngLayout layout{rows, stride, width, height,
                     !palette.empty() ? PNG_COLOR_TYPE_PALETTE : rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                     colours.data(), alphas.data(), static_cast<int>(palette.size())};
    if (!writeRows(file.get(), layout)) {
        report("cannot write PNG " + path + ": libpng failed", error);
        return false;
    }
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
        report("cannot write PNG " + path + ": " + std::strerror(errno), error);
        return false;
    }
    return true;
}

// Read straight into RGBA: the stored (straight) colour comes out as it is, without the
// premultiply and back that reading through a cairo surface costs, which made decoding an
// atlas page a visible part of the first frame.
std::optional<Bitmap> Bitmap::loadPng(const std::string& path, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        report("cannot read PNG " + path + ": " + image.message, error);
        png_image_free(&image);
        return std::nullopt;
    }
    constexpr png_uint_32 kMaxSide = 1u << 14;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        report("cannot read PNG " + path + ": unsupported size " + std::to_string(image.width) + " x " +
                   std::to_string(image.height),
               error);
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        report("cannot read PNG " + path + ": " + image.message, error);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace eng
