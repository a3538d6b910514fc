/*
 * Reads and writes the store's settings in the default preferences, working out a fallback where
 * nothing is stored. Setters compare with the value in effect, store the new one and then fire the
 * matching event if the setting has one. Writing to disk is mostly left to `Save`, which runs on
 * pause, on disable and after a catalogue update.
 */
#include "store/preferences.h"

#include "engine/io/localization.h"
#include "store/analytics.h"
#include "store/common.h"
#include "store/saving.h"

namespace BookStore {
namespace {

constexpr std::string_view LANGUAGE = "language";
constexpr std::string_view MUSIC_VOLUME = "music_volume";
constexpr std::string_view SFX_VOLUME = "sfx_volume";
constexpr std::string_view WEBP_SUPPORT = "is_webp_support";
constexpr std::string_view EXTERNAL_STORAGE = "use_external_storage";
constexpr std::string_view RATE_US = "rate_us";
constexpr std::string_view CATALOGUE_APP_VERSION = "app_version_on_plist_updated";

// The work sits in the constructor, so asking for the service repeatedly refreshes the sources
// once.
struct LocalizationRefresh {
    LocalizationRefresh() { Service<Localization>().Refresh(); }
};

}  // namespace

// The fallback is not stored, so it follows the system: a French device gives "ru", and "en" once
// it is switched to English.
std::string Preferences::Language() {
    if (Prefs::HasKey(LANGUAGE)) return Prefs::Get(LANGUAGE, "ru");
    return Service<Platform>().SystemLanguage() == "en" ? "en" : "ru";
}

// The value is stored and applied before the event, so listeners that call `Language()` or
// translate a text get the new language.
void Preferences::SetLanguage(const std::string& code) {
    if (code == Language()) return;
    Prefs::Set(LANGUAGE, code);
    Analytics::ReportEvent("tap_language_" + code);
    ApplyLanguage();
    onLanguageChange();
}

void Preferences::ApplyLanguage() {
    Service<Localization>().SetLanguage(Language());
}

void Preferences::InitializeLocalizationManager() {
    Service<LocalizationRefresh>();
}

float Preferences::MusicVolume() {
    return Prefs::Get(MUSIC_VOLUME, 1.0f);
}

void Preferences::SetMusicVolume(float volume) {
    SetVolume(MUSIC_VOLUME, volume);
}

float Preferences::SoundFXVolume() {
    return Prefs::Get(SFX_VOLUME, 1.0f);
}

void Preferences::SetSoundFXVolume(float volume) {
    SetVolume(SFX_VOLUME, volume);
}

// An unset volume counts as 1. Values are stored within 0 to 1, so 1.4 becomes 1.
void Preferences::SetVolume(std::string_view key, float volume) {
    if (volume == Prefs::Get(key, 1.0f)) return;
    Prefs::Set(key, Clamp01(volume));
    onAudioVolumeChange();
}

bool Preferences::IsWebpSupport() {
    if (Prefs::HasKey(WEBP_SUPPORT)) return Prefs::Get(WEBP_SUPPORT, true);
    return Common::GetDeviceResolution() == Common::DeviceResolution::HighRes;
}

// Choosing what the device would get by default stores nothing.
void Preferences::SetIsWebpSupport(bool value) {
    if (value != IsWebpSupport()) Prefs::Set(WEBP_SUPPORT, value);
}

bool Preferences::UseExternalStorage() {
    return Prefs::Get(EXTERNAL_STORAGE, false);
}

void Preferences::SetUseExternalStorage(bool value) {
    if (value == UseExternalStorage()) return;
    Prefs::Set(EXTERNAL_STORAGE, value);
    onUseExternalStorageChange(value);
}

bool Preferences::RateUs() {
    return Prefs::Get(RATE_US, false);
}

void Preferences::SetRateUs(bool value) {
    if (value != RateUs()) Prefs::Set(RATE_US, value);
}

std::string Preferences::AppVersionOnPlistUpdated() {
    return Prefs::Get(CATALOGUE_APP_VERSION, "");
}

void Preferences::SetAppVersionOnPlistUpdated(const std::string& version) {
    Prefs::Set(CATALOGUE_APP_VERSION, version);
    Save();
}

// The settings above are in the default store; the other two hold the prompts' flags and the
// reading counts.
void Preferences::Save() {
    for (Prefs::Data* store : {&prefs, &booksPrefs, &Prefs::DefaultPrefs()}) TrySave(*store);
}

void Preferences::OnWake() {
    BecomeInstance();
    ApplyLanguage();
    // A mobile system may end a paused application without further notice, so pausing is the
    // moment to save; resuming needs nothing.
    Service<FrameEvents>().onPause.Add(Bind(this, [this](bool paused) {
        if (paused) Save();
    }));
}

}  // namespace BookStore
