#pragma once

#include "engine/ui/controls/button.h"

/// Gives a button the pictures of the store's language.
class LocalizeButton final : public Component {
public:
    struct LanguageData {
        std::string language;
        Ui::Sprite sprite;
        Ui::SpriteState spriteState;
    };

    std::vector<LanguageData> languages;
    bool localizeOnAwake = true;

    /// Without an entry for the language nothing changes.
    void Localize();

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<Ui::Button> button;
};

/// Gives an image the picture of the store's language.
class LocalizeImage final : public Component {
public:
    struct LanguageData {
        std::string language;
        Ui::Sprite sprite;
    };

    std::vector<LanguageData> languages;
    bool localizeOnAwake = true;

    void Localize();

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<Ui::Image> image;
};
