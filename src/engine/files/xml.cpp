/*
 * Turns XML text into a tree of XmlElement values that own their strings. `parse` checks the
 * nesting, lets RapidXML build its nodes and copies them one by one, so nothing refers to the
 * parser afterwards. The lookups work on that copy. Attribute lookups without a fallback treat a
 * missing attribute as malformed input, the others answer with the fallback.
 */
#include "engine/files/xml.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "engine/files/parsing.h"

namespace engine {
namespace {

// The parser recurses once for each level, so a document must not be able to nest without limit.
void requireShallow(std::string_view document) {
    constexpr int Deepest = 100;
    int depth = 0;
    for (std::size_t at = 1; at < document.size(); ++at) {
        const char before = document[at - 1];
        const char here = document[at];
        // For "<a><b/></a>" the depth runs 1, 2, 1, 0: both "</" and "/>" go one level up, while
        // "<?" and "<!" open none.
        if ((before == '<' && here == '/') || (before == '/' && here == '>')) {
            depth = std::max(depth - 1, 0);
        } else if (before == '<' && here != '?' && here != '!' && ++depth > Deepest) {
            malformed("the elements are nested too deeply");
        }
    }
}

XmlElement convert(const rapidxml::xml_node<>& node) {
    XmlElement element;
    element.name = node.name();
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        // If an attribute is repeated, the last value stays.
        element.attributes[attribute->name()] = attribute->value();
    }
    for (const auto* inner = node.first_node(); inner; inner = inner->next_sibling()) {
        if (inner->type() == rapidxml::node_element) {
            element.children.push_back(convert(*inner));
        } else {
            // Pieces of text between child elements are joined without a gap.
            element.text += inner->value();
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::parse(std::string document) {
    requireShallow(document);
    rapidxml::xml_document<> tree;
    try {
        // RapidXML writes terminators into the text and its nodes point there, hence the parameter
        // by value, which lives until `convert` has copied everything.
        tree.parse<rapidxml::parse_validate_closing_tags>(document.data());
    } catch (const rapidxml::parse_error& error) {
        malformed("not well-formed XML (", error.what(), ')');
    }
    if (!tree.first_node()) malformed("there is no XML element");
    return convert(*tree.first_node());
}

const std::string& XmlElement::string(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) malformed('<', name, "> has no \"", attribute, '"');
    return found->second;
}

std::string XmlElement::string(std::string_view attribute, std::string_view fallback) const {
    return has(attribute) ? string(attribute) : std::string(fallback);
}

float XmlElement::number(std::string_view attribute, float fallback) const {
    // The fallback is for a missing attribute only; one that is present gets parsed.
    return has(attribute) ? measure(parseNumber(string(attribute))) : fallback;
}

int XmlElement::count(std::string_view attribute, int least, int most) const {
    const double value = parseNumber(string(attribute));
    // Both limits are allowed. They are tested on the double, since casting one beyond the range
    // of int is undefined.
    if (value < least || value > most) malformed("the \"", attribute, "\" of <", name, "> is out of range");
    return static_cast<int>(value);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Points into `children`, so it must not be kept across a change to that vector.
    return found == children.end() ? nullptr : &*found;
}

}  // namespace engine
