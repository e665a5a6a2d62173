/*
 * Reads a bitmap font from its text format and answers lookups of glyphs and kerning. The
 * constructor goes through the text line by line, and the first word of a line decides which table
 * it fills; lines of other kinds are skipped. `Fields` picks values out of a line by key, and a
 * missing key is an error. Once read, the lookups only search the tables.
 */
#include "engine/text/bitmap_font.h"

#include <optional>

#include "engine/files/parsing.h"
#include "engine/files/weak_cache.h"
#include "engine/graphics/texture.h"

namespace engine {

// One line of the file: a word, and then key=value pairs whose values may be quoted.
class BitmapFont::Fields {
public:
    // Keeps only a view, so the text must outlive the object.
    explicit Fields(std::string_view line) : line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }

    std::string_view string(std::string_view key) const {
        // The leading space and the "=" make the key match whole: "x" does not find "xoffset=2".
        const std::size_t at = line_.find(' ' + std::string(key) + '=');
        if (at == std::string_view::npos) malformed("a \"", kind(), "\" line has no \"", key, '"');
        std::string_view value = line_.substr(at + key.size() + 2);
        // A bare value ends at the next space; a quoted one may contain spaces and ends at the
        // closing quote.
        if (!value.starts_with('"')) return value.substr(0, value.find(' '));
        value.remove_prefix(1);
        return value.substr(0, value.find('"'));
    }

    float number(std::string_view key) const { return measure(parseNumber(string(key))); }
    int integer(std::string_view key) const { return static_cast<int>(number(key)); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

private:
    std::string_view line_;
};

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    static WeakCache<const BitmapFont> known;
    // Keyed by full path, so different spellings of one path share an entry.
    return known.get(files::fullPath(file), [&] {
        return parseFile(file, [&](const std::string& text) { return std::make_shared<BitmapFont>(file, text); });
    });
}

BitmapFont::BitmapFont(std::string file, std::string_view text) : file_(std::move(file)) {
    std::optional<int> promised;
    for (const std::string_view line : split(text, '\n')) {
        const Fields fields(line);
        if (fields.kind() == "common") {
            lineHeight_ = fields.number("lineHeight");
        } else if (fields.kind() == "page") {
            pages_.emplace(fields.integer("id"),
                           Texture::load(files::sibling(file_, std::string(fields.string("file")))));
        } else if (fields.kind() == "chars") {
            promised = fields.integer("count");
        } else if (fields.kind() == "char") {
            addGlyph(fields);
        } else if (fields.kind() == "kerning") {
            kernings_[{fields.character("first"), fields.character("second")}] = fields.number("amount");
        }
    }
    // Text in another format yields no glyphs and is caught here.
    if (lineHeight_ <= 0 || glyphs_.empty()) malformed("not a bitmap font in the text format");
    // Tells a cut-off file: 95 promised and 90 read fails, while more than promised passes.
    if (promised && std::ssize(glyphs_) < *promised) malformed("the file ends before its last character");
}

void BitmapFont::addGlyph(const Fields& fields) {
    const auto page = pages_.find(fields.integer("page"));
    // Pages are looked up at once, so their lines must come before those of their characters.
    if (page == pages_.end()) malformed("a character lies on a page that the font does not have");
    glyphs_[fields.character("id")] = {
        .page = page->second.get(),
        .area = {fields.number("x"), fields.number("y"), fields.number("width"), fields.number("height")},
        .offset = {fields.number("xoffset"), fields.number("yoffset")},
        .advance = fields.number("xadvance"),
    };
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    // The order of the pair matters: "AV" and "VA" are separate entries. A pair without one needs
    // no adjustment.
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
