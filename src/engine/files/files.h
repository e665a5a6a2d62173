#pragma once

#include <string>
#include <string_view>

// Where files are. An asset's name is looked up in the asset folder and then in each search path; an absolute path
// stands for itself.
namespace engine::files {

// Also forgets the search paths.
void setAssetFolder(const std::string& folder);
// A folder inside the asset folder, searched after those added before it.
void addSearchPath(const std::string& folder);

// The folder that the program may write to; the path that is returned ends in "/".
void setWritablePath(const std::string& folder);
const std::string& writablePath();

// Empty when there is no such file. An asset that has been found is not looked for again until the folders change.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);

// The name of a file that `file` refers to by a path relative to its own folder.
std::string sibling(const std::string& file, const std::string& relativePath);

// The whole file; throws AssetError.
std::string read(const std::string& name);

// Replaces the file in one step and durably, so that a crash leaves the old or the new content. False on failure.
[[nodiscard]] bool writeAtomically(const std::string& path, std::string_view content);

}  // namespace engine::files
