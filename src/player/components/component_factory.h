#pragma once

#include <string_view>
#include <vector>

namespace BookPlayer {
class BaseBehaviour;
}

namespace BookPlayer::Components {

class BaseComponent;

/// Adds the node component of that kind key, exactly, to `element`'s object and sets the element's quick
/// references to it; null, with nothing added, for a key that is not known.
BaseComponent* AddComponent(BaseBehaviour& element, std::string_view kind);
/// Every kind key that `AddComponent` knows, in no particular order.
std::vector<std::string_view> ComponentKinds();

}  // namespace BookPlayer::Components
