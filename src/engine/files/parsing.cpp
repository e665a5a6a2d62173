/*
 * Reads the small notations found inside asset files: separated pieces, numbers, colours, base64
 * and compressed data. Input that a converter rejects ends in malformed, whose FormatError knows
 * the fault but not the file. trimmed and split return views into the text they are given, so that
 * text has to outlive the pieces.
 */
#include "engine/files/parsing.h"

#define ZLIB_CONST
#include <zlib.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

}  // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(trimmed(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so comparing the end refuses "12px".
    // It does accept "inf" and "nan", which the last test refuses.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        malformed('"', text, "\" is not a number");
    }
    return number;
}

float measure(double number) {
    constexpr double Largest = 1e7;
    if (std::abs(number) > Largest) malformed("the number ", number, " is out of range");
    return static_cast<float>(number);
}

Color parseColor(std::string_view hex) {
    std::uint32_t bits = 0;
    const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr;
    // Here too the whole text must have been used; at most eight hex digits always fit the 32
    // bits.
    if ((hex.size() != 6 && hex.size() != 8) || end != hex.data() + hex.size())
        malformed('"', hex, "\" is not a colour");
    // A missing alpha means opaque: ff8000 becomes ff8000ff, from which a shift by 24 gives the
    // red, ff.
    if (hex.size() == 6) bits = bits << 8 | Opaque;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        if (letter == '=' || Blanks.find(letter) != std::string_view::npos) continue;
        const std::size_t value = Alphabet.find(letter);
        if (value == std::string_view::npos) malformed("the data is not base64");
        // Each letter adds six bits, and a byte leaves once eight are waiting. "TWE=" goes from 6
        // bits to 12, writes "M" and keeps 4, then goes to 10, writes "a" and drops the last 2.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string decompress(std::string_view packed, std::size_t size) {
    // Adding 32 to the window bits makes zlib detect by itself whether the header is zlib's or
    // gzip's.
    constexpr int EitherHeader = MAX_WBITS + 32;
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(size);
    // Z_FINISH expects everything in one call: data longer than `size` never reaches Z_STREAM_END,
    // and shorter data leaves avail_out above zero.
    const bool whole = inflateInit2(&stream, EitherHeader) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole || stream.avail_out != 0) malformed("the compressed data is damaged or of the wrong size");
    return bytes;
}

}  // namespace engine
