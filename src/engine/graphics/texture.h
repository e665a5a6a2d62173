#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

// A picture that can be drawn. Without a GL context it only knows its size.
class Texture {
public:
    // The cached texture of a PNG file; throws AssetError.
    static std::shared_ptr<Texture> load(const std::string& name);
    // Drops the cached textures that nothing uses. The director does this after every scene change.
    static void releaseUnused();
    // What all textures hold of the graphics memory.
    static std::size_t bytesInUse();

    // From a picture whose alpha is not multiplied in.
    explicit Texture(Image image);
    // With undefined content, to be drawn into.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect bounds() const { return {0, 0, size().width, size().height}; }
    unsigned glName() const { return glName_; }
    // True when no pixel lets anything through, so that drawing it needs no blending.
    bool isOpaque() const { return opaque_; }

private:
    void upload(const Color* pixels);
    std::size_t bytes() const;

    int width_;
    int height_;
    unsigned glName_ = 0;
    int context_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
