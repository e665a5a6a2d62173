/*
 * Converts text between GB2312 and UTF-8 with iconv, turns numbers into text and back, and cuts
 * texts at separators or between UTF-8 characters. No state is kept between calls. The two code
 * page conversions share convert, which provides the buffer that code_convert fills; the list
 * functions build on each other, str2IntVector on splitStr and subUTF8 on parseUTF8.
 */
#include "foundation/string_util.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* GBK = "gb2312";
constexpr const char* UTF8 = "utf-8";
constexpr unsigned char FIRST_NON_ASCII = 0x80;
constexpr std::size_t CHINESE_CHARACTER_BYTES = 3;

std::string convert(const char* from, const char* to, std::string_view text) {
    // Two bytes for each input byte are enough either way: a two-byte Chinese character grows to
    // three in UTF-8, and ASCII stays at one. The extra pair leaves a zero behind the result,
    // which the find below needs to cut the buffer.
    std::string buffer(2 * (text.size() + 1), '\0');
    if (StringUtil::code_convert(from, to, text.data(), text.size(), buffer.data(), buffer.size()) != 0) return {};
    buffer.resize(buffer.find('\0'));
    return buffer;
}

// A lead byte begins with as many one bits as its character has bytes.
std::size_t characterLength(unsigned char lead) {
    // 0xE4 is 11100100 in binary: three leading ones, so three bytes. A stray continuation byte
    // has a single one and is taken as two, so parseUTF8 moves on in any case.
    return lead < FIRST_NON_ASCII ? 1 : std::clamp(std::countl_one(lead), 2, 7);
}

}  // namespace

int StringUtil::code_convert(const char* from, const char* to, const char* input, std::size_t length, char* output,
                             std::size_t size) {
    std::fill_n(output, size, '\0');
    iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return -1;
    char* unread = const_cast<char*>(input);  // iconv only advances the pointer
    const bool failed = iconv(converter, &unread, &length, &output, &size) == static_cast<std::size_t>(-1);
    iconv_close(converter);
    return failed ? -1 : 0;
}

std::string StringUtil::GBKToUTF(std::string_view text) {
    return convert(GBK, UTF8, text);
}

std::string StringUtil::UTFToGBK(std::string_view text) {
    return convert(UTF8, GBK, text);
}

int StringUtil::str2Int(std::string_view text) {
    const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

std::string StringUtil::double2Str(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string StringUtil::intArrayToString(std::span<const int> values) {
    std::string text;
    // {3, 5} becomes "3,5,". Read back with str2IntVector it gives 3, 5 and 0, the last from the
    // empty piece behind the final comma.
    for (const int value : values) text += int2Str(value) + ",";
    return text;
}

std::vector<std::string> StringUtil::splitStr(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at position 0 of any text, so it skips the loop and the whole
    // text becomes one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> StringUtil::str2IntVector(std::string_view text, std::string_view separator) {
    std::vector<int> values;
    for (const std::string& piece : splitStr(text, separator)) values.push_back(str2Int(piece));
    return values;
}

std::vector<std::string> StringUtil::parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        characters.emplace_back(text.substr(0, characterLength(text.front())));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string StringUtil::subUTF8(std::string_view text, int from, int to) {
    const std::vector<std::string> characters = parseUTF8(text);
    if (from < 0 || to > std::ssize(characters)) return {};
    std::string part;
    for (int i = from; i < to; ++i) part += characters[i];
    return part;
}

int StringUtil::getStringLength(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        i += static_cast<unsigned char>(text[i]) < FIRST_NON_ASCII ? 1 : CHINESE_CHARACTER_BYTES;
    }
    return count;
}
