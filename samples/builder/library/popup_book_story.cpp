/*
 * Keeps the words of the pop-up book as two constant objects, one for each language, and hands out
 * a reference to the one that a locale code picks. The scene code reads the lines by position, so
 * an index means the same chapter in `chapterTitles`, `chapters` and `scenes`, and in both
 * languages: 0 is the forest, 1 the oak, 2 the pond. Both objects live until the program ends, so
 * a caller may keep the reference.
 */
#include "builder/library/popup_book_story.h"

#include <stdexcept>

namespace BookBuilder {
namespace {

// Designated initialisers must follow the order in which the struct declares its members.
// Neighbouring literals join without a gap, so a piece that breaks between words ends in its own
// space. The lines of a scene go to the fox, the first friend and the second: at the oak "Hello,
// Owl!" is the fox's, "Hoo-hoo! Look down low!" the owl's and "Peep!" the chick's.
const PopupStory ENGLISH{
    .locale = "en",
    .title = "Where Did the Moon Go?",
    .byline = "A pop-up story",
    .contents = "Contents",
    .theEnd = "The End",
    .readAgain = "Read it again",
    .toShelf = "Back to the shelf",
    .titleLines = {"Where Did", "the Moon Go?"},
    .chapterTitles = {"Evening in the Forest", "The Old Oak", "The Quiet Pond"},
    .chapters = {"One evening Little Fox looked up at the sky. The moon was gone! “Where did the moon go?” "
                 "asked Fox. “I will find it!”",
                 "Fox ran to the old oak, where Owl lived. “Owl, have you seen the moon?” Owl blinked her big "
                 "round eyes. “Look down low, not up high,” she said.",
                 "Fox came to the quiet pond. And there, in the still water, the moon was shining! “I found you!” "
                 "laughed Fox. Then the cloud drifted away, and the moon smiled down from the sky."},
    .scenes = {SceneWords{"Moon, where are you?", "Not under my leaves!", "Not here!"},
               SceneWords{"Hello, Owl!", "Hoo-hoo! Look down low!", "Peep!"},
               SceneWords{"I found you!", "Ribbit!", "Hello, Fox!"}},
};

const PopupStory RUSSIAN{
    .locale = "ru",
    .title = "Куда пропала луна?",
    .byline = "Сказка-раскладушка",
    .contents = "Оглавление",
    .theEnd = "Конец",
    .readAgain = "Читать ещё раз",
    .toShelf = "К другим книгам",
    .titleLines = {"Куда пропала", "луна?"},
    .chapterTitles = {"Вечер в лесу", "Старый дуб", "Тихий пруд"},
    .chapters = {"Однажды вечером Лисёнок посмотрел на небо. Луны не было! «Куда пропала луна? — спросил "
                 "Лисёнок. — Я её найду!»",
                 "Лисёнок побежал к старому дубу, где жила Сова. «Сова, ты не видела луну?» Сова моргнула "
                 "большими круглыми глазами. «Ищи внизу, а не наверху», — сказала она.",
                 "Лисёнок пришёл к тихому пруду. А там, в спокойной воде, сияла луна! «Я тебя нашёл!» — "
                 "засмеялся Лисёнок. Тут облако уплыло, и луна улыбнулась ему с неба."},
    .scenes = {SceneWords{"Луна, где ты?", "Под листьями нет!", "Тут нет!"},
               SceneWords{"Привет, Сова!", "Ух-ух! Ищи внизу!", "Пи-пи!"},
               SceneWords{"Я тебя нашёл!", "Ква-ква!", "Привет, Лисёнок!"}},
};

}  // namespace

// The code must match exactly: "EN", "en-US" or an empty string ends in the exception, with no
// fallback to English.
const PopupStory& PopupStoryIn(const std::string& locale) {
    if (locale == "en") return ENGLISH;
    if (locale == "ru") return RUSSIAN;
    throw std::invalid_argument("the pop-up book is not written in \"" + locale + "\"");
}

}  // namespace BookBuilder
