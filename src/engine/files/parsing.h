#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/files/files.h"

// What the readers of asset files share.
namespace engine {

// A fault in the text being parsed; `parseFile` adds the file's name.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Pieces>
[[noreturn]] void malformed(const Pieces&... cause) {
    throw FormatError(concat(cause...));
}

// What `parse` makes of the file's content. Throws AssetError.
template <typename Parse>
auto parseFile(const std::string& name, Parse parse) {
    try {
        return parse(files::read(name));
    } catch (const FormatError& error) {
        throw AssetError(name, error.what());
    }
}

std::string_view trimmed(std::string_view text);
// The trimmed pieces between the separators.
std::vector<std::string_view> split(std::string_view text, char separator);

// These throw FormatError.
double parseNumber(std::string_view text);
// A length, time or count: small enough that sums and products of such numbers stay finite.
float measure(double number);
// "rrggbb" or "rrggbbaa".
Color parseColor(std::string_view hex);
std::string decodeBase64(std::string_view text);
// Unpacks zlib or gzip data that must come to exactly `size` bytes.
std::string decompress(std::string_view packed, std::size_t size);

}  // namespace engine
