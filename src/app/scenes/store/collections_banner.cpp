// The banner over the plain shelf that leads to the collections.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "store/edition/zu_banner.h"
#include "store/preferences.h"
#include "store/screens/localized/resource_loader.h"
#include "store/screens/overlays/frame_animations.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 BANNER_SIZE{760, 260}, GNOME_SIZE{210, 210}, ARROW_SIZE{90, 90}, HAND_SIZE{40, 85};
constexpr float TEXT_LEFT = 300, WAVE_STEP = 0.4f, HAND_DOWN = -150, HAND_UP = -20;
constexpr int WAVE_FRAMES = 6;
constexpr const char* LANGUAGES[] = {"en", "ru"};

/// The gnome says its words in the store's language: the banner plays whichever clip it holds when the time comes.
class GnomeVoice final : public Component {
public:
    Ref<BookStore::ZuBanner> banner;

private:
    void OnWake() override {
        if (const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance())
            preferences->onLanguageChange.Add(Bind(this, &GnomeVoice::Choose));
        Choose();
    }
    void OnDestroy() override {
        if (const Ref<BookStore::Preferences> preferences = BookStore::Preferences::Instance())
            preferences->onLanguageChange.RemoveOwnedBy(this);
    }
    void Choose() {
        if (banner) banner->audioClip = AudioClip::Packaged("banner_gnome_" + BookStore::Preferences::Language());
    }
};

/// One of the banner's two pictures, right of the arrow: its words, drawn for each language on the content server.
Ref<SceneObject> Words(SceneObject& banner, LocalizedResourceLoader& loader, std::string name, int number) {
    SceneObject& area = Ui::AddRect(banner, std::move(name)).Stretch({TEXT_LEFT, 30, 20, 20}).Object();
    auto& picture = area.AddComponent<Ui::RawImage>();
    picture.SetRaycastTarget(false);
    picture.SetEnabled(false);
    std::vector<LocalizedResourceLoader::LoadLocalizedImage::LanguageData> languages;
    for (const std::string language : LANGUAGES)
        languages.push_back({language, "collections_words" + std::to_string(number) + "_" + language});
    loader.localizedImages.push_back(
        std::make_unique<LocalizedResourceLoader::LoadLocalizedImage>(picture, std::move(languages)));
    return area;
}

/// The gnome's hand, raised or lowered, turning about the wrist.
Ref<SceneObject> Hand(SceneObject& gnome, std::string name, float angle) {
    Ui::Image& hand = Picture(gnome, "ui/gnome_hand", Colors::WHITE, std::move(name));
    hand.GetRectTransform().SetPivot({0.5f, 0}).Place({0.5f, 0.3f}, {70, 0}, HAND_SIZE).SetPivot({0.5f, 0});
    hand.Object().SetLocalEuler({0, 0, angle});
    hand.Object().SetAsFirstSibling();
    hand.SetRaycastTarget(false);
    return hand.Object();
}

/// The gnome waves as it speaks: its hand goes up and down a few times, each pose a frame, and rests lowered.
BookStore::FrameAnimations& Wave(SceneObject& gnome) {
    auto& wave = gnome.AddComponent<BookStore::FrameAnimations>();
    for (int i = 0; i < WAVE_FRAMES; ++i) {
        wave.anim.frames.push_back(Hand(gnome, "Hand" + std::to_string(i), i % 2 ? HAND_UP : HAND_DOWN));
        wave.anim.frames.back()->SetActive(i == 0);
    }
    wave.anim.delay = WAVE_STEP;
    // The banner starts it when the gnome speaks; it also waves once as it first appears.
    wave.playOnStart = false;
    return wave;
}

}  // namespace

BookStore::ZuBanner& CollectionsBanner(SceneObject& shelfView) {
    Ui::Image& panel = Panel(shelfView, Theme::PURPLE, "CollectionsBanner");
    panel.GetRectTransform().Place({0, 0}, {Theme::MARGIN, Theme::MARGIN}, BANNER_SIZE);
    SceneObject& object = panel.Object();
    auto& banner = object.AddComponent<BookStore::ZuBanner>();
    Ui::Image& gnome = Picture(object, "ui/gnome", Colors::WHITE, "Gnome");
    gnome.GetRectTransform().Place({0, 0.5f}, {-20, 0}, GNOME_SIZE);
    gnome.SetRaycastTarget(false);
    banner.characterAnim = Wave(gnome.Object());
    object.AddComponent<GnomeVoice>().banner = banner;
    // The arrow rests at the banner's own resting place for it and bounces towards the words.
    Ui::Image& arrow = Picture(object, "ui/icons/back", Colors::WHITE, "Arrow");
    arrow.GetRectTransform().Place({0, 0.5f}, {}, ARROW_SIZE).SetPivot({0.5f, 0.5f});
    arrow.GetRectTransform().SetAnchoredPosition({BookStore::ZuBanner::ARROW_IN, 0});
    arrow.Object().SetLocalEuler({0, 0, 180});
    arrow.SetRaycastTarget(false);
    banner.arrow = arrow.GetRectTransform();
    auto& loader = object.AddComponent<LocalizedResourceLoader>();
    loader.prefix = "zuzu-resources/";
    banner.resourceLoader = loader;
    banner.banner1Objects = {Words(object, loader, "First", 1)};
    Ref<SceneObject> second = Words(object, loader, "Second", 2);
    second->SetActive(false);
    banner.banner2Objects = {second};
    // Shown for the languages that have collections, once the hub knows the language.
    object.SetActive(false);
    return banner;
}

}  // namespace StoreScreens
