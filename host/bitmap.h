#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/graphics/sprite.h"

namespace host {

/// Red, green, blue and opacity.
using Pixel = glm::u8vec4;

/// A picture in memory, row by row from the top left.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    /// Copies the whole of `source` in, with its top left at that pixel. It must fit.
    void Paste(const Bitmap& source, int left, int top);
    /// Throws `HostError` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The sprite at that width in pixels. One that cannot be read is logged, and comes out as one clear pixel.
Bitmap Rasterize(const platform::Sprite& sprite, int width);

}  // namespace host
