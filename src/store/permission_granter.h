#pragma once

#include "engine/platform/java_bridge.h"
#include "engine/ui/graphics/raw_image.h"

/// The splash picture of the store's language, shown while the store scene loads.
class PermissionCanvas final : public Component {
public:
    struct SplashData {
        struct LanguageData {
            std::string language;
            /// A picture packaged with the application.
            std::string splash;
        };
        std::vector<LanguageData> languages;
    };

    Ref<Ui::RawImage> splash;
    SplashData splashData;

    /// Without a picture for the language the image keeps what it shows.
    void ResetSplash();
    const TexturePtr& Texture() const { return texture; }

private:
    TexturePtr texture;
};

/// The gate in front of the store. It keeps the screen awake, applies the store's language and, on Android, asks
/// once for consent to the privacy terms and explains the storage permission when it is refused. Then it loads the
/// store scene.
class PermissionGranter final : public Component {
public:
    enum class AndroidPermission { WRITE_EXTERNAL_STORAGE = 0 };

    static constexpr std::string_view PERMISSION_GRANTER = "PermissionGranter";
    static constexpr std::string_view PERMISSION_GRANTED = "PERMISSION_GRANTED";
    static constexpr std::string_view PLUGIN_CLASS = "com.quenchlowsoft.vexelplugins.PermissionGranter";
    static constexpr float STORE_DELAY = 1;

    Ref<PermissionCanvas> permissionCanvas;
    /// The scene that the gate leads to.
    std::string storeScene = "BookStore_XJ_ZU";
    /// Scheme and host of the privacy page.
    std::string privacyUrl;

    // The plug-in's messages.
    void permissionRequestCallbackInternal(const std::string& message);
    void GdprOk(const std::string& param);
    void GrantPermission(const std::string& permissionStr);
    void OpenSettings(const std::string& permissionStr);

    /// The privacy page in the store's language.
    std::string PrivacyPage() const;

private:
    void OnWake() override;
    void OnStart() override;
    void ListenToPlugin();
    void ShowDialog1();
    void ShowDialog2();
    void ShowDialogGdpr();
    bool ShouldShowRequestPermission();
    JavaValue CallPlugin(const std::string& method, JavaArguments arguments);
    Task LoadBookStore();

    bool secondDialogShow = false;
};
