/*
 * Converts a value to the type that is asked for. asDouble does the numeric work, and asInt and
 * asBool build on it, so null, lists and maps count as 0 and false. A failed lookup returns a
 * reference to a shared empty object, which lets lookups be chained without tests in between.
 */
#include "engine/files/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/files/parsing.h"

namespace engine {

bool Value::asBool() const {
    // A text is not judged by its number: "0.0" is true, although asDouble gives 0 for it.
    if (const auto* text = std::get_if<std::string>(&content_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    // Clamped first, because casting a double that an int cannot hold is undefined; 1e12 gives
    // INT_MAX.
    return static_cast<int>(std::clamp<double>(asDouble(), INT_MIN, INT_MAX));
}

double Value::asDouble() const {
    if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<int>(&content_)) return *whole;
    double number = 0;
    if (const auto* real = std::get_if<double>(&content_)) number = *real;
    if (const auto* text = std::get_if<std::string>(&content_)) {
        const std::string_view digits = trimmed(*text);
        // Reads as far as the text is a number: "12px" gives 12, while "px" leaves the 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    return std::isfinite(number) ? number : 0;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<int>(&content_)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&content_)) {
        std::array<char, 32> digits{};
        // These are the shortest digits that read back as the same double, at most 24 characters.
        return {digits.begin(), std::to_chars(digits.begin(), digits.end(), *real).ptr};
    }
    return {};
}

const ValueList& Value::asList() const {
    static const ValueList none;
    const auto* list = std::get_if<ValueList>(&content_);
    return list ? *list : none;
}

const ValueMap& Value::asMap() const {
    static const ValueMap none;
    const auto* map = std::get_if<ValueMap>(&content_);
    return map ? *map : none;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? null : entry->second;
}

}  // namespace engine
