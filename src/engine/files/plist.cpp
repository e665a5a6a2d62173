/*
 * Converts between value trees and XML property lists. Reading walks the parsed elements, with
 * readValue and readDictionary calling each other for nested containers. Writing builds the whole
 * text through the recursive toXml before the atomic writer gets it, so the target is not touched
 * until the text is complete. Data and dates are read as plain text, and are therefore written
 * back as strings.
 */
#include "engine/files/plist.h"

#include "engine/files/parsing.h"
#include "engine/files/xml.h"

namespace engine {
namespace {

Value readValue(const XmlElement& element);

ValueMap readDictionary(const XmlElement& dictionary) {
    ValueMap entries;
    const auto& items = dictionary.children;
    // Children are taken in twos, a key and then its value, so an odd count shows as a last key
    // without a partner. When a key is repeated, its last value stays.
    for (std::size_t i = 0; i < items.size(); i += 2) {
        if (items[i].name != "key" || i + 1 == items.size()) malformed("a <dict> must hold pairs of <key> and value");
        entries[items[i].text] = readValue(items[i + 1]);
    }
    return entries;
}

Value readValue(const XmlElement& element) {
    const std::string& kind = element.name;
    if (kind == "string" || kind == "data" || kind == "date") return element.text;
    // Going through Value cuts off a fraction and limits the range: 3.7 becomes 3, and 3000000000
    // becomes the largest int.
    if (kind == "integer") return Value(parseNumber(element.text)).asInt();
    if (kind == "real") return parseNumber(element.text);
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "dict") return readDictionary(element);
    if (kind != "array") malformed('<', kind, "> is no property-list value");
    ValueList list;
    for (const XmlElement& item : element.children) list.push_back(readValue(item));
    return list;
}

std::string escaped(std::string_view text) {
    // The reader drops a text of nothing but blanks unless they are written as references.
    const bool isBlank = trimmed(text).empty();
    std::string result;
    for (const char letter : text) {
        const bool isMarkup = letter == '&' || letter == '<' || letter == '>';
        // The conversion to int makes the stream print the letter's code, 38 for an ampersand,
        // where a char would print as itself.
        result += isMarkup || isBlank ? concat("&#", int{letter}, ';') : std::string(1, letter);
    }
    return result;
}

std::string tagged(std::string_view tag, const std::string& inner) {
    return concat('<', tag, '>', inner, "</", tag, ">\n");
}

std::string toXml(const Value& value) {
    const Value::Content& content = value.content();
    // The text of a flag, true or false, is itself the name of the empty element.
    if (std::holds_alternative<bool>(content)) return concat('<', value.asString(), "/>\n");
    if (std::holds_alternative<int>(content)) return tagged("integer", value.asString());
    if (std::holds_alternative<double>(content)) return tagged("real", value.asString());
    std::string inner = "\n";
    if (std::holds_alternative<ValueList>(content)) {
        for (const Value& item : value.asList()) inner += toXml(item);
        return tagged("array", inner);
    }
    if (std::holds_alternative<ValueMap>(content)) {
        // The map is sorted by key, so equal maps give the same text in whatever order they were
        // filled.
        for (const auto& [key, item] : value.asMap()) inner += tagged("key", escaped(key)) + toXml(item);
        return tagged("dict", inner);
    }
    // What is left is a text or a null; a null is written as an empty string, so the difference
    // between the two is lost in the file.
    return tagged("string", escaped(value.asString()));
}

}  // namespace

ValueMap readPlist(const std::string& name) {
    return parseFile(name, [](std::string text) {
        const XmlElement root = XmlElement::parse(std::move(text));
        const XmlElement* dictionary = root.child("dict");
        if (root.name != "plist" || !dictionary) malformed("not a <plist> with a <dict>");
        return readDictionary(*dictionary);
    });
}

bool writePlist(const std::string& path, const ValueMap& entries) {
    return files::writeAtomically(
        path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + toXml(entries) + "</plist>\n");
}

}  // namespace engine
