/*
 * Makes the books that the benchmarks read and keeps their folders in a cache. The makers compute
 * everything from indices, with no random numbers, so a book is the same each time. They hand out
 * node ids by fixed ranges, which must not meet within a book. Cached stores what a writer makes
 * under a name, in the folder that an environment variable gives or else in a scratch folder;
 * CachedBook does this for a book, and ShareCache sets the variable for this process and its
 * children.
 */
#include "books.h"

#include <cstdlib>
#include <filesystem>

#include "bench_app.h"
#include "row.h"

namespace BenchBooks {
namespace {

using namespace BookBuilder;

constexpr const char* CACHE_VARIABLE = "PICTUREBOOK_BENCH_CACHE";
constexpr float PAGE_HEIGHT = 29.0f, PAGE_WIDTH = PAGE_HEIGHT * 16 / 9;
constexpr int GROUP = 10;
constexpr int PICTURE_SIZE = 1024, SPRITE_PIXELS = 128;
/// How far and how long a sprite drifts before it turns back.
constexpr float DRIFT = 6, DRIFT_TIME = 2;

Node CameraNode(int id) {
    return Node("Camera", id).At({0, 0, -10}).Component("camera", Camera({40, 50, 100, 255}));
}

/// A spread of positions over the page that looks scattered but is the same every time.
Vec3 Scattered(int index, float depth) {
    // Index 8 gives x = 58.48 - 51.56 - 25.78 = -18.85 and y = 25.36 - 14.5 = 10.86, with the
    // page's middle as origin.
    const float x = std::fmod(index * 7.31f, PAGE_WIDTH) - PAGE_WIDTH / 2;
    const float y = std::fmod(index * 3.17f, PAGE_HEIGHT) - PAGE_HEIGHT / 2;
    return {x, y, depth};
}

// Ids run on from the page's: id for the page, id + 1 for the camera and from id + 2 one for each
// node.
Scene NodesPage(int id, int nodes) {
    Scene page("Page " + std::to_string(id), "scene2d", id);
    page.Add(CameraNode(id + 1));
    int made = 0, next = id + 2;
    // `made` counts parents as well as leaves, so 25 nodes become groups of 10, 10 and 5, the last
    // a parent with 4 leaves.
    while (made < nodes) {
        Node group("Group", next++);
        group.At(Scattered(made, -1));
        ++made;
        for (int i = 0; i < GROUP - 1 && made < nodes; ++i, ++made) {
            const auto shade = static_cast<uint8_t>(made % 200 + 50);
            group.Add(
                Node("Leaf", next++)
                    .At({i * 0.1f, 0, 0})
                    .Component("mesh",
                               Table{{"width", 0.5f}, {"height", 0.5f}, {"color", Color32{shade, 90, 160, 255}}}));
        }
        page.Add(std::move(group));
    }
    return page;
}

Picture Painting(int index, int size) {
    Picture picture(size, size, {0, 0, 0, 255});
    Bitmap& pixels = picture.Pixels();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels.At(x, y) = {static_cast<uint8_t>(x * 255 / size), static_cast<uint8_t>(y * 255 / size),
                               static_cast<uint8_t>(index * 37), 255};
        }
    }
    for (int disc = 0; disc < 12; ++disc) {
        // Pictures take successive dozens of the sequence, so their discs lie differently. Place 8
        // has x = -18.85, which in a picture of 1024 becomes (-18.85 / 51.56 + 0.5) * 1024, about
        // 137.5 pixels.
        const Vec3 place = Scattered(index * 12 + disc, 0);
        picture.Disc({(place.x / PAGE_WIDTH + 0.5f) * size, (place.y / PAGE_HEIGHT + 0.5f) * size}, size / 10.0f,
                     {static_cast<uint8_t>(disc * 20), 200, static_cast<uint8_t>(255 - disc * 20), 255});
    }
    return picture;
}

}  // namespace

Book NodesBook(int nodes) {
    Book book("nodes-" + std::to_string(nodes));
    // An odd count leaves its extra node to the second page. For 10,000 nodes the first page ends
    // at id 5101 and the second starts at 10,100.
    book.Add(NodesPage(100, nodes / 2)).Add(NodesPage(100 + nodes, nodes - nodes / 2));
    return book;
}

Book SpritesBook(int sprites, int textures) {
    Book book("sprites-" + std::to_string(textures));
    Scene page("Sprites", "scene2d", 10);
    page.Add(CameraNode(11));
    page.Add(Node("Background", 12).Component("mesh", QuadLook("background", {PAGE_WIDTH, PAGE_HEIGHT})));
    book.AddPicture("background", Painting(0, PICTURE_SIZE));
    // 128 / (720 / 29) = 5.16 units, the size at which a picture pixel covers one screen pixel at
    // a height of 720.
    const float size = SPRITE_PIXELS / PIXELS_PER_UNIT;
    for (int k = 0; k < textures; ++k) {
        book.AddPicture("sprite-" + std::to_string(k), Painting(k + 1, SPRITE_PIXELS));
    }
    // Sprite ids have 4000 places before they reach the actions'.
    constexpr int FIRST_SPRITE = 1000, FIRST_ACTION = 5000;
    for (int i = 0; i < sprites; ++i) {
        // Neighbours share a picture, so that the picture changes as often as there are pictures.
        const std::string key = "sprite-" + std::to_string(i * textures / sprites);
        // A small step in depth for each sprite keeps two from sharing a plane; later ones lie
        // nearer the camera at z = -10.
        page.Add(Node("Sprite", FIRST_SPRITE + i)
                     .At(Scattered(i, -1 - i * 0.001f))
                     .Component("mesh", QuadLook(key, {size, size})));
        // The offset is -6, 0 or 6 across and -3 or 3 up, so no sprite stands still; times from 2
        // to 2.6 keep neighbours out of step.
        page.Add(Action("Transform", FIRST_ACTION + i)
                     .AutoStart()
                     .Set("objects", List{FIRST_SPRITE + i})
                     .Set("transform_type", "position")
                     .Set("is_offset", true)
                     .Set("ping_pong", true)
                     .Set("loop", true)
                     .Set("target_vector", Vec3{DRIFT * ((i % 3) - 1), DRIFT * ((i % 2) * 2 - 1) / 2, 0})
                     .Time(DRIFT_TIME + (i % 7) * 0.1f));
    }
    return book.Add(std::move(page));
}

Book PicturesBook(int pictures) {
    Book book("pictures");
    book.Add(Scene("Empty", "scene2d", 10).Add(CameraNode(11)));
    Scene page("Pictures", "scene2d", 20);
    page.Add(CameraNode(21));
    for (int i = 0; i < pictures; ++i) {
        const std::string key = "picture-" + std::to_string(i);
        book.AddPicture(key, Painting(i, PICTURE_SIZE), i % 2 ? ImageFormat::Webp : ImageFormat::Png);
        page.Add(Node("Picture", 100 + i).At(Scattered(i, -1)).Component("mesh", QuadLook(key, {6, 6})));
    }
    return book.Add(std::move(page));
}

Book ThreeDBook(int pages) {
    Book book("three-d");
    book.Set("type", "3d").Set("settings", Table{{"cover-front", "cover"}});
    book.Add(Scene("Buttons", "hud", 10).Add(CameraNode(11)));
    book.AddPicture("cover", Painting(0, 512));
    for (int i = 0; i < pages; ++i) {
        const std::string left = "left-" + std::to_string(i), right = "right-" + std::to_string(i);
        book.AddPicture(left, Painting(2 * i + 1, 512)).AddPicture(right, Painting(2 * i + 2, 512));
        book.Add(Scene("Spread", "contents", 100 + i).Set("left_page", left).Set("right_page", right));
    }
    return book;
}

std::string SampleLibrary() {
    // Found from the running program's own path, so the working directory does not matter.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "samples/library";
}

std::string SampleStorybook() {
    namespace fs = std::filesystem;
    std::string largest;
    uintmax_t largestSize = 0;
    for (const char* shelf : {"streaming/out", "books"}) {
        const fs::path folder = fs::path(SampleLibrary()) / shelf;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& book : fs::directory_iterator(folder)) {
            uintmax_t size = 0;
            for (const auto& file : fs::recursive_directory_iterator(book.path())) {
                if (file.is_regular_file()) size += file.file_size();
            }
            if (size > largestSize) largest = book.path(), largestSize = size;
        }
    }
    Check(!largest.empty(), "no sample book in " + SampleLibrary());
    return largest;
}

std::string Cached(const std::string& name, const std::function<void(const std::string& folder)>& write) {
    namespace fs = std::filesystem;
    static const ScratchFolder scratch;
    const char* shared = std::getenv(CACHE_VARIABLE);
    const fs::path folder = fs::path(shared ? shared : scratch.path) / name;
    // A folder that exists is taken as it is: after a change to what `write` makes, the name must
    // change or the cache be emptied.
    if (fs::exists(folder)) return folder;
    // Written aside and then renamed, so that a run that stops halfway leaves no half folder for the next.
    const fs::path part = folder.string() + ".part";
    fs::remove_all(part);
    write(part);
    fs::rename(part, folder);
    return folder;
}

std::string CachedBook(const std::string& name, const std::function<Book()>& make) {
    return Cached(name, [&](const std::string& folder) { make().Write(folder); });
}

void ShareCache(const std::string& folder) {
    setenv(CACHE_VARIABLE, folder.c_str(), 1);
}

}  // namespace BenchBooks
