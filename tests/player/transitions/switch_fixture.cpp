/*
 * Sets up the player tree for the transition tests and writes, loads and advances their books. The
 * constructor wires the mixer groups and the HUD into the player before any book is opened. Open
 * then saves the book, loads it from the folder and runs until the load callback fires, and Settle
 * does the waiting for later changes.
 */
#include "switch_fixture.h"

#include "player/hud/hud.h"
#include "player/hud/hud_template.h"
#include "player/transitions/screen_flip.h"
#include "player/transitions/screen_flip_template.h"

using namespace BookBuilder;

SwitchTest::SwitchTest() : player(root.AddComponent<BookPlayer::Player>()) {
    // The shared service mixer is used because SceneVolume and PopupVolume read their levels from
    // it.
    AudioMixer& mixer = Service<AudioMixer>();
    player.audioMixer = &mixer;
    player.sceneAudioGroup = mixer.Group("sceneVolume");
    player.popupAudioGroup = mixer.Group("popupVolume");
    BookPlayer::HUD& hud = BookPlayer::BuildHud(root.AddChild("HUD"), {});
    hud.player = &player;
    player.hud = hud;
}

BookBuilder::Scene SwitchTest::Page(int id, Color32 color, const char* transition) {
    return BookBuilder::Scene("Page " + std::to_string(id), "scene2d", id)
        .Set("transition", transition)
        .Add(Node("Camera", id + 1).At({0, 0, -10}).Component("camera", BookBuilder::Camera(color)));
}

BookBuilder::Scene SwitchTest::Popup(int id, bool fullscreen) {
    return BookBuilder::Scene("Popup " + std::to_string(id), "popup", id)
        .Set("popup", "custom")
        .Set("fullscreen", fullscreen)
        .Add(Node("Camera", id + 1).At({0, 0, -10}).Component("camera", BookBuilder::Camera(POPUP)))
        .Add(Node("Window", id + 2).Component("mesh", Quad(10, 8)));
}

void SwitchTest::Open(Book book) {
    book.Write(folder.Path());
    bool opened = false;
    player.Load("book", folder.Path(), Unowned([&opened] { opened = true; }));
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    // The callback can come before the opening has come to rest, so a second more is run.
    Run(1s);
}

void SwitchTest::AddScreenFlip() {
    BookPlayer::UI::ScreenFlip& flip = BookPlayer::UI::BuildScreenFlip(root.AddChild("ScreenFlip"), nullptr);
    flip.player = &player;
}

BookPlayer::Scene& SwitchTest::SceneById(int id) const {
    for (const Ref<BookPlayer::Scene>& scene : player.project->scenes) {
        if (scene->id == id) return *scene;
    }
    // An unknown id throws, so a caller never receives a reference to nothing.
    throw std::out_of_range("no such scene");
}

void SwitchTest::Settle() {
    ASSERT_TRUE(RunUntil([this] { return !player.loading; }));
    Step(2);
}
