#include "store_site.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/render/image/image_codec.h"
#include "foundation/codecs/bor.h"
#include "foundation/device/zip_util.h"

namespace StoreSite {
namespace {

constexpr const char* LANGUAGES[] = {"en", "ru"};
constexpr const char* SUFFIXES[] = {"", "@2x", "@3x"};
constexpr const char* EN_TITLES[] = {"The Sleepy Owl",  "Ten Little Boats", "Where Is Teddy?", "The Big Red Bus",
                                     "Milo Loves Rain", "Moon Garden",      "Hop, Bunny, Hop", "Snow for Sasha"};
constexpr const char* RU_TITLES[] = {"Сонная сова",  "Десять лодочек", "Где мишка?",        "Большой красный автобус",
                                     "Мило и дождь", "Лунный сад",     "Прыг, зайка, прыг", "Снег для Саши"};
constexpr uint32_t COLORS[] = {0xF6B26B, 0x8FD3C8, 0xF4A6B8, 0xEF5B5B, 0x7FB5E8, 0x9B7BE0, 0x9BD37A, 0xA8D8F0};

/// A cheerful picture: a coloured page with a sun and a hill.
Bytes Picture(IntVec2 size, uint32_t color) {
    Bitmap bitmap(size, Color::Hex(color));
    const Vec2 sun{size.x * 0.7f, size.y * 0.72f};
    const float radius = size.y * 0.14f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float hill = size.y * (0.3f + 0.08f * std::sin(x * 6.0f / size.x));
            if (y < hill) bitmap.At(x, y) = Color::Hex(0x5DBB63);
            if (glm::distance(Vec2(x, y), sun) < radius) bitmap.At(x, y) = Color::Hex(0xFFE066);
        }
    }
    return EncodePng(bitmap);
}

/// Each language has books of its own.
int Id(int index, const std::string& language) {
    return FIRST_ID + index + (language == "ru" ? RUSSIAN_OFFSET : 0);
}

Table Book(int index, const std::string& language) {
    const int id = Id(index, language);
    return Table{{"id", id},
                 {"title", Title(id, language)},
                 {"version", 1},
                 {"images_version", 1},
                 {"screens_count", 3},
                 {"keywords", index < 2 ? "top" : ""},
                 {"order", index < 2 ? 2 - index : 0},
                 {"local", index == 7},
                 {"builds", Table{{"ios", List{fmt::format("{}-ios-{}-lowres.zip", id, language)}}}}};
}

List Collections(const std::string& language) {
    List collections;
    for (int i = 0; i < 4; ++i) {
        collections.Add(Table{{"id", fmt::format("set{}", i + 1)},
                              {"title", fmt::format("Set {}", i + 1)},
                              {"visible", i != 3},
                              {"available", i != 2},
                              {"image", fmt::format("set{}", i + 1)},
                              {"books", List{Id(2 * i, language), Id(2 * i + 1, language)}}});
    }
    return collections;
}

void WritePictures(const std::string& store) {
    for (const char* suffix : SUFFIXES) {
        for (int i = 0; i < BOOKS; ++i) {
            for (const char* language : LANGUAGES) {
                const std::string name = fmt::format("{}/{}{}.jpg", language, Id(i, language), suffix);
                Files::Write(store + "/covers/" + name, Picture({300, 400}, COLORS[i]));
                for (int n = 0; n < 3; ++n) {
                    Files::Write(fmt::format("{}/screens/{}/{}-{}{}.jpg", store, language, Id(i, language), n, suffix),
                                 Picture({640, 360}, COLORS[(i + n) % BOOKS]));
                }
            }
        }
        for (int i = 1; i <= 4; ++i) {
            Files::Write(fmt::format("{}/zuzu-resources/set{}{}.png", store, i, suffix),
                         Picture({680, 300}, COLORS[i]));
        }
    }
}

/// Archives that unpack into a folder which is not a book the player can read.
void WriteArchives(const std::string& store) {
    const std::string page = store + "/files/page.txt";
    Files::WriteText(page, "a page");
    for (int i = 0; i < BOOKS; ++i) {
        for (const char* language : LANGUAGES) {
            ZipUtil::Zip(fmt::format("{}/files/{}-ios-{}-lowres.zip", store, Id(i, language), language), {page});
        }
    }
}

}  // namespace

std::string Title(int id, const std::string& language) {
    return language == "ru" ? RU_TITLES[id - FIRST_ID - RUSSIAN_OFFSET] : EN_TITLES[id - FIRST_ID];
}

Table Catalogue() {
    Table languages;
    for (const char* language : LANGUAGES) {
        List books, main;
        for (int i = 0; i < BOOKS; ++i) {
            books.Add(Book(i, language));
            main.Add(Id(i, language));
        }
        languages.Set(language, Table{{"books", books}, {"mainbooks", main}, {"collections", Collections(language)}});
    }
    return Table{{"languages", languages}};
}

void Write(const std::string& folder, const std::string& storeId) {
    const std::string store = folder + "/stores/" + storeId;
    Files::CreateFolder(store + "/files");
    Files::Write(store + "/data.bor", BOR::Encode(Catalogue()));
    WritePictures(store);
    WriteArchives(store);
}

}  // namespace StoreSite
