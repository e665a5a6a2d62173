#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

// A font in BMFont's text format.
class BitmapFont {
public:
    struct Glyph {
        const Texture* page = nullptr;
        Rect area;    // on the page, from its top left
        Vec2 offset;  // right and down from the pen, which runs along the top of the line
        float advance = 0;
    };

    // Shared while anybody holds it. Throws AssetError.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    BitmapFont(std::string file, std::string_view text);

    const std::string& file() const { return file_; }
    float lineHeight() const { return lineHeight_; }
    const Glyph* find(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    class Fields;

    void addGlyph(const Fields& fields);

    std::string file_;
    float lineHeight_ = 0;
    std::map<int, std::shared_ptr<Texture>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
