#include "app/scenes/store/link_buttons.h"

#include "app/scenes/store/widgets.h"
#include "engine/io/localization.h"
#include "engine/ui/layout/layout_element.h"
#include "store/book_store.h"
#include "store/screens/settings/settings_popup.h"

namespace StoreUi {
namespace {

constexpr Vec2 LINK_SIZE{400, 140};

}  // namespace

void LinkButtons::OnWake() {
    // The store's language reaches the localization service before anybody hears of the change.
    Service<Localization>().onChange.Add(Bind(this, &LinkButtons::Refresh));
}

void LinkButtons::Refresh() {
    if (!buttons || !popup) return;
    for (const Ref<SceneObject>& button : buttons->Children()) button->Destroy();
    const BookStore::BookStore* hub = popup->bookStore.Get();
    const auto* language = hub && hub->data ? hub->data->CurrentLangData() : nullptr;
    const std::vector<BookStore::Structure::Task> links =
        language ? language->tasks : std::vector<BookStore::Structure::Task>();
    if (label) label->SetActive(!links.empty());
    for (const BookStore::Structure::Task& link : links) {
        Ref<Ui::Text> title;
        // The page's handler plays its click.
        Ui::Button& button =
            WithoutClick(PillButton(*buttons, link.id, Theme::BLUE, "",
                                    Bind(popup, [page = popup, url = link.url] { page->OpenUrl(url); }), &title));
        button.Object().AddComponent<Ui::LayoutElement>().SetMinSize(LINK_SIZE);
        title->SetText(link.title);
    }
}

}  // namespace StoreUi
