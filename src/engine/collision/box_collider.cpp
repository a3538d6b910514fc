/*
 * Offers a box to rays as twelve triangles, and readies it for overlap reports.
 */
#include "engine/collision/box_collider.h"

#include "engine/collision/colliders.h"
#include "engine/collision/overlaps.h"
#include "engine/collision/ray_probe.h"

void BoxCollider::SetSensor(bool value) {
    sensor = value;
    // Called for its effect: the Overlaps constructor subscribes to the step event.
    if (sensor) Service<Overlaps>();
}

void BoxCollider::OnEnable() {
    Collider::OnEnable();
    serial = Service<Colliders>().NextSerial();
}

void BoxCollider::Trace(RayProbe& probe) const {
    // A negative size would otherwise turn faces inward.
    const Vec3 extents = glm::abs(box.Extents());
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 middle = box.center, u, v;
            middle[axis] += side * extents[axis];
            // The side's sign flips `u` too, so that u × v, and with it both triangles, faces
            // outward on either side.
            u[(axis + 1) % 3] = side * extents[(axis + 1) % 3];
            v[(axis + 2) % 3] = extents[(axis + 2) % 3];
            probe.Offer(middle - u - v, middle + u - v, middle + u + v);
            probe.Offer(middle - u - v, middle + u + v, middle - u + v);
        }
    }
}
