#include "app/scenes/store/link_buttons.h"

#include "app/scenes/store/widgets.h"
#include "engine/io/localization.h"
#include "engine/ui/layout/layout_element.h"
#include "store/book_store.h"
#include "store/edition/zu_book_store.h"
#include "store/screens/settings/settings_popup.h"

namespace StoreUi {
namespace {

constexpr Vec2 LINK_SIZE{400, 140};

struct Page {
    std::string id, title, url;
};

/// The edition's pages are set on its scene; the plain store's come with the catalogue, per language.
std::vector<Page> Pages(const BookStore::BookStore* hub) {
    std::vector<Page> pages;
    if (const auto* edition = dynamic_cast<const ZuBookStore*>(hub)) {
        for (const ZuBookStore::ZuTaskData& task : edition->zuTasks) pages.push_back({task.id, task.title, task.url});
        return pages;
    }
    const auto* language = hub && hub->data ? hub->data->CurrentLangData() : nullptr;
    if (!language) return pages;
    for (const BookStore::Structure::Task& task : language->tasks) pages.push_back({task.id, task.title, task.url});
    return pages;
}

}  // namespace

void LinkButtons::OnWake() {
    // The store's language reaches the localization service before anybody hears of the change.
    Service<Localization>().onChange.Add(Bind(this, &LinkButtons::Refresh));
}

void LinkButtons::Refresh() {
    if (!buttons || !popup) return;
    for (const Ref<SceneObject>& button : buttons->Children()) button->Destroy();
    const std::vector<Page> links = Pages(popup->bookStore.Get());
    if (label) label->SetActive(!links.empty());
    for (const Page& link : links) {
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
