// The banner over the plain shelf that leads to the collections.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "store/edition/zu_banner.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 BANNER_SIZE{760, 260}, GNOME_SIZE{210, 210}, ARROW_SIZE{90, 90};
constexpr float TEXT_LEFT = 300;

/// One of the banner's two pictures: a line of text right of the arrow.
Ref<SceneObject> Words(SceneObject& banner, std::string name, std::string term) {
    SceneObject& area = Ui::AddRect(banner, std::move(name)).Stretch({TEXT_LEFT, 30, 20, 20}).Object();
    Ui::Text& text = TermText(area, std::move(term), Theme::BODY_SIZE, Theme::WHITE, TextAnchor::MiddleLeft);
    text.SetWrap(false);
    text.SetBestFit(static_cast<int>(Theme::SMALL_SIZE) / 2, static_cast<int>(Theme::BODY_SIZE));
    text.SetRaycastTarget(false);
    return area;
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
    // The arrow rests at the banner's own resting place for it and bounces towards the words.
    Ui::Image& arrow = Picture(object, "ui/icons/back", Colors::WHITE, "Arrow");
    arrow.GetRectTransform().Place({0, 0.5f}, {}, ARROW_SIZE).SetPivot({0.5f, 0.5f});
    arrow.GetRectTransform().SetAnchoredPosition({BookStore::ZuBanner::ARROW_IN, 0});
    arrow.Object().SetLocalEuler({0, 0, 180});
    arrow.SetRaycastTarget(false);
    banner.arrow = arrow.GetRectTransform();
    banner.banner1Objects = {Words(object, "First", "collections")};
    Ref<SceneObject> second = Words(object, "Second", "collections_call");
    second->SetActive(false);
    banner.banner2Objects = {second};
    // Shown for the languages that have collections, once the hub knows the language.
    object.SetActive(false);
    return banner;
}

}  // namespace StoreScreens
