/*
 * Prepares what an engine test runs on. The constructor writes a 32 by 32 picture and five text
 * assets into the fixture's temporary folder, points the file lookup there, then opens the
 * director with a new scene. The assets draw on that one picture, so a test knows the colour
 * behind a letter, tile or region. Tests calculate with the sizes, advances and times given here,
 * so a changed number shifts their expected values.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

// 32 by 32: red and green above, blue and yellow below.
Image quarters() {
    const Color colours[2][2] = {{colors::Red, colors::Green}, {colors::Blue, colors::Yellow}};
    Image image{32, 32, {}};
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 32; ++column) image.pixels.push_back(colours[row / 16][column / 16]);
    }
    return image;
}

// The 12 pixel regions lie 2 inside their 16 pixel quarters, which keeps neighbouring colours out
// when they are stretched. The turned region declares an original width of 64 with an offset of
// 32, so it stands for the right half.
constexpr const char* AtlasFile = R"(
quarters.png
size: 32,32
format: RGBA8888
red
  rotate: false
  xy: 2, 2
  size: 12, 12
  orig: 12, 12
  offset: 0, 0
green
  xy: 18, 2
  size: 12, 12
turned
  rotate: true
  xy: 0, 0
  size: 32, 32
  orig: 64, 32
  offset: 32, 0
)";

// The slot "front" names a coat that only the skin "dressed" provides. In "swing" the first hit
// carries its own 1, while the second has none and leaves the event's default of 7. In "wrap" the
// short way from 170 to -170 is 20 degrees through 180, not 340 back through 0.
constexpr const char* SkeletonFile = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "hand", "parent": "arm", "x": 50}],
"slots": [{"name": "back", "bone": "root", "attachment": "red"}, {"name": "front", "bone": "root", "attachment": "coat"},
          {"name": "glow", "bone": "root", "blend": "additive"}, {"name": "blow", "bone": "hand"}],
"skins": [
  {"name": "default", "attachments": {
    "back": {"red": {"width": 40, "height": 40}, "turned": {"width": 64, "height": 32}},
    "glow": {"green": {"width": 40, "height": 40}},
    "blow": {"box": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 10, 0, 0, 20]}}}},
  {"name": "dressed", "attachments": {"front": {"coat": {"path": "green", "width": 40, "height": 40}}}}],
"events": {"hit": {"int": 7}},
"animations": {
  "swing": {"bones": {"arm": {"rotate": [{}, {"time": 1, "angle": 90}]}},
            "slots": {"blow": {"attachment": [{"time": 0.5, "name": "box"}, {"time": 0.8, "name": null}]}},
            "events": [{"name": "hit", "int": 1}, {"time": 0.5, "name": "hit"}]},
  "idle": {"bones": {"root": {"translate": [{"curve": "stepped"}, {"time": 0.2, "y": 10}]}}},
  "ease": {"bones": {"root": {"translate": [{"curve": 1, "c2": 0, "c3": 1, "c4": 0}, {"time": 1, "x": 100}]}}},
  "wrap": {"bones": {"arm": {"rotate": [{"angle": 170}, {"time": 1, "angle": -170}], "scale": [{"x": 2}]}}},
  "swap": {"drawOrder": [{"offsets": [{"slot": "back", "offset": 1}]}],
           "slots": {"back": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "000000ff"}]}}}}})";

// The letters show the same yellow patch. An offset of 2 and a height of 10 fill the line height
// of 12, so a letter stands on the bottom of its line.
constexpr const char* FontFile = R"(info face="Test" size=10
common lineHeight=12 base=10 pages=1
page id=0 file="quarters.png"
chars count=5
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0
char id=97 x=18 y=18 width=10 height=10 xoffset=0 yoffset=2 xadvance=10 page=0
char id=98 x=18 y=18 width=10 height=10 xoffset=0 yoffset=2 xadvance=10 page=0
char id=29483 x=18 y=18 width=10 height=10 xoffset=0 yoffset=2 xadvance=20 page=0
char id=65292 x=18 y=18 width=10 height=10 xoffset=0 yoffset=2 xadvance=20 page=0
kerning first=97 second=98 amount=-3
)";

// In TMX the top three bits of a tile number are flips: 2147483649 is tile 1 mirrored
// horizontally, and 0 is an empty cell.
constexpr const char* MapFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="4" height="2" tilewidth="32" tileheight="32">
 <tileset firstgid="1" name="all" tilewidth="32" tileheight="32"><image source="quarters.png" width="32" height="32"/></tileset>
 <layer name="Ground" width="4" height="2"><data encoding="csv">
  1,2147483649,1073741825,536870913,
  2684354561,1610612737,3758096385,0
 </data></layer>
 <objectgroup name="Things">
  <object id="5" name="bin" x="10" y="20" width="30" height="8">
   <properties><property name="id" value="1001"/><property name="Delay" value="0.5"/></properties>
  </object>
 </objectgroup>
</map>)";

// Emission lasts 0.5 s and a particle 1 s, so the emitter is spent after 1.5 s.
constexpr const char* ParticleFile = R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>maxParticles</key><integer>30</integer><key>particleLifespan</key><real>1</real><key>duration</key><real>0.5</real>
<key>startParticleSize</key><real>32</real><key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>textureFileName</key><string>quarters.png</string></dict></plist>)";

}  // namespace

EngineTest::EngineTest(DisplayMode mode) {
    EXPECT_TRUE(quarters().savePng(folder.path() / "quarters.png"));
    write("figure.atlas", AtlasFile);
    write("figure.json", SkeletonFile);
    write("font.fnt", FontFile);
    write("map.tmx", MapFile);
    write("sparks.plist", ParticleFile);
    files::setAssetFolder(folder.path());
    // The messages outlive a test, so those of an earlier one would show up here.
    forgetAssetErrors();

    director().open({.mode = mode});
    director().replaceScene(Scene::createWithContacts());
    scene = director().scene().get();
}

}  // namespace engine
