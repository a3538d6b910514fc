/*
 * Starts the group itself first, then passes the auto-start to its children.
 */
#include "player/actions/group_action.h"

namespace BookPlayer::Actions {

void GroupAction::AutoStart() {
    BaseAction::AutoStart();
    ForEachChild([](BaseAction& child) { child.AutoStart(); });
}

}  // namespace BookPlayer::Actions
