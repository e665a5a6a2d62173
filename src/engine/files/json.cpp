/*
 * Parses JSON text into a tree and hands out light views of its values, each with a key by which a
 * complaint can name it. A null member or element becomes an absent value, so lookups can be
 * chained through missing parts and end in a fallback. The views and the texts they return point
 * into the document, which must outlive them.
 */
#include "engine/files/json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/files/parsing.h"

namespace engine {
namespace {

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

const rapidjson::Value* unlessNull(const rapidjson::Value& value) {
    return value.IsNull() ? nullptr : &value;
}

}  // namespace

void Json::require(bool isRightKind, std::string_view kind) const {
    if (!isRightKind) malformed('"', key_, "\" must be ", kind);
}

// The result keeps a view of `key`, not a copy, so the caller's text must last as long as the
// result is used. Of two equal keys the first wins.
Json Json::operator[](std::string_view key) const {
    if (!value_) return {nullptr, key};
    require(value_->IsObject(), "an object");
    for (const auto& member : value_->GetObject()) {
        if (textOf(member.name) == key) return {unlessNull(member.value), key};
    }
    return {nullptr, key};
}

bool Json::isString() const {
    return value_ && value_->IsString();
}

bool Json::isArray() const {
    return value_ && value_->IsArray();
}

std::string_view Json::string() const {
    require(isString(), "a text");
    return textOf(*value_);
}

float Json::number(float fallback) const {
    if (!value_) return fallback;
    require(value_->IsNumber(), "a number");
    // The limit of 1e7 in measure also keeps the cast in integer() within the range of an int.
    return measure(value_->GetDouble());
}

bool Json::boolean(bool fallback) const {
    if (!value_) return fallback;
    require(value_->IsBool(), "true or false");
    return value_->GetBool();
}

std::vector<Json> Json::elements() const {
    std::vector<Json> list;
    if (!value_) return list;
    require(value_->IsArray(), "a list");
    list.reserve(value_->Size());
    // Elements carry the key of their list, so a wrong one is reported under the list's name.
    for (const auto& element : value_->GetArray()) list.emplace_back(unlessNull(element), key_);
    return list;
}

std::vector<std::pair<std::string_view, Json>> Json::members() const {
    std::vector<std::pair<std::string_view, Json>> list;
    if (!value_) return list;
    require(value_->IsObject(), "an object");
    for (const auto& member : value_->GetObject()) {
        list.emplace_back(textOf(member.name), Json{unlessNull(member.value), textOf(member.name)});
    }
    return list;
}

JsonDocument::JsonDocument(std::string text) : text_(std::move(text)), tree_(std::make_unique<rapidjson::Document>()) {
    // Strings are decoded in place, overwriting text_. The iterative parser does not recurse, so
    // deep nesting cannot exhaust the call stack.
    tree_->ParseInsitu<rapidjson::kParseIterativeFlag>(text_.data());
    if (tree_->HasParseError()) {
        malformed("not JSON at byte ", tree_->GetErrorOffset(), ": ", GetParseError_En(tree_->GetParseError()));
    }
}

JsonDocument::~JsonDocument() = default;

Json JsonDocument::root() const {
    return {tree_.get(), "the document"};
}

}  // namespace engine
