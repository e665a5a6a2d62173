#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Conversions between code pages, and between numbers and text. Display texts are kept in GBK and become UTF-8
// just before they reach a label.
class StringUtil {
public:
    // Zeroes the output, then converts into it. 0 on success; -1 leaves what was converted before the failure.
    static int code_convert(const char* from, const char* to, const char* input, std::size_t length, char* output,
                            std::size_t size);
    // Both give an empty text when the input is not valid in its code page.
    static std::string GBKToUTF(std::string_view text);
    static std::string UTFToGBK(std::string_view text);
    static std::string GBK2UTF8(std::string_view text) { return std::string(text); }

    static std::string int2Str(int value) { return std::to_string(value); }
    // The leading decimal number, or 0 when there is none.
    static int str2Int(std::string_view text);
    // Six significant digits, no zeros at the end.
    static std::string float2Str(float value) { return double2Str(value); }
    static std::string double2Str(double value);
    // Every value followed by a comma.
    static std::string intArrayToString(std::span<const int> values);

    // Both keep the piece after the last separator, even when it is empty.
    static std::vector<std::string> splitStr(std::string_view text, std::string_view separator);
    static std::vector<int> str2IntVector(std::string_view text, std::string_view separator);

    // The characters of a UTF-8 text.
    static std::vector<std::string> parseUTF8(std::string_view text);
    // The characters [from, to); empty unless the whole range exists.
    static std::string subUTF8(std::string_view text, int from, int to);
    // The number of characters in a mix of ASCII and Chinese.
    static int getStringLength(std::string_view text);
};

// A display text, written readably in the source, in the code page in which the game keeps it.
inline std::string gbk(std::string_view utf8) {
    return StringUtil::UTFToGBK(utf8);
}
