#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

// A picture that can be drawn. Without a GL context it only knows its size.
//
// A large file is decoded on a thread of its own, and the first drawing of it waits for that. Damage behind a sound
// header is reported then, and the picture stays blank.
class Texture {
public:
    // The cached texture of a PNG file; throws AssetError.
    static std::shared_ptr<Texture> load(const std::string& name);
    // Drops the cached textures that nothing uses. The director does this after every scene change.
    static void releaseUnused();
    // Hands GL one picture whose decoding has ended, to spare its first drawing that. The director does this every
    // frame.
    static void uploadOneDecoded();
    // True while a picture is still being decoded. A screen that is not drawn until then spares its first frame the
    // wait.
    static bool isAnyDecoding();
    // What all textures hold of the graphics memory.
    static std::size_t bytesInUse();

    // From a picture whose alpha is not multiplied in.
    explicit Texture(Image image);
    // Decodes it in the background, or without GL not at all.
    explicit Texture(PngFile file);
    // With undefined content, to be drawn into.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect bounds() const { return {0, 0, size().width, size().height}; }
    unsigned glName() const;
    // True when no pixel lets anything through, so that drawing it needs no blending.
    bool isOpaque() const;

private:
    struct Pixels {
        std::vector<Color> colors;
        bool opaque = false;
    };

    static Pixels prepare(Image image);
    void create();
    void upload(const Pixels& pixels) const;
    void finishDecoding() const;
    std::size_t bytes() const;

    int width_;
    int height_;
    unsigned glName_ = 0;
    int context_ = 0;
    mutable bool opaque_ = false;
    mutable std::future<Pixels> decoding_;
};

}  // namespace engine
