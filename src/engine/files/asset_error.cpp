/*
 * Keeps each distinct message in the order of its first report; a repeat is neither logged nor
 * stored until the list is cleared.
 */
#include "engine/files/asset_error.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string> reported;

}  // namespace

void reportAssetError(const AssetError& error) {
    if (std::ranges::find(reported, error.what()) != reported.end()) return;
    reported.emplace_back(error.what());
    logWarning(error.what());
}

const std::vector<std::string>& assetErrors() {
    return reported;
}

void forgetAssetErrors() {
    reported.clear();
}

}  // namespace engine
