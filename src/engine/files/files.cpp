/*
 * Turns asset names into paths, reads whole files, and replaces files by way of a draft. Reading
 * and the existence test both go through fullPath, which tries the search paths in order and
 * remembers the relative names it finds. The folders and remembered paths are shared by the whole
 * program, so setAssetFolder has to come before addSearchPath, whose folders it would drop.
 */
#include "engine/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "engine/files/asset_error.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

fs::path assetFolder = ".";
// The empty entry stands for the asset folder itself; being first, it lets a file there hide a
// namesake in a search path.
std::vector<fs::path> searchPaths{""};
std::unordered_map<std::string, std::string> foundPaths;  // by name
std::string writableFolder = "./";

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // An interrupted write is tried again, and a short one drops only the bytes that were
        // taken.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename survives a power cut only once its folder has been written out.
void syncFolderOf(const fs::path& path) {
    const int folder = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

void setAssetFolder(const std::string& folder) {
    assetFolder = fs::absolute(folder);
    searchPaths = {""};
    foundPaths.clear();
}

void addSearchPath(const std::string& folder) {
    // Remembered paths stay right, since a folder added last cannot come before the one where a
    // file was found.
    if (std::ranges::find(searchPaths, fs::path(folder)) == searchPaths.end()) searchPaths.emplace_back(folder);
}

void setWritablePath(const std::string& folder) {
    writableFolder = folder.ends_with('/') ? folder : folder + '/';
}

const std::string& writablePath() {
    return writableFolder;
}

std::string fullPath(const std::string& name) {
    if (const auto known = foundPaths.find(name); known != foundPaths.end()) return known->second;
    for (const fs::path& folder : searchPaths) {
        // Joining an absolute name discards the folders before it.
        const fs::path path = (assetFolder / folder / name).lexically_normal();
        std::error_code ignored;
        if (!fs::is_regular_file(path, ignored)) continue;
        if (fs::path(name).is_relative()) foundPaths[name] = path;
        return path;
    }
    return {};
}

bool exists(const std::string& name) {
    return !fullPath(name).empty();
}

std::string sibling(const std::string& file, const std::string& relativePath) {
    return (fs::path(file).parent_path() / relativePath).lexically_normal();
}

std::string read(const std::string& name) {
    const std::string path = fullPath(name);
    if (path.empty()) throw AssetError(name, "there is no such file");
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size; a failed open gives -1, which becomes 0, and the
    // read below then fails.
    std::string content(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    if (!file.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw AssetError(name, "the file cannot be read");
    }
    return content;
}

bool writeAtomically(const std::string& path, std::string_view content) {
    // The draft lies beside its target, because a rename works only within one file system.
    std::string draft = path + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // Closing comes first in the condition, so the descriptor is released even when writing
    // failed.
    if (::close(file) != 0 || !written || ::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace engine::files
