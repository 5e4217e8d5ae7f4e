/*
 * Converts pictures between `Bitmap`, SDL surfaces, SVG sprites and PNG files. A sprite is drawn
 * into an SDL surface and then copied into a `Bitmap`, while saving goes the other way, through a
 * surface that borrows the bitmap's memory.
 */
#include "host/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "host/host_error.h"
#include "host/sdl.h"
#include "platform/log.h"

namespace host {

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(&source.pixels[y * source.width], source.width, &At(left, top + y));
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0) {
        throw HostError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Bitmap Rasterize(const platform::Sprite& sprite, int width) {
    const SdlOwner<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size())));
    // Height 0 keeps the drawing's proportions. A null `source` skips the loading and ends in the
    // same log line below.
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, 0) : nullptr);
    if (surface) return ToBitmap(*surface);
    platform::LogError(fmt::format("Cannot draw the sprite {}: {}", sprite.name, SDL_GetError()));
    return {1, 1};
}

// The surface does not own its pixels, so the bitmap must outlive it, and writing through it would
// change a bitmap that is const here.
Surface ViewAsSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 8 * sizeof(Pixel), bitmap.width * sizeof(Pixel),
                                                      SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // The surface's rows may end in padding, which its `pitch` accounts for; the bitmap's rows
    // have none.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * sizeof(Pixel));
    return bitmap;
}

}  // namespace host
