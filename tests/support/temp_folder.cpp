/*
 * Creates a uniquely named folder under the test framework's temporary directory, and removes it
 * on destruction.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "engine/io/files.h"

TempFolder::TempFolder() : path(testing::TempDir() + "picturebook-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so afterwards `path` holds the real name.
    if (!mkdtemp(path.data())) throw FileError("create", path, errno);
}

TempFolder::~TempFolder() {
    Files::TryRemove(path);
}
