// Writes the words that the store's characters say, in each of its languages, into the folder that it is given.

#include <cstdio>
#include <filesystem>
#include <string>

#include "builder/art/narration.h"
#include "synth/sound.h"

namespace {

struct Line {
    const char* name;
    const char* en;
    const char* ru;
};

/// The shelves' decorations, and the character on the banner of the collections.
constexpr Line LINES[] = {
    {"decor_owl", "Hoo hoo! Pick a book, and we will read it together!",
     "Угу! Выбери книжку, и мы прочитаем её вместе!"},
    {"banner_gnome", "Look! Books and games, all in one place!", "Смотри! Книжки и игры, все вместе!"},
};

bool Write(const std::filesystem::path& path, const std::string_view text, const char* language) {
    return Synth::Sound{BookBuilder::Narrate(text, language).samples}.Normalise(0.5f).WriteWav(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_voices FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Line& line : LINES) {
        const std::string name = line.name;
        if (!Write(folder / (name + "_en.wav"), line.en, "en") || !Write(folder / (name + "_ru.wav"), line.ru, "ru"))
            return 1;
    }
}
