#pragma once

#include <vector>

#include "engine/ui/events/event_trigger.h"

namespace BookPlayer {
class Node;
}

namespace BookPlayer::Actions {

/// What hears the click of a tapped node.
using TapListener = Ui::EventTrigger::Entry::Listener;

/// Listens for clicks on every node of `nodes` that has a mesh, once per node however often it is armed, and keeps
/// each of those meshes taking touches. Does nothing when `armed` is set already, and sets it.
void ArmTaps(const std::vector<Ref<Node>>& nodes, const TapListener& listener, bool& armed);
/// Undoes `ArmTaps`: each mesh whose node has a click entry stops telling `listener` and gives up one touch user.
/// Does nothing unless `armed` is set, and clears it.
void DisarmTaps(const std::vector<Ref<Node>>& nodes, const TapListener& listener, bool& armed);
/// The node on the object that the press of a click landed on, or null.
Node* TappedNode(const Ui::PointerEvent& event);

}  // namespace BookPlayer::Actions
