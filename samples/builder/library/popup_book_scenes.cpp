#include "builder/library/popup_book_scenes.h"

#include <cmath>
#include <vector>

#include "builder/library/popup_book.h"
#include "builder/library/popup_book_art.h"
#include "synth/instruments.h"
#include "synth/sequencer.h"

namespace BookBuilder::PopupBook {
namespace {

namespace Art = PopupArt;

/// The open pages lie this high above the table, in the room's units; the figures stand on them.
constexpr float PAGE_TOP = 3.2f;
/// Where the 3D book's camera looks at a standing scene from, and the point it looks at. The scene's camera stands
/// there too, so that a camera move that ends on its own place gives the book its view back.
constexpr Vec3 FRONT_VIEW{0, 35.4f, -69.2f}, FRONT_LOOK_AT{0, 11.2f, -2.4f};
constexpr Color32 ROOM{46, 40, 38, 255};
constexpr Color32 SAID{255, 250, 230, 255}, OUTLINE{90, 50, 30, 255};
/// Figures are drawn this many pixels to a unit of their height.
constexpr float FIGURE_PIXELS = 28;
/// The ids of a scene's figures that only stand, its emitters and its actions, after the scene's own.
constexpr int SCENERY = 10, SPARKS = 30, ACTIONS = 50;

/// The pitch, in degrees, of a camera at `from` that looks at `to` without turning sideways.
float PitchTowards(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z)));
}

struct Figure {
    std::string name, emoji;
    Vec3 at;
    float height;
};

/// A picture that stands on its node's origin, facing the camera: it folds down about its foot.
Table StandingLook(const std::string& key, float height) {
    const float half = height / 2;
    return Table{{"vertices", Vec3Array{{-half, 0, 0}, {half, 0, 0}, {half, height, 0}, {-half, height, 0}}},
                 {"uv0", Vec2Array{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                 {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}},
                 {"materials", List{Table{{"key", key}}}}};
}

Node FigureNode(int id, const Figure& figure) {
    return Node(figure.name, id).At(figure.at).Component("mesh", StandingLook(figure.emoji, figure.height));
}

/// A tapped figure hops, says `words` and plays `sound`.
Action Tap(int id, int node, const std::string& words, const std::string& sound) {
    return Action("TapTween", id)
        .Set("objects", List{node})
        .AutoStart()
        .Set("animate", true)
        .Set("text", words)
        .Set("text_size", 44)
        .Set("text_color", SAID)
        .Set("stroke_size", 6)
        .Set("stroke_color", OUTLINE)
        .Set("audio", Table{{"key", sound}});
}

/// Soft lights that drift up through `box` around the node and face the camera wherever it stands.
Node Sparks(int id, Vec3 at, Vec3 box, float rate) {
    Table record = StandingLook("spark", 1);
    record.Set("blending", "additive");
    record.Set("emitter_type", "CubeZone");
    record.Set("box_size", box);
    record.Set("velocity", Vec3(0, 0.6f, 0));
    record.Set("life_time", Vec2(2.5f, 4));
    record.Set("life_size", Vec2(1.4f, 0.6f));
    record.Set("life_opacity", Vec2(0.3f, 0.4f));
    record.Set("count", 60);
    record.Set("rate", rate);
    return Node("Sparks", id).At(at).Component("particles", record);
}

Scene StandingScene(const std::string& name, int id) {
    const float pitch = PitchTowards(FRONT_VIEW, FRONT_LOOK_AT);
    const Table camera{{"projection", "perspective"}, {"background", ROOM}};
    return Scene(name, "scene3d", id)
        .Set("left_page", name + "-left")
        .Set("right_page", name + "-right")
        .Add(Node("Camera", id + CAMERA).At(FRONT_VIEW).Rotation({pitch, 0, 0}).Component("camera", camera));
}

/// What every standing scene does: its sparks rise and its music plays for as long as it shows.
void AddAmbience(Scene& scene, int id) {
    scene.Add(Action("Particle", id + ACTIONS).Object(id + SPARKS).AutoStart())
        .Add(Action("Audio", id + ACTIONS + 1)
                 .AutoStart()
                 .Set("audio", Table{{"key", "night-music"}})
                 .Set("loop", true)
                 .Set("volume", 0.5f));
}

/// The forest at dusk: the fox asks the hedgehog and the snail where the moon has gone.
Scene Forest(const PopupStory& story, int id) {
    const SceneWords& said = story.scenes[0];
    Scene scene = StandingScene("forest", id);
    const std::vector<Figure> scenery{{"Spruce", "evergreen-tree", {-22, PAGE_TOP, 8}, 20},
                                      {"Fir", "evergreen-tree", {19, PAGE_TOP, 10}, 24},
                                      {"Oak", "deciduous-tree", {-4, PAGE_TOP, 14}, 17},
                                      {"Mushroom", "mushroom", {-12, PAGE_TOP, -14}, 5}};
    for (size_t i = 0; i < scenery.size(); ++i) scene.Add(FigureNode(id + SCENERY + static_cast<int>(i), scenery[i]));
    scene.Add(FigureNode(id + FOX, {"Fox", "fox", {-1, PAGE_TOP, -8}, 10}))
        .Add(FigureNode(id + FRIEND_ONE, {"Hedgehog", "hedgehog", {14, PAGE_TOP, -11}, 7}))
        .Add(FigureNode(id + FRIEND_TWO, {"Snail", "snail", {-19, PAGE_TOP, -12}, 5}))
        .Add(Sparks(id + SPARKS, {0, 16, 4}, {56, 12, 24}, 6))
        .Add(Tap(id + ACTIONS + 5, id + FOX, said.fox, "pop-high"))
        .Add(Tap(id + ACTIONS + 6, id + FRIEND_ONE, said.friendOne, "pop-low"))
        .Add(Tap(id + ACTIONS + 7, id + FRIEND_TWO, said.friendTwo, "pop-high"));
    AddAmbience(scene, id);
    return scene;
}

/// The old oak: a tap on the owl in its branches brings the camera up to her, and after a while back again.
Scene Oak(const PopupStory& story, int id) {
    const SceneWords& said = story.scenes[1];
    constexpr Vec3 OAK{-10, PAGE_TOP, 4}, OWL_ON_OAK{3, 16, -0.5f};
    const Vec3 owl = OAK + OWL_ON_OAK;
    const Vec3 closer{owl.x - 14, owl.y + 2, FRONT_VIEW.z};
    const float pitch = PitchTowards(FRONT_VIEW, FRONT_LOOK_AT);
    const float yaw = glm::degrees(std::atan2(owl.x - closer.x, owl.z - closer.z));
    constexpr float GLIDE = 1.5f, LOOK = 2.5f;
    const int zoomIn = id + ACTIONS + 10, wait = zoomIn + 1, zoomOut = zoomIn + 2;
    Scene scene = StandingScene("oak", id);
    scene
        .Add(FigureNode(id + SCENERY, {"Oak", "deciduous-tree", OAK, 30})
                 .Add(FigureNode(id + FRIEND_ONE, {"Owl", "owl", OWL_ON_OAK, 7})))
        .Add(FigureNode(id + SCENERY + 1, {"Spruce", "evergreen-tree", {22, PAGE_TOP, 12}, 18}))
        .Add(FigureNode(id + SCENERY + 2, {"Mushroom", "mushroom", {-24, PAGE_TOP, -6}, 5}))
        .Add(FigureNode(id + FOX, {"Fox", "fox", {12, PAGE_TOP, -10}, 11}))
        .Add(FigureNode(id + FRIEND_TWO, {"Chick", "hatching-chick", {-14, PAGE_TOP, -14}, 6}))
        .Add(Sparks(id + SPARKS, {0, 22, 12}, {60, 10, 16}, 5))
        .Add(Tap(id + ACTIONS + 5, id + FOX, said.fox, "pop-high"))
        .Add(Tap(id + ACTIONS + 6, id + FRIEND_ONE, said.friendOne, "hoot").On("Start", zoomIn))
        .Add(Tap(id + ACTIONS + 7, id + FRIEND_TWO, said.friendTwo, "pop-high"))
        .Add(Action("Camera", zoomIn)
                 .Object(id + CAMERA)
                 .Time(GLIDE)
                 .Set("target_vector", Vec3(closer.x, closer.y, 0))
                 .Set("target_rotation", Vec3(-PitchTowards(closer, owl), -yaw, 0))
                 .Set("ease_type", "easeInOut")
                 .Set("ease_function", "Sine")
                 .On("Complete", wait))
        .Add(Action("Timer", wait).Time(LOOK).On("Complete", zoomOut))
        .Add(Action("Camera", zoomOut)
                 .Object(id + CAMERA)
                 .Time(GLIDE)
                 .Set("target_vector", Vec3(FRONT_VIEW.x, FRONT_VIEW.y, 0))
                 .Set("target_rotation", Vec3(-pitch, 0, 0))
                 .Set("ease_type", "easeInOut")
                 .Set("ease_function", "Sine"));
    AddAmbience(scene, id);
    return scene;
}

/// The pond: the moon hides behind a cloud until the child pushes the cloud away, and then it shines.
Scene Pond(const PopupStory& story, int id) {
    const SceneWords& said = story.scenes[2];
    constexpr Vec3 MOON{12, 18, 20}, CLOUD_PLACE{12, 17, 17}, CLOUD_GONE{-30, 20, 17};
    const int cloud = id + CLOUD, slide = id + ACTIONS + 10, shine = slide + 1;
    Scene scene = StandingScene("pond", id);
    scene.Add(FigureNode(id + SCENERY, {"Reeds", "herb", {-26, PAGE_TOP, 6}, 9}))
        .Add(FigureNode(id + FRIEND_TWO, {"Moon", "full-moon-face", MOON, 11}))
        .Add(FigureNode(cloud, {"Cloud", "cloud", CLOUD_PLACE, 15}))
        .Add(FigureNode(id + FOX, {"Fox", "fox", {-17, PAGE_TOP, -10}, 10}))
        .Add(FigureNode(id + FRIEND_ONE, {"Frog", "frog", {-2, PAGE_TOP, -15}, 6}))
        .Add(Sparks(id + SPARKS, {0, 8, 0}, {50, 6, 30}, 5))
        .Add(Sparks(id + SPARKS + 1, MOON + Vec3(0, 5, -1), {10, 10, 2}, 20))
        .Add(Tap(id + ACTIONS + 5, id + FOX, said.fox, "pop-high"))
        .Add(Tap(id + ACTIONS + 6, id + FRIEND_ONE, said.friendOne, "pop-low"))
        .Add(Tap(id + ACTIONS + 7, id + FRIEND_TWO, said.friendTwo, "chime"))
        .Add(Action("TapTween", id + ACTIONS + 8)
                 .Set("objects", List{cloud})
                 .AutoStart()
                 .Set("audio", Table{{"key", "swish"}})
                 .On("Start", slide))
        .Add(Action("Transform", slide)
                 .Set("objects", List{cloud})
                 .Time(2)
                 .Set("transform_type", "position")
                 .Set("target_vector", CLOUD_GONE)
                 .Set("ease_type", "easeInOut")
                 .Set("ease_function", "Sine")
                 .On("Complete", shine))
        .Add(Action("Particle", shine).Object(id + SPARKS + 1).Time(3));
    AddAmbience(scene, id);
    return scene;
}

void AddFigurePictures(Book& book, const std::vector<std::string>& emoji) {
    for (const std::string& name : emoji) {
        book.AddPicture(name, Art::Figure(name, static_cast<int>(FIGURE_PIXELS * 16)));
    }
}

}  // namespace

void AddStandingScene(Book& book, const PopupStory& story, int chapter) {
    const int id = StandingScene(chapter);
    static const char* const NAMES[] = {"forest", "oak", "pond"};
    if (chapter == 0) book.Add(Forest(story, id));
    if (chapter == 1) book.Add(Oak(story, id));
    if (chapter == 2) book.Add(Pond(story, id));
    const Art::Spread ground = Art::GroundSpread(chapter, story);
    book.AddPicture(std::string(NAMES[chapter]) + "-left", ground.left)
        .AddPicture(std::string(NAMES[chapter]) + "-right", ground.right);
}

void AddSceneSounds(Book& book) {
    AddFigurePictures(book, {"evergreen-tree", "deciduous-tree", "mushroom", "fox", "hedgehog", "snail", "owl", "herb",
                             "hatching-chick", "full-moon-face", "cloud", "frog"});
    book.AddPicture("spark", Art::Spark());
    book.AddSound("pop-high", Synth::Pop(660, 990, 0.14).Normalise(0.5f).samples)
        .AddSound("pop-low", Synth::Pop(330, 500, 0.18).Normalise(0.5f).samples)
        .AddSound("swish", Synth::Swish(1400, 500, 0.9).Normalise(0.4f).samples)
        .AddSound("hoot", Synth::Tune(100).Play(Synth::Flute, "E4:1 C4:2").Once().Normalise(0.5f).samples)
        .AddSound("chime", Synth::Tune(240).Play(Synth::Bell, "C6 E6 G6 C7:2").Once().Normalise(0.4f).samples);
    // A slow lullaby on a music box over a soft flute, in C major.
    const Synth::Sound music = Synth::Tune(70)
                                   .Play(Synth::Bell, "E5 G5 C6 G5 | A5:2 G5:2 | F5 A5 G5 E5 | D5:4", 0.6f)
                                   .Play(Synth::Flute, "C4:4 | F4:4 | D4:4 | G3:4", 0.25f)
                                   .Loop();
    Synth::Sound quiet = music;
    book.AddSound("night-music", quiet.Normalise(0.3f).samples, SoundFormat::Opus);
}

}  // namespace BookBuilder::PopupBook
