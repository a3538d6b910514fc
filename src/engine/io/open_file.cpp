/*
 * Wraps a POSIX file descriptor that is opened by the constructor and closed by the destructor.
 * Read and Write loop until the whole span is dealt with, since one system call may handle only a
 * part of it. Failures carry errno into a FileError.
 */
#include "engine/io/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/files.h"

namespace {

// The process's umask is taken off: with 022, a new file gets 0644.
constexpr mode_t PERMISSIONS = 0666;

int FlagsFor(OpenFile::Mode mode) {
    // Without O_NONBLOCK, opening a named pipe would wait for ever for its other end.
    constexpr int ALWAYS = O_CLOEXEC | O_NONBLOCK;
    if (mode == OpenFile::Mode::Read) return ALWAYS | O_RDONLY;
    return ALWAYS | O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

OpenFile::OpenFile(std::string filePath, Mode mode) : path(std::move(filePath)) {
    // c_str() would end at the zero byte, and a different file would be opened.
    if (path.find('\0') != std::string::npos) throw FileError("open", path, EINVAL);
    descriptor = open(path.c_str(), FlagsFor(mode), PERMISSIONS);
    // The destructor does not run after a throw here, so it never closes a negative descriptor.
    if (descriptor < 0) throw FileError("open", path, errno);
}

OpenFile::~OpenFile() {
    close(descriptor);
}

size_t OpenFile::Read(std::span<uint8_t> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        // The macro repeats a call that a signal interrupted before it read anything.
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data() + filled, buffer.size() - filled));
        if (count < 0) throw FileError("read", path, errno);
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

void OpenFile::Write(ByteView content) {
    while (!content.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size()));
        if (count < 0) throw FileError("write", path, errno);
        content = content.subspan(count);
    }
}

void OpenFile::Sync() {
    if (fdatasync(descriptor) != 0) throw FileError("write", path, errno);
}

size_t OpenFile::Size() const {
    struct stat facts = {};
    if (fstat(descriptor, &facts) != 0) throw FileError("read", path, errno);
    // Linux lets a folder be opened for reading, so it is turned away here.
    if (S_ISDIR(facts.st_mode)) throw FileError("read", path, EISDIR);
    return facts.st_size;
}
