/*
 * Keeps one pending language that all actions of this kind share through a service, so
 * initializing or resetting any of them clears it.
 */
#include "player/actions/change_locale_action.h"

#include "engine/core/services.h"

namespace BookPlayer::Actions {
namespace {

struct PendingLocale {
    std::string locale;
};

}  // namespace

std::string& ChangeLocaleAction::Locale() {
    return Service<PendingLocale>().locale;
}

void ChangeLocaleAction::Initialize() {
    BaseAction::Initialize();
    Locale().clear();
}

void ChangeLocaleAction::Start() {
    InvokeRelations("Start");
    // Set before `Complete`, so that whatever "Complete" triggers already finds the new language.
    Locale() = data.Get("locale", "");
    Complete();
}

void ChangeLocaleAction::ResetAction() {
    BaseAction::ResetAction();
    Locale().clear();
}

}  // namespace BookPlayer::Actions
