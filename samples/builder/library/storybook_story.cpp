#include "builder/library/storybook_story.h"

namespace BookBuilder {

const Told& StoryTitle() {
    static const Told title{"The Little Star", "Маленькая звёздочка"};
    return title;
}

// A star falls into the forest, and the animals of the forest take her home: a hedgehog finds her, an owl knows
// the way, the frogs sing them past the pond, and a fox's kite lifts her back into the sky.
const std::vector<Told>& StoryLines() {
    static const std::vector<Told> pages{
        {"One quiet night, a little star slipped off the sky and fell into the forest. Bump!",
         "Однажды тихой ночью маленькая звёздочка соскользнула с неба и упала в лес. Бух!"},
        {"A hedgehog woke up under a mushroom. \"Who is there?\" he asked, and sniffed the warm light.",
         "Под грибом проснулся ёжик. «Кто здесь?» — спросил он и понюхал тёплый свет."},
        {"\"It is me,\" said the star. \"I want to go home. My home is up in the sky.\"",
         "«Это я, — сказала звёздочка. — Я хочу домой. Мой дом высоко в небе»."},
        {"The hedgehog asked the wise old owl. \"Climb the tall hill,\" hooted the owl. \"The sky is close there.\"",
         "Ёжик спросил мудрую сову. «Заберитесь на высокий холм, — ухнула сова. — Там небо близко»."},
        {"They walked past the pond. The frogs sang a song for them: ribbit, ribbit, ribbit!",
         "Они шли мимо пруда. Лягушки пели им песню: ква, ква, ква!"},
        {"On the hill, a fox was flying a kite. \"Hold on tight,\" said the fox, \"and up you go!\"",
         "На холме лиса запускала воздушного змея. «Держись крепче, — сказала лиса, — и лети!»"},
        {"Up, up flew the kite, higher than the trees, and the little star jumped home.",
         "Выше, выше летел змей, выше деревьев, и звёздочка прыгнула домой."},
        {"Now every night the little star shines for her friends. Good night, little star!",
         "Теперь каждую ночь звёздочка светит своим друзьям. Спокойной ночи, звёздочка!"},
    };
    return pages;
}

}  // namespace BookBuilder
