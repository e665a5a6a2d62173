#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

// Where a skeleton's pictures lie on their pages. Pages come from the texture cache, so atlases can share them.
class Atlas {
public:
    struct Region {
        std::shared_ptr<Texture> page;
        Rect area;      // on the page, from its top left; the size is the upright one
        Size original;  // before the transparent border was trimmed
        Vec2 offset;    // of the trimmed picture from the original's lower left
        bool rotated = false;
    };

    // Throws AssetError.
    static Atlas load(const std::string& file);

    const std::string& file() const { return file_; }
    const Region* find(const std::string& name) const;

private:
    std::string file_;
    std::map<std::string, Region> regions_;
};

}  // namespace engine
