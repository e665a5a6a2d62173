/*
 * Loads the story's lines from a JSON array on first use and looks them up by number in a table of
 * fixed length.
 */
#include "battle/dialog_lines.h"

#include <rapidjson/document.h>

#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "foundation/string_util.h"

namespace {

constexpr const char* kFile = "gameScene/dialog_lines.json";

std::vector<std::string> readLines() {
    const std::string text = engine::files::read(kFile);
    rapidjson::Document document;
    if (document.Parse(text.c_str()).HasParseError() || !document.IsArray()) {
        throw engine::AssetError(kFile, "not a JSON array of texts");
    }
    std::vector<std::string> lines;
    // An entry that is not a text still takes its place, so the numbers of later lines do not
    // shift.
    for (const auto& line : document.GetArray()) lines.push_back(line.IsString() ? gbk(line.GetString()) : "");
    return lines;
}

}  // namespace

const std::vector<std::string>& DialogLines::dialogData() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> lines = engine::loadOrReport(readLines);
        // Pads or cuts the table so that any number which line lets through has an entry: 1 is
        // index 0, 500 is index 499.
        lines.resize(kLineCount);
        return lines;
    }();
    return table;
}

std::optional<std::string> DialogLines::line(int number) {
    if (number < 1 || number > kLineCount) return std::nullopt;
    return dialogData()[number - 1];
}
