#pragma once

#include <string>

#include "engine/core/bytes.h"

/// A file that is read or written piece by piece, and closed when this goes. Failures throw `FileError`.
class OpenFile {
public:
    enum class Mode { Read, Replace, Append };

    OpenFile(std::string path, Mode mode);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Fills as much of `buffer` as the file still has, and returns how much that is.
    size_t Read(std::span<uint8_t> buffer);
    void Write(ByteView content);
    /// Returns once what was written is on the disk.
    void Sync();
    size_t Size() const;

private:
    std::string path;
    int descriptor;
};
