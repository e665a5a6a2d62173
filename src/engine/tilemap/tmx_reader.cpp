/*
 * Builds a TileMap from a TMX file, checking it on the way so that drawing can index tiles without
 * checks of its own. The grid with all its tilesets is read first, then the layers, whose tiles
 * are checked against it, and the object groups. Positions in the file run downwards and the
 * engine's run upwards, so y values are negated or subtracted from the map's height here. Whatever
 * is not supported ends the load through malformed.
 */
#include <algorithm>
#include <limits>

#include "engine/files/parsing.h"
#include "engine/files/xml.h"
#include "engine/graphics/texture.h"
#include "engine/tilemap/tile_grid.h"
#include "engine/tilemap/tile_map.h"

namespace engine {
namespace {

// Bounds what a layer can ask for: 2048 by 2048 cells at four bytes each are 16 MiB. Indices also
// stay well within an int.
constexpr int MostCellsAcross = 2048;
constexpr int LargestTile = 4096;

std::shared_ptr<Texture> readPicture(const XmlElement& image, const std::string& file) {
    // Relative to the file that has the tileset, which is not the map's when the tileset is
    // external.
    const std::string picture = files::sibling(file, image.string("source"));
    if (!files::exists(picture)) malformed("its tileset picture \"", image.string("source"), "\" does not exist");
    if (!image.has("trans")) return Texture::load(picture);

    const std::string_view hex = image.string("trans");
    Image keyed = Image::load(picture);
    // Only pixels of exactly this colour turn clear. The changed picture becomes a texture of its
    // own instead of coming from Texture::load.
    std::ranges::replace(keyed.pixels, parseColor(hex.substr(hex.starts_with('#') ? 1 : 0)), colors::Clear);
    return std::make_shared<Texture>(std::move(keyed));
}

Size tileSizeOf(const XmlElement& element) {
    return {static_cast<float>(element.count("tilewidth", 1, LargestTile)),
            static_cast<float>(element.count("tileheight", 1, LargestTile))};
}

Tileset readTileset(const XmlElement& element, const std::string& file) {
    const XmlElement* image = element.child("image");
    if (!image) malformed("tilesets of separate pictures are not supported");
    Tileset set;
    set.texture = readPicture(*image, file);
    set.tileSize = tileSizeOf(element);
    set.margin = element.number("margin");
    set.spacing = element.number("spacing");
    if (set.margin < 0 || set.spacing < 0) malformed("a tileset's margin and spacing must not be negative");
    // The file's offset points down, the engine's up.
    if (const XmlElement* offset = element.child("tileoffset"))
        set.offset = {offset->number("x"), -offset->number("y")};

    // The last tile needs no spacing after it, so one spacing is added to the picture. With 70
    // pixels, a margin of 1, tiles of 16 and a spacing of 2, 71 / 18 gives 3 whole tiles. A
    // picture smaller than its margin gives 0 instead of a negative number, which could not be
    // converted.
    const auto fitting = [&](float picture, float tile) {
        return static_cast<std::uint32_t>(std::max((picture - set.margin + set.spacing) / (tile + set.spacing), 0.0f));
    };
    // Counted from the picture, not taken from the file's own figures. A picture too small for a
    // tile leaves tileCount at 0, so the set holds nothing and areaOf never divides by its
    // columns.
    set.columns = fitting(set.texture->size().width, set.tileSize.width);
    set.tileCount = set.columns * fitting(set.texture->size().height, set.tileSize.height);
    return set;
}

Tileset readInlineOrExternalTileset(const XmlElement& element, const std::string& file) {
    const std::string source = files::sibling(file, element.string("source", ""));
    // Passes the tileset's own path on, so that its picture is looked for beside it.
    const auto readExternal = [&](std::string text) { return readTileset(XmlElement::parse(std::move(text)), source); };
    Tileset set = element.has("source") ? parseFile(source, readExternal) : readTileset(element, file);
    // The first number belongs to the map, so it is read from the map's element even when the rest
    // comes from another file.
    set.firstTile = element.count("firstgid", 1, TileNumberBits);
    return set;
}

std::uint32_t parseTile(std::string_view text) {
    const double number = parseNumber(text);
    // Flip bits make large numbers normal: 2147483653 is tile 5 mirrored in x. The range is
    // checked before the conversion, which is undefined for a double that does not fit.
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max()) malformed(text, " is no tile number");
    return static_cast<std::uint32_t>(number);
}

std::vector<std::uint32_t> decodeBinaryTiles(const XmlElement& data, std::size_t count) {
    constexpr std::size_t TileBytes = 4;
    std::string bytes = decodeBase64(data.text);
    const std::string compression = data.string("compression", "");
    if (compression == "zlib" || compression == "gzip") {
        bytes = decompress(bytes, count * TileBytes);
    } else if (!compression.empty()) {
        malformed("the compression \"", compression, "\" is not supported");
    }
    // Starts as zeros, into which the loop merges the bytes. An incomplete number at the end is
    // dropped, and the loop's bound keeps its bytes from being written past the vector.
    std::vector<std::uint32_t> tiles(bytes.size() / TileBytes);
    for (std::size_t i = 0; i < tiles.size() * TileBytes; ++i) {
        // The lowest byte comes first, whatever the machine's own order: 05 00 00 80 is
        // 0x80000005. Without the cast to an unsigned byte, a negative char would set the higher
        // bits as well.
        tiles[i / TileBytes] |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * (i % TileBytes));
    }
    return tiles;
}

// The number of tiles may differ from count here; readLayer compares them for all encodings.
std::vector<std::uint32_t> decodeTiles(const XmlElement& data, std::size_t count) {
    const std::string encoding = data.string("encoding", "");
    if (encoding == "base64") return decodeBinaryTiles(data, count);
    std::vector<std::uint32_t> tiles;
    if (encoding == "csv") {
        for (const std::string_view number : split(data.text, ',')) tiles.push_back(parseTile(number));
    } else if (encoding.empty()) {
        for (const XmlElement& tile : data.children) tiles.push_back(parseTile(tile.string("gid", "0")));
    } else {
        malformed("the encoding \"", encoding, "\" is not supported");
    }
    return tiles;
}

std::shared_ptr<TileLayer> readLayer(const XmlElement& element, const std::shared_ptr<const TileGrid>& grid) {
    const std::string name = element.string("name", "");
    // Widened before multiplying, so the product is not worked out as an int.
    const std::size_t count = static_cast<std::size_t>(grid->columns) * grid->rows;
    const XmlElement* data = element.child("data");
    if (!data) malformed("the layer \"", name, "\" has no data");
    std::vector<std::uint32_t> tiles = decodeTiles(*data, count);
    // tileAt and draw rely on this when they index the tiles.
    if (tiles.size() != count) malformed("the layer \"", name, "\" has ", tiles.size(), " tiles, not ", count);
    for (const std::uint32_t tile : tiles) {
        // The flip bits are no part of the number to look up, and 0 means an empty cell.
        const std::uint32_t number = tile & TileNumberBits;
        if (number != 0 && !grid->tilesetOf(number)) malformed("no tileset has the tile ", number, " of \"", name, '"');
    }

    auto layer = std::make_shared<TileLayer>(grid, std::move(tiles));
    layer->setName(name);
    layer->setVisible(element.number("visible", 1) != 0);
    // Limited to 0 to 1 first, so that the result stays between 0 and Opaque.
    layer->setOpacity(static_cast<int>(std::lround(std::clamp(element.number("opacity", 1), 0.0f, 1.0f) * Opaque)));
    layer->setPosition({element.number("offsetx"), -element.number("offsety")});
    return layer;
}

Value readObject(const XmlElement& element, float mapHeight) {
    if (element.has("template")) malformed("object templates are not supported");
    // Starts with all attributes as they are in the file; the steps below replace some of them, so
    // their order matters.
    ValueMap object(element.attributes.begin(), element.attributes.end());
    // emplace leaves a "type" that is already there alone.
    if (element.has("class")) object.emplace("type", element.string("class"));  // as Tiled 1.9 calls it
    for (const char* length : {"x", "width", "height"}) object[length] = double{element.number(length)};
    // On a map 320 high, an object at y 100 with a height of 20 gets 320 - 100 - 20 = 200.
    object["y"] = double{mapHeight - element.number("y") - element.number("height")};
    if (const XmlElement* properties = element.child("properties")) {
        for (const XmlElement& property : properties->children) {
            // Comes last so that a property replaces an attribute of the same name. A value
            // without its attribute is taken from the element's text.
            object[property.string("name")] = property.string("value", property.text);
        }
    }
    return object;
}

ObjectGroup readObjectGroup(const XmlElement& element, float mapHeight) {
    ObjectGroup group{element.string("name", ""), {}};
    for (const XmlElement& object : element.children) {
        // Other children, such as the group's own properties, are passed over.
        if (object.name == "object") group.objects.push_back(readObject(object, mapHeight));
    }
    return group;
}

std::shared_ptr<TileGrid> readGrid(const XmlElement& map, const std::string& file) {
    // These checks come first, because the rest only makes sense for a finite orthogonal map.
    if (map.name != "map") malformed("not a TMX map");
    if (map.string("orientation") != "orthogonal") malformed("only orthogonal maps are supported");
    if (map.number("infinite") != 0) malformed("infinite maps are not supported");
    auto grid = std::make_shared<TileGrid>();
    grid->columns = map.count("width", 1, MostCellsAcross);
    grid->rows = map.count("height", 1, MostCellsAcross);
    grid->cell = tileSizeOf(map);
    // Keeps the file's order, on which tilesetOf depends when the ranges of two sets overlap.
    for (const XmlElement& element : map.children) {
        if (element.name == "tileset") grid->tilesets.push_back(readInlineOrExternalTileset(element, file));
    }
    return grid;
}

}  // namespace

std::shared_ptr<TileMap> TileMap::load(const std::string& file) {
    return parseFile(file, [&](std::string text) {
        const XmlElement map = XmlElement::parse(std::move(text));
        // Reads all tilesets before any layer, wherever they are in the file, as readLayer looks
        // its tiles up in them.
        const auto grid = readGrid(map, file);
        std::vector<std::shared_ptr<TileLayer>> layers;
        std::vector<ObjectGroup> groups;
        for (const XmlElement& element : map.children) {
            if (element.name == "layer") layers.push_back(readLayer(element, grid));
            if (element.name == "objectgroup") groups.push_back(readObjectGroup(element, grid->pixelSize().height));
            // Refused, since skipping them would silently lose part of the map. Other unknown
            // elements are ignored.
            if (element.name == "group" || element.name == "imagelayer")
                malformed('<', element.name, "> is not supported");
        }
        return std::make_shared<TileMap>(grid, std::move(layers), std::move(groups));
    });
}

}  // namespace engine
