/*
 * Builds the store's popups and puts them on the hub, the edition's variants where they apply, in
 * an order that matters for what stands over what and for which popup can already be linked to
 * another.
 */
#include "app/scenes/store/screens.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_buy_book_popup.h"
#include "store/edition/zu_gift_popup.h"
#include "store/screens/account/account_popup.h"
#include "store/screens/popups/alert_feedback_popup.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/popups/gift_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "store/screens/shelves/delete_book_popup.h"

namespace StoreScreens {

void Popups(SceneObject& canvas, SceneObject& gateLayer, BookStore::BookStore& hub, bool edition) {
    hub.buyBookPopup = edition ? EditionDetailPopup(canvas, hub) : DetailPopup(canvas, hub);
    hub.deleteBookPopup = DeletePopup(canvas, hub);
    hub.freeBookPopup = GiftPopup(canvas, hub);
    // This one depends on the hub's real type and not on `edition`; a plain hub has no place for
    // it.
    if (auto* editionHub = dynamic_cast<ZuBookStore*>(&hub)) editionHub->zuGiftPopup = EditionGiftPopup(canvas, hub);
    hub.feedbackPopup = FeedbackPopup(canvas, hub);
    hub.alertQuestionPopup = QuestionPopup(canvas, hub);
    hub.alertRateQuestionPopup = RatePopup(canvas, hub);
    hub.accountPopup = AccountPopup(canvas, hub);
    SettingsPopups(canvas, hub, edition);
    // The gate and the messages stand over the popups that call them.
    hub.parentsGatePopup = ParentsGate(gateLayer, hub);
    // The settings popup is used without a test, so the page must be built before this line, and
    // the gate too.
    hub.settingsPopup->parentsGatePopup = hub.parentsGatePopup;
    hub.alertPopup = AlertPopup(canvas, hub);
}

}  // namespace StoreScreens
