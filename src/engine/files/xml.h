#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An XML element with everything inside it. What cannot be answered throws FormatError.
struct XmlElement {
    // The root element of a document.
    static XmlElement parse(std::string document);

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    const std::string& string(std::string_view attribute) const;
    std::string string(std::string_view attribute, std::string_view fallback) const;
    float number(std::string_view attribute, float fallback = 0) const;
    // A whole number within the two limits.
    int count(std::string_view attribute, int least, int most) const;
    // The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;

    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
};

}  // namespace engine
