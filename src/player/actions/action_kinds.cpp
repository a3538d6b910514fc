#include "player/actions/action_kinds.h"

#include <unordered_map>

#include "player/actions/change_locale_action.h"
#include "player/actions/group_action.h"
#include "player/actions/popup_actions.h"

namespace BookPlayer::Actions {
namespace {

using Maker = std::unique_ptr<BaseAction> (*)();

template <class Kind>
std::unique_ptr<BaseAction> Make() {
    return std::make_unique<Kind>();
}

/// The record's "type" and the class it makes. A new kind is one line here.
const std::unordered_map<std::string_view, Maker> KINDS = {
    {"Group", Make<GroupAction>},
    {"Popup", Make<PopupAction>},
    {"PopupComplete", Make<PopupCompleteAction>},
    {"CustomComplete", Make<CustomCompleteAction>},
    {"ChangeLanguage", Make<ChangeLocaleAction>},
};

}  // namespace

std::unique_ptr<BaseAction> MakeAction(std::string_view type) {
    const auto found = KINDS.find(type);
    return found == KINDS.end() ? nullptr : found->second();
}

}  // namespace BookPlayer::Actions
