#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// A loosely typed value, as property lists and map objects hold them. Asking for another type converts where that
// makes sense and otherwise gives zero or nothing, so `object["State"].asInt()` is 0 for a missing property.
class Value {
public:
    using Content = std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap>;

    Value() = default;
    Value(bool value) : content_(value) {}
    Value(int value) : content_(value) {}
    Value(double value) : content_(value) {}
    Value(const char* value) : content_(std::string(value)) {}
    Value(std::string value) : content_(std::move(value)) {}
    Value(ValueList value) : content_(std::move(value)) {}
    Value(ValueMap value) : content_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    const Content& content() const { return content_; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    // The entry of a map; a null value when this is no map or has no such key.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value&) const = default;

private:
    Content content_;
};

}  // namespace engine
