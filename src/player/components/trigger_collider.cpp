/*
 * Puts a box sensor on a child object and passes its overlap events on to callbacks registered per
 * partner. The box's three events arrive at handlers that look the other object up with `Find` and
 * run the matching callback; unregistered objects are ignored. `AddTrigger` makes the box a
 * sensor, and `RemoveTrigger` ends that when it takes out the last partner.
 */
#include "player/components/trigger_collider.h"

#include <algorithm>
#include <optional>

#include "engine/render/renderer.h"

namespace BookPlayer {

TriggerCollider& TriggerCollider::Create(SceneObject& go, MeshPtr mesh, bool isTapZone) {
    SceneObject& sensor = go.AddChild(go.Name() + "_collider");
    sensor.SetLayer(LAYER);
    auto& trigger = sensor.AddComponent<TriggerCollider>();
    trigger.parent = go;
    trigger.mesh = std::move(mesh);
    trigger.isTapZone = isTapZone;
    BoxCollider& box = sensor.AddComponent<BoxCollider>();
    trigger.collider = box;
    box.onOverlapBegin.Add(Bind(&trigger, &TriggerCollider::OnOverlapBegin));
    box.onOverlapStay.Add(Bind(&trigger, &TriggerCollider::OnOverlapStay));
    box.onOverlapEnd.Add(Bind(&trigger, &TriggerCollider::OnOverlapEnd));
    // Comes last, because it reads the parent, the mesh, the tap-zone flag and the box set above.
    trigger.ResetCollider();
    return trigger;
}

Bounds TriggerCollider::CalculateLocalBounds(const SceneObject& go, bool countChildBounds) {
    const Vec3 origin = go.Position();
    // Starts as a point at the object's position, so the result always takes that point in, and
    // has no size when there is no renderer. With the object at x = 1 and a renderer from 2 to 4,
    // the box runs from 1 to 4.
    Bounds bounds{origin, {}};
    const auto enclose = [&bounds](const Renderer& renderer) {
        const Bounds seen = renderer.WorldBounds();
        bounds.Encapsulate(seen.Min());
        bounds.Encapsulate(seen.Max());
    };
    if (countChildBounds) {
        for (const Renderer* renderer : go.GetComponentsInChildren<Renderer>(true)) enclose(*renderer);
    } else if (const auto* renderer = go.GetComponent<Renderer>()) {
        enclose(*renderer);
    }
    // Only the centre moves: in that example it goes from 2.5 to 1.5, and the size stays 3.
    bounds.center -= origin;
    return bounds;
}

// Also false once the box itself has gone.
bool TriggerCollider::IsEnabled() const {
    return collider && collider->Enabled();
}

void TriggerCollider::SetIsEnabled(bool value) {
    if (collider) collider->SetEnabled(value);
}

bool TriggerCollider::IsTrigger() const {
    return collider && collider->IsSensor();
}

void TriggerCollider::AddTrigger(TriggerCollider& t, Callback<> onTriggerEnter, Callback<> onTriggerExit,
                                 Callback<> onTriggerStay) {
    if (!collider->IsSensor()) collider->SetSensor(true);
    // The first registration for a partner stays in force.
    if (Find(t.Object())) return;
    triggers.push_back({t.Object(), {std::move(onTriggerEnter), std::move(onTriggerExit), std::move(onTriggerStay)}});
}

void TriggerCollider::RemoveTrigger(TriggerCollider& t) {
    if (triggers.empty()) return;
    // Partners are matched by their sensor object, not by the component.
    std::erase_if(triggers, [&t](const Partner& partner) { return partner.object == &t.Object(); });
    if (triggers.empty()) collider->SetSensor(false);
}

void TriggerCollider::ResetCollider() {
    const Bounds bounds = mesh ? mesh->GetBounds() : CalculateLocalBounds(*parent, false);
    collider->SetCenter(bounds.center);
    // A tap zone keeps the shape's centre but takes the fixed size.
    collider->SetSize(isTapZone ? TAP_ZONE_SIZE : bounds.size);
    // The box lies in the node's own space.
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
    Object().SetLocalScale(Vec3(1.0f));
}

std::optional<TriggerCollider::Trigger> TriggerCollider::Find(const SceneObject& partner) {
    // A partner that has gone is forgotten; its address may belong to a new object by now.
    std::erase_if(triggers, [](const Partner& each) { return !each.object; });
    const auto found = std::ranges::find_if(triggers, [&](const Partner& each) { return each.object == &partner; });
    // A copy, because the callbacks may change the partners.
    return found == triggers.end() ? std::nullopt : std::optional(found->trigger);
}

// `Create` puts the box and its `TriggerCollider` on one object, so `other.Object()` is the very
// object that `AddTrigger` stored.
void TriggerCollider::OnOverlapBegin(BoxCollider& other) {
    if (const auto trigger = Find(other.Object())) trigger->TriggerEnter();
}

void TriggerCollider::OnOverlapStay(BoxCollider& other) {
    if (const auto trigger = Find(other.Object())) trigger->TriggerStay();
}

void TriggerCollider::OnOverlapEnd(BoxCollider& other) {
    if (const auto trigger = Find(other.Object())) trigger->TriggerExit();
}

}  // namespace BookPlayer
