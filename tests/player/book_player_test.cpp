/*
 * Sets up a player with the parts it needs and turns its callbacks into calls that wait. Open and
 * Close start the work, then run frames until a callback sets a flag or PATIENCE runs out; Settle
 * watches the player's own loading flag instead.
 */
#include "player/book_player_test.h"

#include "engine/audio/audio_mixer.h"
#include "engine/text/font.h"
#include "player/hud/hud.h"
#include "player/hud/hud_template.h"
#include "player/render/material_pool.h"
#include "player/transitions/screen_flip.h"
#include "player/transitions/screen_flip_template.h"

using namespace BookPlayer;

BookPlayerTest::BookPlayerTest() {
    SceneObject& object = SceneObject::Create("Player");
    // The object stays inactive while its parts are wired together and is switched on last, when
    // the player's fields are set.
    object.SetActive(false);
    player = &object.AddComponent<Player>();
    player->materialPool = object.AddComponent<MaterialPool>();
    AudioMixer& mixer = Service<AudioMixer>();
    player->audioMixer = &mixer;
    player->sceneAudioGroup = mixer.Group("sceneVolume");
    player->popupAudioGroup = mixer.Group("popupVolume");
    UI::ScreenFlip& flip = UI::BuildScreenFlip(object.AddChild("ScreenFlip"), nullptr);
    flip.player = player;
    HUD& hud = BuildHud(object.AddChild("HUD"), {&Font::Default()});
    hud.player = player;
    player->hud = hud;
    object.SetActive(true);
}

std::string BookPlayerTest::Write(const BookBuilder::Book& book, BookBuilder::DataFile format) {
    // A book without a uuid goes into a folder named "book". Books with the same uuid share one
    // path.
    const std::string path = folder.Path(book.ToTable().Get("uuid", "book"));
    book.Write(path, format);
    return path;
}

// Running out of patience fails the test but still returns no error, the same value as a
// successful load.
std::optional<Player::Error> BookPlayerTest::Open(const std::string& path, Table state) {
    bool done = false;
    std::optional<Player::Error> failure;
    // The callbacks write to locals of this call. The listener they are bound to is declared after
    // those locals and so is destroyed before them.
    Tracked listener;
    player->Load("book", path, Bind(&listener, [&] { done = true; }),
                 Bind(&listener, [&](Player::Error error) { done = true, failure = error; }), std::move(state));
    EXPECT_TRUE(RunUntil([&] { return done; }, PATIENCE)) << "the book at " << path << " neither opened nor failed";
    return failure;
}

void BookPlayerTest::Close() {
    bool done = false;
    Tracked listener;
    player->Unload(Bind(&listener, [&] { done = true; }));
    EXPECT_TRUE(RunUntil([&] { return done; }, PATIENCE)) << "the book did not unload";
    // Destroyed objects are freed at the end of the frame.
    Step();
}

void BookPlayerTest::Settle() {
    // The wait ends once loading is false, so the change must have begun before the call.
    EXPECT_TRUE(RunUntil([&] { return !player->loading; }, PATIENCE)) << "a scene change did not end";
}
