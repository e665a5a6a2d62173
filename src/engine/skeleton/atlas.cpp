/*
 * Turns the text of an atlas into a map of named regions. The text is first cut into entries, each
 * a name with its fields, and these are then taken in order: a page loads its texture, and the
 * regions after it lie on that page until the next one. The code after a call to malformed relies
 * on that call not returning.
 */
#include "engine/skeleton/atlas.h"

#include "engine/files/parsing.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

// A name on a line of its own, with the "key: value" lines below it. After an empty line it is a page, else a region.
struct Entry {
    std::string name;
    bool isPage = false;
    // Views into the text given to entriesOf, so an entry must not outlive that text.
    std::map<std::string_view, std::string_view> fields;

    Vec2 pair(std::string_view key) const {
        const auto field = fields.find(key);
        if (field == fields.end()) malformed('"', name, "\" has no \"", key, '"');
        const auto numbers = split(field->second, ',');
        if (numbers.size() != 2) malformed("the \"", key, "\" of \"", name, "\" must be two numbers");
        return {measure(parseNumber(numbers[0])), measure(parseNumber(numbers[1]))};
    }

    Vec2 pair(std::string_view key, Vec2 fallback) const { return fields.contains(key) ? pair(key) : fallback; }
};

std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    // Starts true so that the first name is a page even without an empty line above it.
    bool afterGap = true;
    for (const std::string_view line : split(text, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            if (entries.empty()) malformed("the file does not begin with a page");
            // Only the first colon divides the line, and a key given twice keeps its last value.
            entries.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        } else if (!line.empty()) {
            entries.push_back({std::string(line), afterGap, {}});
        }
        afterGap = line.empty() || entries.empty();
    }
    return entries;
}

Atlas::Region regionOf(Entry& entry, const std::shared_ptr<Texture>& page) {
    const Vec2 at = entry.pair("xy");
    const Vec2 size = entry.pair("size");
    const Vec2 original = entry.pair("orig", size);
    // A missing "rotate" is added here as an empty value and, like any value other than these two,
    // counts as upright.
    const bool rotated = entry.fields["rotate"] == "true" || entry.fields["rotate"] == "90";
    // A rotated region lies on its side: at 10,20 with size 30,50 it reaches to 60,50 on the page.
    const Vec2 farCorner = at + (rotated ? Vec2{size.y, size.x} : size);
    if (original.x <= 0 || original.y <= 0) malformed('"', entry.name, "\" has no size");
    if (!page->bounds().contains(at) || !page->bounds().contains(farCorner)) {
        malformed('"', entry.name, "\" does not lie on its page");
    }
    return {page, {at.x, at.y, size.x, size.y}, {original.x, original.y}, entry.pair("offset", {}), rotated};
}

}  // namespace

Atlas Atlas::load(const std::string& file) {
    return parseFile(file, [&](const std::string& text) {
        Atlas atlas;
        atlas.file_ = file;
        std::shared_ptr<Texture> page;
        for (Entry& entry : entriesOf(text)) {
            if (!entry.isPage) {
                // The page is set by now, since the first entry is always a page. A region name
                // used twice keeps the later region.
                atlas.regions_[entry.name] = regionOf(entry, page);
                continue;
            }
            const std::string picture = files::sibling(file, entry.name);
            if (!files::exists(picture)) malformed("its page \"", entry.name, "\" does not exist");
            page = Texture::load(picture);
        }
        return atlas;
    });
}

// The result points into this atlas and must not be used after it is gone.
const Atlas::Region* Atlas::find(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine
