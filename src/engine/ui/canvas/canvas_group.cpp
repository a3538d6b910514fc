/*
 * Tells the listeners on and under a group when its interactable flag changes, and walks up the
 * parents to find whether any enabled group forbids interaction.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/ui/events/pointer_handlers.h"

namespace Ui {

void CanvasGroup::SetInteractable(bool value) {
    if (!Assign(interactable, value)) return;
    for (auto* listener : Object().GetComponentsInChildren<InteractionListener>()) listener->OnInteractionChanged();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    return (!group || group->interactable) && (!object.Parent() || AllowsInteraction(*object.Parent()));
}

}  // namespace Ui
