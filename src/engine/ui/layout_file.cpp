/*
 * Builds a tree of nodes from a JSON file. For each object createOfType makes the node that its
 * type asks for, then build sets the properties common to all types and adds the children by
 * calling itself. Picture names are resolved beside the layout file.
 */
#include "engine/ui/layout_file.h"

#include "engine/files/json.h"
#include "engine/files/parsing.h"
#include "engine/ui/button.h"
#include "engine/ui/digit_text.h"
#include "engine/ui/progress_bar.h"

namespace engine {
namespace {

std::shared_ptr<Node> createOfType(const Json& json, const std::string& file) {
    const auto picture = [&](std::string_view key) { return files::sibling(file, std::string(json[key].string())); };
    const std::string_view type = json["type"].string("node");
    if (type == "sprite") return Sprite::create(picture("image"));
    if (type == "bar") return ProgressBar::create(picture("image"), json["percent"].number(100));
    if (type == "button") return Button::create(picture("image"), picture("pressedImage"));
    if (type == "digits") {
        const std::string_view first = json["first"].string("0");
        // DigitText counts from a single char, so a longer text or a character of several bytes is
        // refused.
        if (first.size() != 1) malformed("\"first\" must be one character");
        auto digits =
            DigitText::create(picture("image"), {json["cellWidth"].number(), json["cellHeight"].number()}, first[0]);
        digits->setText(std::string(json["text"].string("")));
        return digits;
    }
    if (type != "node") malformed("there is no node type \"", type, '"');
    auto node = Node::create();
    node->setSize({json["width"].number(), json["height"].number()});
    return node;
}

std::shared_ptr<Node> build(const Json& json, const std::string& file, int depth) {
    constexpr int Deepest = 32;
    // Limits the recursion. The root has depth 0, so 33 levels are possible.
    if (depth > Deepest) malformed("the nodes are nested too deeply");
    auto node = createOfType(json, file);
    node->setTag(json["tag"].integer(Node::NoTag));
    node->setName(std::string(json["name"].string("")));
    node->setZ(json["z"].integer());
    node->setPosition({json["x"].number(), json["y"].number()});
    // A missing key keeps the anchor that the node's type has set, such as the centre for digits.
    node->setAnchor({json["anchorX"].number(node->anchor().x), json["anchorY"].number(node->anchor().y)});
    node->setScale(json["scale"].number(1));
    node->setVisible(json["visible"].boolean(true));
    node->setOpacity(json["opacity"].integer(Opaque));
    // Lets a node's opacity reach its children as well.
    node->setCascadeOpacity(true);
    for (const Json& child : json["children"].elements()) node->add(build(child, file, depth + 1));
    return node;
}

}  // namespace

std::shared_ptr<Node> createFromLayout(const std::string& file) {
    const auto root = loadOrReport([&] {
        return parseFile(file, [&](std::string text) {
            // The document is a temporary that lives until build returns, so nodes must not keep
            // views into it; names and texts are copied into strings.
            return build(JsonDocument(std::move(text)).root(), files::fullPath(file), 0);
        });
    });
    // Callers get an empty node when the layout fails to load, so they need no null check.
    return root ? root : Node::create();
}

}  // namespace engine
