#include "player/components/text/ui_text_component.h"

// The scroll handles of the two layouts live on their own branch of the component set; until the text box is joined
// with them, a box keeps no handles and these have nothing to move.

namespace BookPlayer::Components {

void UITextComponent::MoveHandles(float) {}

void UITextComponent::UpdateScrollVisibility() {}

}  // namespace BookPlayer::Components
