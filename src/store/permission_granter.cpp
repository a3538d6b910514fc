/*
 * Takes the user from launch to the store scene, with native dialogs on the way where Android
 * calls for them. `OnWake` prepares the language and registers the message handlers, and `OnStart`
 * either asks for consent or goes straight on. The dialogs are fire-and-forget: their buttons come
 * back as plug-in messages addressed to this object's name. Outcomes meet in
 * `permissionRequestCallbackInternal`, which loads the store, explains the permission or quits.
 */
#include "store/permission_granter.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/io/localization.h"
#include "engine/platform/platform.h"
#include "engine/platform/plugin_messages.h"
#include "engine/render/packaged_art.h"
#include "engine/scene/scenes.h"
#include "foundation/prefs/prefs.h"
#include "store/preferences.h"
#include "store/saving.h"

namespace {

// These keys live in the stored preferences: renaming one would make devices forget the flag and
// show its dialog again.
constexpr std::string_view GDPR_SHOWN = "gdpr_dialog_shown";
constexpr std::string_view FIRST_DIALOG_SHOWN = "first_permission_dialog_showed";
// The short name travels in the dialog messages, the full one goes to Android's permission check.
constexpr std::string_view WRITE_EXTERNAL_STORAGE = "WRITE_EXTERNAL_STORAGE";
constexpr std::string_view ANDROID_WRITE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view APPLICATION_DETAILS = "android.settings.APPLICATION_DETAILS_SETTINGS";

// Written out at once, so the flag does not depend on a later save if the application quits or is
// killed.
void SetFlag(std::string_view key) {
    Prefs::Set(key, true);
    BookStore::TrySave(Prefs::DefaultPrefs());
}

std::string Receiver() {
    return std::string(PermissionGranter::PERMISSION_GRANTER);
}

}  // namespace

void PermissionCanvas::ResetSplash() {
    const std::string language = BookStore::Preferences::Language();
    const auto found = std::ranges::find(splashData.languages, language, &SplashData::LanguageData::language);
    if (found == splashData.languages.end()) return;
    TexturePtr picture = PackagedTexture(found->splash);
    if (!picture || !splash) return;
    // White is set with the first picture alone, while `texture` is still empty; later pictures
    // leave the colour as it is.
    if (!texture) splash->SetColor(Colors::WHITE);
    texture = std::move(picture);
    splash->SetTexture(texture);
}

// The localization sources are refreshed before the language is applied. The handlers are
// registered here because `OnStart` may already show a dialog whose answer arrives as a message.
void PermissionGranter::OnWake() {
    Service<Platform>().SetKeepAwake(true);
    if (Object().Name() != PERMISSION_GRANTER) Object().SetName(Receiver());
    BookStore::Preferences::InitializeLocalizationManager();
    BookStore::Preferences::ApplyLanguage();
    ListenToPlugin();
}

void PermissionGranter::ListenToPlugin() {
    PluginMessages& messages = Service<Platform>().Messages();
    messages.Listen(Receiver(), "permissionRequestCallbackInternal",
                    Bind(this, &PermissionGranter::permissionRequestCallbackInternal));
    messages.Listen(Receiver(), "GdprOk", Bind(this, &PermissionGranter::GdprOk));
    messages.Listen(Receiver(), "GrantPermission", Bind(this, &PermissionGranter::GrantPermission));
    messages.Listen(Receiver(), "OpenSettings", Bind(this, &PermissionGranter::OpenSettings));
}

// Off Android, without a Java bridge, or once consent is stored, the gate acts as if permission
// had been granted and loads the store.
void PermissionGranter::OnStart() {
    const bool android = Service<Platform>().Kind() == PlatformKind::Android && Service<Platform>().Bridge();
    if (android && !Prefs::Get(GDPR_SHOWN, false)) return ShowDialogGdpr();
    permissionRequestCallbackInternal(std::string(PERMISSION_GRANTED));
}

// The order of the tests matters. A first refusal finds no stored flag and shows the first dialog
// without asking the plug-in. Later ones show it again while Android still allows an explanation,
// else the second dialog, which offers the settings. A refusal after that one quits.
void PermissionGranter::permissionRequestCallbackInternal(const std::string& message) {
    if (message == PERMISSION_GRANTED) {
        StartTask(LoadBookStore());
    } else if (secondDialogShow) {
        Application::Quit();
    } else if (!Prefs::Get(FIRST_DIALOG_SHOWN, false) || ShouldShowRequestPermission()) {
        ShowDialog1();
    } else {
        ShowDialog2();
    }
}

void PermissionGranter::GdprOk(const std::string&) {
    SetFlag(GDPR_SHOWN);
    permissionRequestCallbackInternal(std::string(PERMISSION_GRANTED));
}

// The message names the permission, while the plug-in takes its number, here 0; an unknown name is
// logged and nothing is requested.
void PermissionGranter::GrantPermission(const std::string& permissionStr) {
    if (permissionStr != WRITE_EXTERNAL_STORAGE) return Log::Warning("Unknown permission {}", permissionStr);
    CallPlugin("grantPermission", {static_cast<int32_t>(AndroidPermission::WRITE_EXTERNAL_STORAGE)});
}

// Android finds the settings page by a URI of the form `package:com.example.app`. An exception on
// the way is logged, and the gate stays where it was.
void PermissionGranter::OpenSettings(const std::string&) try {
    JavaBridge& bridge = *Service<Platform>().Bridge();
    const JavaObject uri =
        bridge.Class("android.net.Uri")
            ->Call("fromParts", {std::string("package"), Service<Platform>().AppIdentifier(), JavaValue()})
            .As<JavaObject>();
    const JavaObject intent = bridge.New("android.content.Intent", {std::string(APPLICATION_DETAILS), uri});
    bridge.CurrentActivity()->Call("startActivity", {intent});
} catch (const std::exception& error) {
    Log::Error("error : {}", error.what());
}

// With the language "ru" the result is `privacyUrl` followed by `/policy_ru.php/`.
std::string PermissionGranter::PrivacyPage() const {
    return privacyUrl + "/policy_" + BookStore::Preferences::Language() + ".php/";
}

// The arguments are positional, and "GdprOk" must match the name registered in `ListenToPlugin`,
// or the consent would never arrive.
void PermissionGranter::ShowDialogGdpr() {
    CallPlugin("showUrlDialog",
               {Translate("gdpr_title"), Translate("gdpr_message"), Translate("gdpr_button_ok"),
                Translate("gdpr_button_neutral"), Receiver(), std::string("GdprOk"), PrivacyPage(), std::string()});
}

void PermissionGranter::ShowDialog1() {
    SetFlag(FIRST_DIALOG_SHOWN);
    CallPlugin("showDialog", {Translate("permission_title"), Translate("permission_text1"), std::string("OK"),
                              Receiver(), std::string("GrantPermission"), std::string(WRITE_EXTERNAL_STORAGE)});
}

// The flag is kept in memory, not stored, so a new run starts again without it.
void PermissionGranter::ShowDialog2() {
    secondDialogShow = true;
    CallPlugin("showDialog", {Translate("permission_title"), Translate("permission_text2"), std::string("OK"),
                              Translate("settings"), Receiver(), std::string("GrantPermission"),
                              std::string("OpenSettings"), std::string(WRITE_EXTERNAL_STORAGE)});
}

bool PermissionGranter::ShouldShowRequestPermission() {
    return CallPlugin("shouldShowRequestPermission", {std::string(ANDROID_WRITE_PERMISSION)}).As<bool>();
}

// The plug-in's methods expect the current activity first, so callers pass the remaining arguments
// only. Throws `JavaError` where there is no Java bridge.
JavaValue PermissionGranter::CallPlugin(const std::string& method, JavaArguments arguments) {
    JavaBridge* bridge = Service<Platform>().Bridge();
    if (!bridge) throw JavaError("the permission plug-in needs a Java runtime");
    arguments.insert(arguments.begin(), bridge->CurrentActivity());
    return bridge->KeptClass(std::string(PLUGIN_CLASS))->Call(method, arguments);
}

// The splash is set before the wait, so the picture in the right language covers both the
// one-second delay and the loading.
Task PermissionGranter::LoadBookStore() {
    if (permissionCanvas) permissionCanvas->ResetSplash();
    co_await Seconds(STORE_DELAY);
    const Scenes::Loading loading = Service<Scenes>().LoadAsync(storeScene);
    co_await loading;
}
