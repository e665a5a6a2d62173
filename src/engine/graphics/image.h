#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A picture in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    // Reads a PNG file; throws AssetError.
    static Image load(const std::string& name);
    [[nodiscard]] bool savePng(const std::string& path) const;

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

// A PNG file that has been read but not yet decoded.
struct PngFile {
    std::string name;
    std::string bytes;
    int width = 0;
    int height = 0;

    // Both throw AssetError. `decode` may run on any thread.
    static PngFile read(const std::string& name);
    Image decode() const;
};

}  // namespace engine
