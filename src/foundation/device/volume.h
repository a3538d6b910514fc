#pragma once

#include <sys/statvfs.h>

#include <cerrno>

#include "engine/io/files.h"

/// The space of a storage volume in bytes, as this system measures it.
struct Volume {
    int64_t free, total;

    /// Throws `FileError` when `path` cannot be reached.
    static Volume Holding(const std::string& path) {
        struct statvfs blocks{};
        if (statvfs(path.c_str(), &blocks) != 0) throw FileError("measure the volume of", path, errno);
        return {static_cast<int64_t>(blocks.f_bavail * blocks.f_frsize),
                static_cast<int64_t>(blocks.f_blocks * blocks.f_frsize)};
    }
};
