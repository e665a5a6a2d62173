/*
 * Builds the nodes of screens on top of the engine's factories, with one helper that turns on
 * opacity cascading before a node is handed out. The compound pieces are made from the simple
 * ones, so a framed picture or a looping skeleton gets that setting without asking for it.
 */
#include "widgets/pieces.h"

#include "engine/scene/color_layer.h"
#include "foundation/spine_utils.h"

using namespace engine;

namespace {

constexpr float KERNING = 2;

template <typename T>
std::shared_ptr<T> cascading(std::shared_ptr<T> node) {
    node->setCascadeOpacity(true);
    return node;
}

}  // namespace

NodePtr group() {
    return cascading(Node::create());
}

SpritePtr picture(const std::string& file) {
    return cascading(Sprite::create(file));
}

SpritePtr framed(const std::string& frameFile, const std::string& pictureFile) {
    auto frame = picture(frameFile);
    frame->add(picture(pictureFile), AT_CORNER);
    return frame;
}

LabelPtr label(std::string text) {
    auto node = cascading(Label::create(TEXT_FONT, std::move(text)));
    node->setKerning(KERNING);
    return node;
}

SkeletonPtr skeleton(const std::string& stem, float scale) {
    return cascading(SpineUtils::create(stem, scale));
}

SkeletonPtr loopingSkeleton(const std::string& stem, const std::string& animation, float scale) {
    auto node = skeleton(stem, scale);
    node->play(animation, true);
    return node;
}

NodePtr shade() {
    return ColorLayer::create(colors::Clear, DESIGN_SIZE);
}

SkeletonPtr focusArrows() {
    return loopingSkeleton("mainScene/000_ani_zyjd", "000_ani_zyjd_1");
}

void shrinkToFit(Label& text, float room) {
    // With a room of 600, a width of 800 gives a scale of 0.75. A text that fits sets the scale
    // back to 1, so a label that is reused does not stay small after a long line.
    text.setScale(text.width() > room ? room / text.width() : 1);
}
