#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value inside a JsonDocument, or the absence of one. An absent value gives the fallback, or no elements;
// a value of the wrong kind throws FormatError.
class Json {
public:
    Json(const rapidjson::Value* value, std::string_view key) : value_(value), key_(key) {}

    explicit operator bool() const { return value_ != nullptr; }
    Json operator[](std::string_view key) const;

    bool isString() const;
    bool isArray() const;
    // Throws when absent.
    std::string_view string() const;
    std::string_view string(std::string_view fallback) const { return value_ ? string() : fallback; }
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const { return static_cast<int>(number(static_cast<float>(fallback))); }
    bool boolean(bool fallback) const;

    std::vector<Json> elements() const;
    std::vector<std::pair<std::string_view, Json>> members() const;

private:
    void require(bool isRightKind, std::string_view kind) const;

    const rapidjson::Value* value_;
    std::string_view key_;  // for messages
};

class JsonDocument {
public:
    // Throws FormatError.
    explicit JsonDocument(std::string text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    Json root() const;

private:
    std::string text_;  // the strings of the tree point into it
    std::unique_ptr<rapidjson::Document> tree_;
};

}  // namespace engine
