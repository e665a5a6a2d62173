#pragma once

#include <memory>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "foundation/layout.h"

// The nodes that screens are put together from. Each passes its opacity on to its children, so that whatever is built
// of them fades as one.

using NodePtr = std::shared_ptr<engine::Node>;
using SpritePtr = std::shared_ptr<engine::Sprite>;
using LabelPtr = std::shared_ptr<engine::Label>;
using SkeletonPtr = std::shared_ptr<engine::Skeleton>;

// Lays a picture over its parent, corner on corner.
inline const engine::Placement AT_CORNER{.anchor = engine::BottomLeft, .at = {0, 0}};

// Assets that several screens show.
namespace art {
constexpr const char* BACKGROUND = "mainScene/000_pic_bg.png";
constexpr const char* BOTTOM_BAR = "mainScene/000_pic_xb_bg.png";
constexpr const char* CARD_FRAME = "mainScene/000_icon_xb_bg.png";
constexpr const char* SHOP_CARD_FRAME = "shopScene/000_icon_xb_bg.png";
constexpr const char* SLOT_FRAME = "weaponScene/030_icon_xbqiang_bg.png";
constexpr const char* LOCK = "mapScene/020_icon_suo.png";
constexpr const char* TOP_BAR = "mainScene/000_ani_zs";
constexpr const char* TOMATO_SPLAT = "mainScene/010_ani_zazhong";
constexpr const char* ARROW = "mapScene/020_ani_jiantou1";
}  // namespace art

NodePtr group();
SpritePtr picture(const std::string& file);
// A frame with a picture in it.
SpritePtr framed(const std::string& frameFile, const std::string& pictureFile);
// The text is UTF-8.
LabelPtr label(std::string text = {});
// From the stem of its two files.
SkeletonPtr skeleton(const std::string& stem, float scale = 1);
SkeletonPtr loopingSkeleton(const std::string& stem, const std::string& animation, float scale = 1);
// A black layer over the whole screen, still transparent.
NodePtr shade();
// The left and right arrows around a focused card.
SkeletonPtr focusArrows();

// Makes a label smaller if it is wider than its room.
void shrinkToFit(engine::Label& text, float room);
