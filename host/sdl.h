#pragma once

#include <memory>

#include <SDL.h>

#include "host/bitmap.h"

namespace host {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns what one of SDL's functions made, and gives it back to `Free`.
template <class T, auto Free>
using SdlOwner = std::unique_ptr<T, SdlDeleter<Free>>;

using Surface = SdlOwner<SDL_Surface, SDL_FreeSurface>;

/// A surface that reads the bitmap's own pixels.
Surface ViewAsSurface(const Bitmap& bitmap);
Bitmap ToBitmap(const SDL_Surface& surface);

}  // namespace host
