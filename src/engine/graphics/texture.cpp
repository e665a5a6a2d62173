/*
 * Keeps pictures as premultiplied GL textures, with a cache by path for those that come from
 * files. Small files are decoded at once, large ones on a thread of their own that never touches
 * GL. Their pixels are uploaded by `uploadOneDecoded` or, at the latest, when `glName` or
 * `isOpaque` is asked, which then waits. Without a context a texture has only its size.
 */
#include "engine/graphics/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <map>

#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "engine/graphics/gl_context.h"

namespace engine {
namespace {

constexpr int MostPixelsDecodedAtOnce = 512 * 256;

// Grows in `create` and shrinks in the destructor, by the same `bytes()`.
std::size_t totalBytes = 0;

// By full path.
std::map<std::string, std::shared_ptr<Texture>> cache;

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& name) {
    const std::string path = files::fullPath(name);
    const auto cached = cache.find(path);
    // A texture from an earlier context is replaced in the cache; whoever still holds it keeps the
    // old one.
    if (cached != cache.end() && cached->second->context_ == gl::currentContext) return cached->second;
    PngFile file = PngFile::read(name);
    // A picture of 512 by 256 is still decoded here, 512 by 257 is not. Sides are at most 8192, so
    // the product fits an int.
    const bool isLarge = file.width * file.height > MostPixelsDecodedAtOnce;
    auto texture = isLarge ? std::make_shared<Texture>(std::move(file)) : std::make_shared<Texture>(file.decode());
    return cache[path] = std::move(texture);
}

// A use count of 1 means that only the cache holds it. Dropping one that is still being decoded
// waits for its thread, as futures from std::async do.
void Texture::releaseUnused() {
    // A texture that was made without GL takes no room, and keeping it saves decoding its file again.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1 && entry.second->glName_ != 0; });
}

std::size_t Texture::bytesInUse() {
    return totalBytes;
}

bool Texture::isAnyDecoding() {
    return std::ranges::any_of(cache, [](const auto& entry) {
        const auto& decoding = entry.second->decoding_;
        // A wait of zero seconds only asks for the state. Pixels that are ready but not uploaded
        // do not count as decoding.
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

// Stops after one, so that several finished pictures do not all upload in the same call.
void Texture::uploadOneDecoded() {
    for (const auto& [path, texture] : cache) {
        const auto& decoding = texture->decoding_;
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            return texture->finishDecoding();
        }
    }
}

Texture::Texture(Image image) : width_(image.width), height_(image.height) {
    if (!gl::isAvailable()) return;
    create();
    upload(prepare(std::move(image)));
}

Texture::Texture(PngFile file) : width_(file.width), height_(file.height) {
    if (!gl::isAvailable()) return;
    create();
    // The thread owns the file's bytes and gets no pointer to the texture; the GL name was made
    // beforehand on this thread.
    decoding_ = std::async(std::launch::async, [png = std::move(file)] { return prepare(png.decode()); });
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    if (!gl::isAvailable()) return;
    create();
    upload({});
}

Texture::~Texture() {
    // The count goes down even if the context is gone and there is nothing left to delete.
    if (glName_ != 0) totalBytes -= bytes();
    if (gl::isAlive(context_)) glDeleteTextures(1, &glName_);
}

unsigned Texture::glName() const {
    finishDecoding();
    return glName_;
}

bool Texture::isOpaque() const {
    finishDecoding();
    return opaque_;
}

// Multiplying before the upload keeps the colors of invisible pixels from bleeding into edges when
// GL filters. One pixel that is not opaque makes the whole texture count as such.
Texture::Pixels Texture::prepare(Image image) {
    Pixels pixels{std::move(image.pixels), true};
    for (Color& pixel : pixels.colors) {
        if (pixel.a == Opaque) continue;
        pixel = pixel.a == 0 ? colors::Clear : premultiplied(pixel);
        pixels.opaque = false;
    }
    return pixels;
}

void Texture::create() {
    context_ = gl::currentContext;
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    // GL's default filter expects mipmaps, and GLES 2 samples sizes that are no power of two only
    // with clamping and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    totalBytes += bytes();
}

void Texture::upload(const Pixels& pixels) const {
    opaque_ = pixels.opaque;
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
}

void Texture::finishDecoding() const {
    if (!decoding_.valid()) return;
    // `get` empties the future, so this happens once, and it rethrows what decoding threw.
    Pixels pixels = loadOrReport([this] { return decoding_.get(); });
    // However few pixels come back, glTexImage2D reads width times height of them.
    pixels.colors.resize(bytes() / sizeof(Color), colors::Clear);
    if (gl::isAlive(context_)) upload(pixels);
}

std::size_t Texture::bytes() const {
    // Starting with sizeof makes the whole product a size_t.
    return sizeof(Color) * width_ * height_;
}

}  // namespace engine
