#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A file that is missing, malformed or uses a feature we do not read. The message is "file: cause".
//
// Functions named `load` or `read` throw it. Functions named `create` report it and give an empty node,
// so one bad picture does not end the game.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& cause) : std::runtime_error(file + ": " + cause) {}
};

// Logs the error the first time it occurs, and remembers it.
void reportAssetError(const AssetError& error);

// Every distinct message reported so far.
const std::vector<std::string>& assetErrors();
void forgetAssetErrors();

// What `load` returns; or, when it throws an asset error, a default value after reporting that.
template <typename Load>
auto loadOrReport(Load load) -> decltype(load()) {
    try {
        return load();
    } catch (const AssetError& error) {
        reportAssetError(error);
        return {};
    }
}

}  // namespace engine
