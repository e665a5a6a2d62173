#pragma once

#include "engine/scene/node.h"

namespace engine {

// Builds the tree of nodes that a layout file describes. A faulty file is reported and gives an empty node.
//
// The file is one JSON object, the root node. Every node may have "tag", "name", "x", "y", "z", "anchorX", "anchorY",
// "scale", "visible", "opacity" and "children", a list of nodes. Its "type" decides the rest; picture paths are
// relative to the layout file:
//
//   "node" (default)  Node         "width", "height"
//   "sprite"          Sprite       "image"
//   "bar"             ProgressBar  "image", "percent"
//   "digits"          DigitText    "image", "cellWidth", "cellHeight", "first" (default "0"), "text"
//   "button"          Button       "image", "pressedImage"
std::shared_ptr<Node> createFromLayout(const std::string& file);

}  // namespace engine
