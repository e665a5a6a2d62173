#include "engine/graphics/texture.h"

#include <GLES2/gl2.h>

#include <map>

#include "engine/files/files.h"
#include "engine/graphics/gl_context.h"

namespace engine {
namespace {

std::size_t totalBytes = 0;

// By full path.
std::map<std::string, std::shared_ptr<Texture>> cache;

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& name) {
    const std::string path = files::fullPath(name);
    const auto cached = cache.find(path);
    if (cached != cache.end() && cached->second->context_ == gl::currentContext) return cached->second;
    auto texture = std::make_shared<Texture>(Image::load(name));
    return cache[path] = std::move(texture);
}

void Texture::releaseUnused() {
    // A texture that was made without GL takes no room, and keeping it saves decoding its file again.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1 && entry.second->glName_ != 0; });
}

std::size_t Texture::bytesInUse() {
    return totalBytes;
}

Texture::Texture(Image image) : width_(image.width), height_(image.height), opaque_(true) {
    if (!gl::isAvailable()) return;
    for (Color& pixel : image.pixels) {
        if (pixel.a == Opaque) continue;
        pixel = pixel.a == 0 ? colors::Clear : premultiplied(pixel);
        opaque_ = false;
    }
    upload(image.pixels.data());
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    if (gl::isAvailable()) upload(nullptr);
}

Texture::~Texture() {
    if (glName_ != 0) totalBytes -= bytes();
    if (gl::isAlive(context_)) glDeleteTextures(1, &glName_);
}

void Texture::upload(const Color* pixels) {
    context_ = gl::currentContext;
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    totalBytes += bytes();
}

std::size_t Texture::bytes() const {
    return sizeof(Color) * width_ * height_;
}

}  // namespace engine
