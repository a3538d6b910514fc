#pragma once

namespace BookPlayer {

class Scene;

/// Something on a book page that takes touches: the touch raycaster keeps a hit only for its own scene and ranks
/// hits by this order rather than by distance.
class IPhysicsRaycastable {
public:
    virtual ~IPhysicsRaycastable() = default;

    /// The book scene the object belongs to.
    virtual Scene* GetScene() const = 0;
    /// Larger is nearer the viewer.
    virtual int GetSortingOrder() const = 0;
};

}  // namespace BookPlayer
