#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// A new action of the kind that an action record's "type" names, exactly; null for a kind that is not known.
std::unique_ptr<BaseAction> MakeAction(std::string_view type);
/// Every action record "type" that `MakeAction` knows, in no particular order.
std::vector<std::string_view> ActionKinds();

}  // namespace BookPlayer::Actions
