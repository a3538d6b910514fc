#pragma once

#include "builder/book.h"
#include "engine/audio/audio_mixer.h"
#include "player/player.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

/// A player with a sound mixer, a HUD and, when asked for, a screen flip, that opens books written into a temporary
/// folder. Each page's camera clears the screen to a colour of its own, so the picture tells which page shows.
class SwitchTest : public EngineTest {
public:
    static constexpr Color32 FIRST{200, 40, 40, 255}, SECOND{40, 160, 60, 255}, THIRD{40, 60, 200, 255};
    static constexpr Color32 POPUP{230, 200, 40, 255};

    SwitchTest();

    /// A flat page of that colour.
    static BookBuilder::Scene Page(int id, Color32 color, const char* transition = "default");
    /// A custom popup scene.
    static BookBuilder::Scene Popup(int id, bool fullscreen);
    /// Writes the book, loads it and runs until its first page shows.
    void Open(BookBuilder::Book book);
    void AddScreenFlip();

    BookPlayer::Scene& SceneById(int id) const;
    BookPlayer::Scene* Current() const { return player.GetCurrentScene(); }
    float SceneVolume() const { return *Service<AudioMixer>().GetFloat("sceneVolume"); }
    float PopupVolume() const { return *Service<AudioMixer>().GetFloat("popupVolume"); }
    /// Runs until the player has finished its change.
    void Settle();

    TempFolder folder;
    SceneObject& root = SceneObject::Create("Player");
    BookPlayer::Player& player;
};
