#pragma once

#include "store/book_store.h"

class ZuBuyBookPopup;

namespace BookStore {
class AccountPopup;
class AlertFeedbackPopup;
class AlertPopup;
class AlertQuestionPopup;
class BuyBookPopup;
class DeleteBookPopup;
class GiftPopup;
class ParentsGatePopup;
class TopMenu;
class ZuBanner;
class ZuGiftPopup;
namespace Misc {
class AnimationScreen;
class LoadingScreen;
}  // namespace Misc
namespace UI {
class Books;
class ZuBooks;
}  // namespace UI
}  // namespace BookStore

/// The store's screens, each built under `canvas` and wired to the hub that they serve. One file builds each.
namespace StoreScreens {

BookStore::AlertPopup& AlertPopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::AlertQuestionPopup& QuestionPopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::AlertQuestionPopup& RatePopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::AlertFeedbackPopup& FeedbackPopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::GiftPopup& GiftPopup(SceneObject& canvas, BookStore::BookStore& hub);
/// Opened from the settings page; it stands over it.
BookStore::AccountPopup& AccountPopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::ZuGiftPopup& EditionGiftPopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::ParentsGatePopup& ParentsGate(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::DeleteBookPopup& DeletePopup(SceneObject& canvas, BookStore::BookStore& hub);
BookStore::BuyBookPopup& DetailPopup(SceneObject& canvas, BookStore::BookStore& hub);
ZuBuyBookPopup& EditionDetailPopup(SceneObject& canvas, BookStore::BookStore& hub);

BookStore::Misc::LoadingScreen& LoadingScreen(SceneObject& canvas, std::string name);
BookStore::Misc::AnimationScreen& Splash(SceneObject& canvas);

/// The wall behind the shelves.
void Wallpaper(SceneObject& canvas);
/// The ordinary shelf in its scroll view, which becomes the hub's `scroll1`.
BookStore::UI::Books& Shelf(SceneObject& canvas, BookStore::BookStore& hub);
/// The shelf of collections, which becomes the hub's `scroll2`: the edition's first screen, and in the plain store
/// the one beside the shelf.
BookStore::UI::ZuBooks& CollectionShelf(SceneObject& canvas, BookStore::BookStore& hub);
/// The banner over the plain shelf's view that slides the collections in.
BookStore::ZuBanner& CollectionsBanner(SceneObject& shelfView);
/// The menu bars: the ordinary one, the delete mode's and, for the edition, the collection shelf's.
void Menus(SceneObject& canvas, BookStore::BookStore& hub, bool edition);

/// The parents' page, the edition's when `edition`, and the chooser of the language.
void SettingsPopups(SceneObject& canvas, BookStore::BookStore& hub, bool edition);

/// Puts every popup on the hub; the parental gate goes on `gateLayer`, as a book asks for it too.
void Popups(SceneObject& canvas, SceneObject& gateLayer, BookStore::BookStore& hub, bool edition);

}  // namespace StoreScreens
