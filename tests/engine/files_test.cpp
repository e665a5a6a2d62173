/*
 * Checks how assets load and how they fail. Several tests copy the fixture's good files, damage or
 * alter the copy, and pass it to load(), which picks the loader by the ending. The loaders throw
 * an AssetError, whereas nodes created from a missing file stay empty and leave a message in
 * assetErrors(). The remaining tests cover map objects and value files that are written and read
 * back.
 */
#include "engine/engine_test.h"
#include "engine/files/plist.h"
#include "engine/particles/emitter_settings.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/bitmap_font.h"
#include "engine/tilemap/tile_map.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = EngineTest;

// Reads a file as the kind of asset that its ending says.
void load(const std::string& file) {
    if (file.ends_with(".png")) Image::load(file);
    // A skeleton needs two files; the other one is the fixture's intact copy, so a failure comes
    // from the file under test.
    if (file.ends_with(".json")) SkeletonData::load(file, "figure.atlas", 1);
    if (file.ends_with(".atlas")) SkeletonData::load("figure.json", file, 1);
    if (file.ends_with(".tmx")) TileMap::load(file);
    if (file.ends_with(".fnt")) BitmapFont::load(file);
    if (file.ends_with(".plist")) EmitterSettings::load(file);
}

TEST_F(Files, ThatAreCutOrDamagedAnywhereLoadOrGiveAnErrorThatNamesThem) {
    for (const std::string file :
         {"quarters.png", "figure.json", "figure.atlas", "map.tmx", "font.fnt", "sparks.plist"}) {
        const std::string whole = files::read(file);
        // A prefix keeps the ending, by which load() chooses the loader.
        const std::string damaged = "damaged-" + file;
        write(damaged, whole.substr(0, whole.size() / 2));
        EXPECT_THAT([&] { load(damaged); }, ThrowsMessage<AssetError>(HasSubstr(damaged)));

        for (std::size_t at = 0; at < whole.size(); ++at) {
            // Cut at this byte, or with this byte replaced by 9. Some of these may still load,
            // which passes; an exception of another type fails the test.
            for (const std::string& content : {whole.substr(0, at), std::string(whole).replace(at, 1, "9")}) {
                write(damaged, content);
                try {
                    load(damaged);
                } catch (const AssetError& error) {
                    // A picture that an atlas or a font names but that does not exist is the file at fault.
                    EXPECT_THAT(error.what(), testing::AnyOf(HasSubstr(damaged), HasSubstr("there is no such file")));
                }
            }
        }
    }
}

TEST_F(Files, WithAFeatureThatWeDoNotReadSaySo) {
    struct Case {
        std::string file, from, to, cause;
    };
    for (const auto& [file, from, to, cause] : {
             Case{"figure.json", "\"boundingbox\"", "\"mesh\"", "\"mesh\" is not supported"},
             Case{"figure.json", "\"drawOrder\"", "\"deform\"", "\"deform\" is not supported"},
             Case{"map.tmx", "orthogonal", "isometric", "only orthogonal"},
             Case{"map.tmx", "\"csv\">", "\"base64\" compression=\"zstd\"></data><data>", "\"zstd\" is not supported"},
             Case{"map.tmx", "1,2147483649", "7,2147483649", "no tileset has the tile 7"},
         }) {
        std::string text = files::read(file);
        const std::string changed = "changed-" + file;
        // The first occurrence is replaced. The text sought must be in the fixture's file, or
        // replace() would throw out_of_range.
        write(changed, text.replace(text.find(from), from.size(), to));
        EXPECT_THAT([&] { load(changed); }, ThrowsMessage<AssetError>(HasSubstr(cause)));
    }
}

TEST_F(Files, ThatAreMissingGiveEmptyNodesAndOneMessageEach) {
    // The second round fails on the same files and must add no message.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(scene->add(Sprite::create("lost.png"))->width(), 0);
        scene->add(Skeleton::create("lost.json", "figure.atlas"))->play("idle", true);
    }
    step();
    EXPECT_THAT(assetErrors(),
                testing::ElementsAre("lost.png: there is no such file", "lost.json: there is no such file"));
}

TEST_F(Files, OfMapsDeliverObjectsWithYUpAndPropertiesOverAttributes) {
    const auto map = TileMap::load("map.tmx");
    ASSERT_EQ(map->objects("Things").size(), 1U);
    const Value& bin = map->objects("Things")[0];
    // The file counts y down to the top of the object; here it counts up to the bottom. The map is
    // 2 * 32 = 64 high, which gives 36.
    EXPECT_EQ(bin["y"].asFloat(), 64 - 20 - 8);
    // The property overrides the object's own id of 5.
    EXPECT_EQ(bin["id"].asInt(), 1001);
    EXPECT_EQ(bin["Delay"].asFloat(), 0.5f);
    EXPECT_EQ(bin["State"].asInt(), 0);
}

TEST_F(Files, OfValuesComeBackAsWrittenAndAreFoundOnTheSearchPath) {
    const ValueMap values{{"text", "a < b & 猫"}, {"blank", " "}, {"empty", ""},
                          {"count", -3},          {"share", 0.1}, {"list", ValueList{true, ValueMap{{"deep", false}}}}};
    std::filesystem::create_directory(folder.path() / "saves");
    ASSERT_TRUE(writePlist(folder.path() / "saves/values.plist", values));
    // The file exists, but in a subfolder that is not searched yet.
    EXPECT_FALSE(files::exists("values.plist"));
    files::addSearchPath("saves");
    EXPECT_TRUE(readPlist("values.plist") == values);
    EXPECT_FALSE(writePlist(folder.path() / "nowhere/values.plist", values));
}

}  // namespace
}  // namespace engine
