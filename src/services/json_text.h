#pragma once

#include <json/json.h>

#include <optional>
#include <string>

// No spaces, members in the order of their keys, and a line feed at the end.
inline std::string compactJson(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

// Nothing unless the text is a JSON object.
inline std::optional<Json::Value> parseJsonObject(const std::string& text) {
    try {
        Json::Value value;
        if (Json::Reader().parse(text, value) && value.isObject()) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
}
