/*
 * Moves pictures between PNG files, SDL surfaces and Image. Loading takes two steps: `read`
 * fetches the bytes and learns the size from the header, then `decode` makes pixels from those
 * bytes alone, which lets it run on another thread. In both directions the pixels pass through
 * RGBA32 surfaces, whose memory is taken directly as an array of Color.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>

#include "engine/files/parsing.h"
#include "engine/graphics/sdl_surface.h"

namespace engine {
namespace {

// The header is looked at first, so that a damaged one cannot ask for gigabytes.
int sideAt(std::string_view bytes, std::size_t at) {
    constexpr std::uint32_t LongestSide = 8192;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < at + 4) malformed("not a PNG picture");
    std::uint32_t side = 0;
    // The number is stored high byte first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. Without the cast
    // to unsigned, a byte from 128 up could be negative and fill the higher bits with ones.
    for (const char byte : bytes.substr(at, 4)) side = side << 8 | static_cast<std::uint8_t>(byte);
    if (side > LongestSide) malformed("the picture is larger than ", LongestSide, " pixels");
    return static_cast<int>(side);
}

}  // namespace

Image toImage(SDL_Surface& surface) {
    SurfacePtr converted;
    // Only this format can be read as Color below; any other is converted into a surface that
    // lives until the end of the function.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) malformed(SDL_GetError());
    }
    const SDL_Surface& source = converted ? *converted : surface;
    Image image{source.w, source.h, {}};
    image.pixels.reserve(static_cast<std::size_t>(source.w) * source.h);
    for (std::ptrdiff_t row = 0; row < source.h; ++row) {
        // Rows are `pitch` bytes apart, which may be more than the width needs, so they are copied
        // one at a time.
        const auto* first =
            reinterpret_cast<const Color*>(static_cast<const char*>(source.pixels) + row * source.pitch);
        image.pixels.insert(image.pixels.end(), first, first + source.w);
    }
    return image;
}

SurfacePtr viewAsSurface(const Image& image) {
    constexpr int PixelBytes = sizeof(Color);
    // SDL wants a pointer to mutable pixels even for reading. Freeing the surface leaves them
    // alone, but the image must outlive it.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                         image.height, 8 * PixelBytes, image.width * PixelBytes,
                                                         SDL_PIXELFORMAT_RGBA32));
}

PngFile PngFile::read(const std::string& name) {
    constexpr std::size_t WidthAt = 16;
    constexpr std::size_t HeightAt = 20;
    IMG_Init(IMG_INIT_PNG);  // here, since the decoder would do it on whichever thread comes first
    return parseFile(name, [&](const std::string& bytes) {
        const int height = sideAt(bytes, HeightAt);
        const int width = sideAt(bytes, WidthAt);
        return PngFile{name, bytes, width, height};
    });
}

Image PngFile::decode() const {
    // SDL_TRUE makes the loader close the stream, also when it fails.
    const SurfacePtr surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG"));
    try {
        if (!surface) malformed("the picture is damaged (", SDL_GetError(), ')');
        // Conversion stays inside the `try`, so its errors get the file's name as well.
        return toImage(*surface);
    } catch (const FormatError& error) {
        throw AssetError(name, error.what());
    }
}

Image Image::load(const std::string& name) {
    return PngFile::read(name).decode();
}

bool Image::savePng(const std::string& path) const {
    const SurfacePtr surface = viewAsSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
