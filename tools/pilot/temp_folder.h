/*
 * Makes a uniquely named folder under the system's temporary directory for a single owner, as a
 * copy would remove the same folder twice.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A new folder that is removed, with all in it, when this object goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tamo-XXXXXX";
        // Replaces the X's in place, so the name is the real path afterwards.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        folder = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};
