/*
 * Draws small scenes off screen and checks the colours of chosen pixels. A test adds nodes to the
 * fixture's scene, takes screenshots through seenAt() or seenAround(), and often changes the nodes
 * between them. The picture quarters.png has its own colour in each quarter, so four samples tell
 * place, turn and mirroring at once. Tile maps are compared pixel by pixel with the output of
 * tmxrasterizer. The Labels tests only measure, so they use the fixture that runs without a
 * display.
 */
#include <chrono>

#include "engine/engine_test.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/render_texture.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/tilemap/tile_map.h"
#include "engine/ui/digit_text.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/progress_bar.h"

namespace engine {
namespace {

using namespace colors;
using testing::ElementsAre;
using Drawing = DrawingTest;
using Labels = EngineTest;

Color seenAt(int x, int y) {
    return pixelAt(director().screenshot(), x, y);
}

// Above left, above right, below left and below right of a point.
std::vector<Color> seenAround(int x, int y) {
    // One screenshot serves the four samples. At 8 pixels from the centre of the 32 by 32 picture
    // they fall in the middle of its quarters.
    const Image image = director().screenshot();
    return {pixelAt(image, x - 8, y + 8), pixelAt(image, x + 8, y + 8), pixelAt(image, x - 8, y - 8),
            pixelAt(image, x + 8, y - 8)};
}

TEST_F(Drawing, PlacesTurnsFlipsAndCutsSprites) {
    struct Case {
        void (*change)(Sprite&);
        std::vector<Color> seen;
    };
    // Colours go in the order of seenAround(). With the anchor at the bottom left the picture
    // covers 100 to 132 both ways, so only the sample at (108, 108) hits it, in its blue quarter.
    // Tinting multiplies: yellow times red leaves red, while green and blue turn black.
    const Case cases[] = {
        {[](Sprite&) {}, {Red, Green, Blue, Yellow}},
        {[](Sprite& sprite) { sprite.setRotation(90); }, {Blue, Red, Yellow, Green}},
        {[](Sprite& sprite) { sprite.setFlippedX(true); }, {Green, Red, Yellow, Blue}},
        {[](Sprite& sprite) { sprite.setFlippedY(true); }, {Blue, Yellow, Red, Green}},
        {[](Sprite& sprite) { sprite.setAnchor(BottomLeft); }, {Black, Blue, Black, Black}},
        {[](Sprite& sprite) { sprite.setColor(Red); }, {Red, Black, Black, Red}},
        {[](Sprite& sprite) {
             // The cut lies wholly in the green quarter. Doubled, its 12 pixels reach 12 from the
             // centre and cover the samples at 8; undoubled they would reach 6.
             sprite.setTextureRect({18, 2, 12, 12}), sprite.setScale(2);
         },
         {Green, Green, Green, Green}},
        {[](Sprite& sprite) { sprite.setRotationX(55); }, {Black, Red, Yellow, Black}},
    };
    for (const auto& [change, seen] : cases) {
        change(*scene->add(Sprite::create("quarters.png"), {.at = {100, 100}}));
        EXPECT_EQ(seenAround(100, 100), seen);
        scene->removeAllChildren();
    }
}

TEST_F(Drawing, OrdersByZThenArrivalAndCascadesOpacityOnlyWhenAsked) {
    const auto parent = scene->add(ColorLayer::create(Red, {10, 10}));
    const auto child = parent->add(ColorLayer::create(Green, {10, 10}), {.z = -1});
    EXPECT_EQ(seenAt(5, 5), Red);
    child->setZ(0);
    parent->add(ColorLayer::create(Blue, {10, 10}));
    // Without cascading, a parent that is itself invisible leaves its children fully opaque.
    parent->setOpacity(0);
    EXPECT_EQ(seenAt(5, 5), Blue);

    child->setZ(1);
    parent->setColor(Black);
    parent->setOpacity(128);
    parent->setCascadeOpacity(true);
    // Over black, blue at 128 gives 128 blue; green at 128 over that gives 128 green and halves
    // the blue to 64.
    EXPECT_THAT(seenAt(5, 5), LooksLike(Color{0, 128, 64}));
}

TEST_F(Drawing, ClipsInsideClipsAndLeavesNoStencilBehind) {
    const auto stencil = [](const Rect& rect) {
        auto node = DrawNode::create();
        node->addRect(rect, White);
        return node;
    };
    const auto outer = scene->add(ClippingNode::create(stencil({0, 0, 100, 200})));
    const auto inner = outer->add(ClippingNode::create(stencil({0, 100, 200, 100})));
    inner->add(ColorLayer::create(Red, {200, 200}));
    EXPECT_THAT(seenAround(100, 100), ElementsAre(Red, Black, Black, Black));
    // Inverting the inner clip shows what lies below y = 100, but the outer one still cuts at x =
    // 100, which leaves the lower left.
    inner->setInverted(true);
    EXPECT_THAT(seenAround(100, 100), ElementsAre(Black, Black, Red, Black));
    // Drawn after the nested clips, this one fills the four samples only if they left no stencil
    // values behind.
    scene->add(ClippingNode::create(stencil({0, 0, 200, 200})))->add(ColorLayer::create(Blue, {200, 200}));
    EXPECT_THAT(seenAround(100, 100), testing::Each(Blue));
}

TEST_F(Drawing, ShowsSkeletonsWithSkinsDrawOrderAndTurnedRegionsInOneBatch) {
    const auto figure = scene->add(Skeleton::create("figure.json", "figure.atlas"), {.at = {100, 100}});
    figure->setAttachment("glow", "green");
    scene->add(Sprite::create("quarters.png"), {.at = {300, 300}});
    EXPECT_EQ(seenAt(118, 118), Yellow);  // green light on red
    EXPECT_EQ(director().drawCalls(), 1);

    figure->setSkin("dressed");
    EXPECT_EQ(seenAt(100, 100), Green);
    figure->play("swap", false);
    figure->advance(0.5f);
    // The animation draws the back slot after the front one, so its red covers the green, and half
    // way from white to black the tint is 128.
    EXPECT_THAT(seenAt(100, 100), LooksLike(Color{128, 0, 0}));

    // A turned region lies on its page a quarter turn anticlockwise; this one is trimmed to its right half.
    figure->play("idle", false);
    figure->setSkin("");
    figure->setAttachment("back", "turned");
    // The attachment is 64 wide around x = 100, so its right half is centred at 116, where the
    // samples are taken.
    EXPECT_THAT(seenAround(116, 100), ElementsAre(Blue, Red, Yellow, Green));
}

TEST_F(Drawing, DecodesALargePictureWhileNothingIsDrawn) {
    const Image large{1024, 512, std::vector<Color>(1024 * 512, Red)};
    ASSERT_TRUE(large.savePng((folder.path() / "large.png").string()));
    const auto texture = Texture::load("large.png");

    // The deadline turns a decoder that never finishes into a failure instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Texture::isAnyDecoding() && std::chrono::steady_clock::now() < giveUp) step();
    EXPECT_FALSE(Texture::isAnyDecoding());
    scene->add(Sprite::create("large.png"), {.at = {640, 360}});
    EXPECT_EQ(seenAt(640, 360), Red);
}

TEST_F(Drawing, UsesShadersFromFilesAndNamesOneThatDoesNotCompile) {
    write("plain.vsh",
          "attribute vec2 position; uniform mat4 projection;"
          "void main() { gl_Position = projection * vec4(position, 0.0, 1.0); }");
    write("blue.fsh", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }");
    write("broken.fsh", "void main( {");
    scene->add(Sprite::create("quarters.png"), {.at = {100, 100}})->setShader(Shader::create("plain.vsh", "blue.fsh"));
    EXPECT_THAT(seenAround(100, 100), testing::Each(Blue));
    EXPECT_EQ(Shader::create("plain.vsh", "broken.fsh"), nullptr);
    EXPECT_THAT(assetErrors(), ElementsAre(testing::StartsWith("broken.fsh: ")));
}

TEST_F(Drawing, BuildsALayoutFileWithItsBarsAndDigits) {
    write("hud.csb", R"({"children": [{"tag": 1, "x": 100, "y": 100, "children": [
        {"type": "bar", "tag": 2, "image": "quarters.png", "percent": 50},
        {"type": "digits", "tag": 3, "x": 100, "image": "quarters.png", "cellWidth": 16, "cellHeight": 32}]}]})");
    const auto panel = scene->add(createFromLayout("hud.csb"))->child(1);
    panel->child<DigitText>(3)->setText("10");
    EXPECT_THAT(seenAround(100, 100), ElementsAre(Red, Black, Blue, Black));
    // Cells are 16 wide, so digit 0 is the left half of the picture and digit 1 the right: "10"
    // puts green and yellow before red and blue.
    EXPECT_THAT(seenAround(200, 100), ElementsAre(Green, Red, Yellow, Blue));
    panel->child<ProgressBar>(2)->setPercent(250);
    EXPECT_THAT(seenAround(100, 100), ElementsAre(Red, Green, Blue, Yellow));
}

TEST_F(Drawing, ColoursSingleLetters) {
    const auto label = scene->add(Label::create("font.fnt", "a猫a"), {.anchor = BottomLeft});
    // Letters are counted as characters, not bytes: index 2 is the last a, which starts at 10 + 20
    // = 30.
    label->setLetterColor(2, Red);
    EXPECT_EQ(seenAt(15, 5), Yellow);
    EXPECT_EQ(seenAt(35, 5), Red);
}

TEST_F(Drawing, LeavesParticlesBehindUnlessTheyFollowAndRemovesASpentEmitter) {
    const auto sparks = scene->add(ParticleSystem::create("sparks.plist"), {.at = {100, 100}});
    sparks->setRemoveWhenFinished(true);
    step(20);
    sparks->setX(300);
    // The particles stay where they were born, so the emitter's move to 300 does not show.
    EXPECT_EQ(seenAt(92, 108), Red);
    step(30);
    EXPECT_EQ(sparks->parent(), nullptr);

    const auto followers = scene->add(ParticleSystem::create("sparks.plist"), {.at = {100, 100}});
    followers->setFollow(ParticleSystem::Follow::Emitter);
    step(20);
    followers->setX(300);
    EXPECT_EQ(seenAt(92, 108), Black);
    EXPECT_EQ(seenAt(292, 108), Red);
}

TEST_F(Drawing, GivesTileMapsAsTheirEditorsRasteriserDoes) {
    std::vector<std::string> maps{files::fullPath("map.tmx")};
    // Slim installations leave out the editor's examples.
    for (const std::string example : {"desert", "sewers", "perspective_walls", "rpg/island"}) {
        const std::string file = "/usr/share/doc/tiled/examples/" + example + ".tmx";
        if (files::exists(file)) maps.push_back(file);
    }
    for (const std::string& file : maps) {
        const auto map = TileMap::load(file);
        const std::string out = folder.path() / "theirs.png";
        std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing '" + file + "' '" + out + "'";
        // Object groups are hidden in their picture, which leaves the tile layers to compare.
        for (const ObjectGroup& group : map->objectGroups()) command += " --hide-layer '" + group.name + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const Image theirs = Image::load(out);

        RenderTexture canvas(static_cast<int>(map->width()), static_cast<int>(map->height()));
        canvas.capture(*map);
        const Image ours = canvas.toImage();
        ASSERT_EQ(ours.pixels.size(), theirs.pixels.size()) << file;
        int different = 0;
        for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
            // Premultiplying makes the colour of a fully transparent pixel irrelevant. Value()
            // gives a bool, so each mismatch adds one.
            different += !testing::Value(premultiplied(ours.pixels[i]), LooksLike(premultiplied(theirs.pixels[i])));
        }
        EXPECT_EQ(different, 0) << file;
    }
}

TEST_F(Labels, WrapAtSpacesAndBetweenChineseCharactersButNotBeforeAComma) {
    struct Case {
        const char* text;
        float boxWidth;
        int lines;
        int firstOfLastLine;
    };
    // An a advances 10, a space 5 and a Chinese character or comma 20. In a box of 45, "猫猫，猫" has
    // room for two characters a line, but the comma may not open a line and takes the second 猫
    // along, which gives three lines, the last from letter 3. A width of 0 means no wrapping, and
    // line breaks count as letters.
    for (const auto& [text, boxWidth, lines, firstOfLastLine] : {
             Case{"aa aaa", 45, 2, 3},
             Case{"aaaaaa", 45, 2, 4},
             Case{"猫猫猫猫猫", 45, 3, 4},
             Case{"猫猫，猫", 45, 3, 3},
             Case{"a\n\na", 0, 3, 3},
         }) {
        const auto label = Label::create("font.fnt", text);
        label->setBox({boxWidth, 0});
        EXPECT_EQ(label->lineCount(), lines) << text;
        EXPECT_EQ(label->letterBounds(firstOfLastLine).origin(), Vec2(0, 0)) << text;
    }
}

TEST_F(Labels, AreKernedAndAlignedInTheirBoxAndReportAMissingCharacter) {
    const auto label = Label::create("font.fnt", "aba");
    label->setKerning(2);
    // Three advances of 10, minus 3 for the pair ab, plus 2 in each of the two gaps: 31.
    EXPECT_EQ(label->size(), (Size{31, 12}));
    label->setBox({101, 52});
    label->setAlignment(Align::Right, VerticalAlign::Center);
    // Right-aligned, the text starts at 101 - 31 = 70, and b follows at 70 + 10 - 3 + 2 = 79.
    // Centred, the line of 12 starts at (52 - 12) / 2 = 20.
    EXPECT_EQ(label->letterBounds(1).origin(), Vec2(79, 20));
    label->setText("狗");
    EXPECT_THAT(assetErrors(), ElementsAre("font.fnt: there is no character \"狗\""));
}

}  // namespace
}  // namespace engine
