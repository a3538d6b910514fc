#pragma once

#include "engine/scene/component.h"
#include "foundation/values/table.h"

namespace BookPlayer {
class Node;
}

namespace BookPlayer::Components {

/// Base of the node components that the component factory makes from a node's "components" table.
class BaseComponent : public Component {
public:
    /// Builds the component from `node` and `data`; once, right after creation.
    virtual void Initialize() {}
    /// Once, after every component of the element has been initialised.
    virtual void PostInitialize() {}
    /// Back to the authored state; on every reset of the node, after its pose.
    virtual void Reset() {}

    /// Null when the component sits on an element that is no node.
    Ref<Node> node;
    /// The value under the component's kind key in the node's "components" table.
    Table data;
};

}  // namespace BookPlayer::Components
