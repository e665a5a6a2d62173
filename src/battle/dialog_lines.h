#pragma once

#include <optional>
#include <string>
#include <vector>

// What the characters of the story say. Cut-scenes name a line by its number, counted from 1.
struct DialogLines {
    static constexpr int kLineCount = 500;

    // In GBK, read from the assets when first asked for. The lines that the story does not use are empty.
    static const std::vector<std::string>& dialogData();
    // Nothing for a number outside the table.
    static std::optional<std::string> line(int number);
};
