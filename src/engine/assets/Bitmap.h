// A CPU-side picture: straight (not premultiplied) RGBA, 4 bytes per pixel,
// row-major, top row first. The byte order matches SDL_PIXELFORMAT_RGBA32, so
// the renderer can upload `rgba` as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    // A width x height picture filled with one colour (transparent by default).
    Bitmap(int w, int h, Color fill = Color::clear());

    // Also true when the byte buffer is shorter than the size says, so a badly
    // built bitmap is never read past its end.
    bool empty() const {
        return width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4;
    }

    // Reads outside the picture give a transparent black pixel.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel p);
    void fill(Color c);

    // Copies src over this picture with its top-left corner at (x, y), replacing
    // the pixels underneath (atlas packing). Parts outside are clipped.
    void blit(const Bitmap& src, int x, int y);
    // Draws src at (x, y) with "over" alpha blending (composing text lines).
    void blend(const Bitmap& src, int x, int y);
    // The w x h rectangle at (x, y), clipped to this picture.
    Bitmap crop(int x, int y, int w, int h) const;
    // A smoothly resampled copy (area average on premultiplied colour, so
    // transparent edges do not turn dark). Sizes below 1 give an empty bitmap.
    Bitmap scaled(int w, int h) const;

    // PNG files through cairo. savePng returns false when the file cannot be
    // written, loadPng nullopt when it cannot be read. The reason goes to
    // `error` when one is passed (worker threads), otherwise to the log.
    bool savePng(const std::string& path, std::string* error = nullptr) const;
    static std::optional<Bitmap> loadPng(const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
