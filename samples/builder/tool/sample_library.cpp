// Writes the sample library: one folder per book, named by its id, under the folder given.
#include <cstdio>
#include <exception>
#include <string>

#include "builder/library/first_book.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        BookBuilder::FirstBook().Write(std::string(argv[1]) + "/good-morning-owl", BookBuilder::DataFile::Lzf);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
