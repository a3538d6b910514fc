/*
 * Tests one value against the record and reports the verdict by firing relations. A counter takes
 * precedence over a property of the target node. Whole numbers, visibility and colour are judged
 * during the start; scale, rotation and position are read then but judged after a short delay.
 * `Initialize` brings the record's vector into the form that `CompareProperty` produces, so a
 * change to either has to be matched in the other.
 */
#include "player/actions/flow/condition_action.h"

#include <cmath>

#include "player/actions/flow/counter_action.h"
#include "player/components/mesh_component.h"
#include "player/components/motion/frame_animation_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
void ConditionAction::Initialize() {
    BaseAction::Initialize();
    intValue = data.GetInt("int_value");
    counterId = data.GetInt("counter", -1);
    // A smaller or absent radius is raised to 0.1, so a vector need not match exactly.
    radius = std::max(data.GetFloat("radius", MIN_RADIUS), MIN_RADIUS);
    property = data.Get("property", "");
    vectorValue = data.Get<Vec3>("vector_value", {0, 0, 0});
    colorValue = data.Get<Color32>("color_value", Colors::WHITE);
    if (property == "rotation") vectorValue = glm::degrees(vectorValue);
    if (property == "position") vectorValue.z = -vectorValue.z;
    // Depth plays no part in a scale; `CompareProperty` passes 0 for it too.
    if (property == "scale") vectorValue.z = 0;
}

void ConditionAction::Start() {
    BaseAction::Start();
    if (counterId >= 0) {
        if (auto* counter = dynamic_cast<CounterAction*>(project ? project->FindAction(counterId) : nullptr)) {
            CompareWhole(counter->Value());
        }
        // With a counter id set, the property is not looked at, even when the id names no counter;
        // then only "Start" has fired.
        return;
    }
    if (targetNode && !property.empty()) CompareProperty(*targetNode);
}

void ConditionAction::CompareProperty(Node& node) {
    if (property == "currentFrame") {
        // Frames are numbered from 1 in the book, as the animate action counts them.
        if (node.frameAnimationComponent) CompareWhole(node.frameAnimationComponent->CurrentFrame() + 1);
    } else if (property == "visible") {
        // A node without a mesh counts as not visible, whereas the colour test fires nothing for
        // it.
        const bool visible = node.meshComponent && node.meshComponent->VisibleInHierarchy();
        InvokeRelations(visible ? "Equal" : "Not_Equal");
    } else if (property == "color") {
        if (!node.meshComponent) return;
        const Color32 color = node.meshComponent->MeshColor();
        // Alpha is left out of the comparison.
        const bool same = color.r == colorValue.r && color.g == colorValue.g && color.b == colorValue.b;
        InvokeRelations(same ? "Equal" : "Not_Equal");
    } else if (property == "scale") {
        const Vec3 scale = node.Object().LocalScale();
        CompareVector({scale.x, scale.y, 0});
    } else if (property == "rotation") {
        const Vec3 rotation = node.LocalRotation();
        CompareVector({-rotation.x, -rotation.y, rotation.z});
    } else if (property == "position") {
        CompareVector(node.Object().LocalPosition());
    }
}

void ConditionAction::CompareWhole(int value) {
    // With 3 in the record, a value of 5 fires "Not_Equal" and then "Greater"; a value of 3 fires
    // only "Equal".
    InvokeRelations(value == intValue ? "Equal" : "Not_Equal");
    if (value < intValue) InvokeRelations("Less");
    if (value > intValue) InvokeRelations("Greater");
}

void ConditionAction::CompareVector(Vec3 value) {
    // Untagged, so that it outlives a pause; bound to the action, so that it does nothing once the book has gone.
    Tween::Delay(VECTOR_DELAY, Bind(this,
                                    [this, value] {
                                        const Vec3 off = glm::abs(value - vectorValue);
                                        // The offsets of the axes are summed, not measured as a
                                        // straight distance: at radius 0.1, offsets of 0.06 and
                                        // 0.06 make 0.12 and are "Not_Equal".
                                        InvokeRelations(off.x + off.y + off.z <= radius ? "Equal" : "Not_Equal");
                                    }))
        .Start();
}

}  // namespace BookPlayer::Actions
