#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/graphics/image.h"

// Between our pictures and SDL's.
namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Throws FormatError.
Image toImage(SDL_Surface& surface);

// The surface borrows the image's pixels, for reading.
SurfacePtr viewAsSurface(const Image& image);

}  // namespace engine
