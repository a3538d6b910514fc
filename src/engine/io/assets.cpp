/*
 * Finds the packaged files from the executable's real location, whatever the working directory is.
 */
#include "engine/io/assets.h"

#include <filesystem>

const std::string& Assets::Folder() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

std::string Assets::Path(std::string_view name) {
    return (Folder() + "/").append(name);
}
