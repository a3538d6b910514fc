#pragma once

#include "engine/scene/component.h"
#include "foundation/prefs/prefs.h"
#include "store/scene_instance.h"

namespace BookStore {

/// The store's settings. It keeps no copies: every getter reads the preference stores. Setters store, and tell their
/// listeners, only on a change.
class Preferences final : public Component, public SceneInstance<Preferences> {
public:
    /// Until one is chosen: "en" on an English system, else "ru".
    static std::string Language();
    void SetLanguage(const std::string& code);
    /// Makes the store's language the current one of the localization service, if that has it.
    static void ApplyLanguage();
    /// Has the localization service refresh its sources, once a run.
    static void InitializeLocalizationManager();

    static float MusicVolume();
    void SetMusicVolume(float volume);
    static float SoundFXVolume();
    void SetSoundFXVolume(float volume);

    /// Whether books are downloaded with WebP pictures. Until chosen, only on a high-resolution device.
    static bool IsWebpSupport();
    static void SetIsWebpSupport(bool value);
    static bool UseExternalStorage();
    void SetUseExternalStorage(bool value);

    /// Whether the user has gone to the rating page.
    static bool RateUs();
    static void SetRateUs(bool value);
    /// The version of the application that last took the catalogue from the server.
    static std::string AppVersionOnPlistUpdated();
    void SetAppVersionOnPlistUpdated(const std::string& version);

    void Save();

    /// Flags of the store's prompts and screens, and the books' reading counts.
    Prefs::Data prefs{"store-prefs"}, booksPrefs{"books-prefs"};
    Event<> onLanguageChange, onAudioVolumeChange;
    Event<bool> onUseExternalStorageChange;

private:
    void OnWake() override;
    void OnDisable() override { Save(); }
    void SetVolume(std::string_view key, float volume);
};

}  // namespace BookStore
