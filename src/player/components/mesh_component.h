#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/events/event_trigger.h"
#include "player/components/base_component.h"
#include "player/input/i_physics_raycastable.h"
#include "player/render/i_render_order.h"

class Collider;
class MeshRenderer;

namespace BookPlayer {
class TriggerCollider;
}

namespace BookPlayer::Components {

/// The triangle lists of a record's "indices": one whole-number array per submesh. Anything else is malformed.
std::vector<std::vector<int>> ReadIndices(const Table& record);
/// The triangles followed by a copy of each facing the other way, so that a collider is hit from either side.
std::vector<int> FacingBothWays(std::span<const int> triangles);

/// A node's drawable mesh, and the base of every component that draws or takes touches. It shows the node's
/// effective visibility and opacity, takes part in the render order, and has a touch collider only while some user
/// needs the node to take touches.
class MeshComponent : public BaseComponent, public IPhysicsRaycastable, public IRenderOrder {
public:
    /// One render order is this many steps of the sorting order; the z position and the hierarchy fill a step.
    static constexpr int RENDER_ORDER_STEP = 1'000'000;
    /// The summed z positions from -150 to 150 span one render-order step.
    static constexpr float Z_SPAN = 300;

    void Initialize() override;
    void Reset() override;

    float Opacity() const { return defaultOpacity; }
    /// Stores the value as it is and recomputes the node's subtree.
    void SetOpacity(float value);
    Color32 MeshColor() const { return color; }
    /// The component's own show switch, apart from the node tree.
    bool Visible() const { return internalVisible; }
    void SetVisible(bool value);
    /// The node's own flag is set and the renderer exists and is on.
    bool VisibleInHierarchy() const;
    /// No mesh, or one without vertices.
    bool IsEmpty() const;
    const MeshPtr& GetMesh() const { return mesh; }

    /// How many users need the node to take touches; never below 0.
    int ColliderReferenceCount() const { return colliderReferenceCount; }
    void SetColliderReferenceCount(int value);
    /// The node's own copies of its materials, made on first use and put on the renderer; empty without materials.
    const std::vector<MaterialPtr>& MaterialsClone();

    /// Applies the node's effective visibility and opacity (without this mesh's own opacity).
    void UpdateVisibility(bool visible, float opacity);
    /// The summed local z positions of `object` and all its ancestors.
    static float GetZ(const SceneObject& object);

    // IRenderOrder
    int VirtualRenderOrder() const override;
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
    int RendererSortingOrder() const override;
    void SetRendererSortingOrder(int value) override;
    // IPhysicsRaycastable
    Scene* GetScene() const override;
    int GetSortingOrder() const override { return sortingOrder; }

    /// Listens for one kind of pointer event on the node's object, once, and counts one more touch user.
    void AddEvent(Ui::TriggerType triggerType, const Ui::EventTrigger::Entry::Listener& action);
    void RemoveEvent(Ui::TriggerType triggerType, const Ui::EventTrigger::Entry::Listener& action);
    /// Reports this mesh's overlaps with `mc` through the callbacks; only this side is registered.
    void AddTrigger(MeshComponent* mc, Callback<> onTriggerEnter, Callback<> onTriggerExit, Callback<> onTriggerStay);
    void RemoveTrigger(MeshComponent* mc);

    float defaultOpacity = 1;
    Ref<MeshRenderer> meshRenderer;
    Ref<Collider> meshCollider;
    MeshPtr mesh, colliderMesh;
    Color32 color = Colors::WHITE;
    std::vector<Color32> colors;
    /// One per submesh: shared ones from the material pool, or one private material for a quad.
    std::vector<MaterialPtr> materials;
    std::vector<MaterialPtr> materialsClone;
    bool internalVisible = true;
    bool rendererEnabled = true;
    bool coloring = false;
    int renderOrder = 0;
    int sortingOrder = 0;
    /// A lift while the node is dragged.
    int shiftSortingOrder = 0;
    int hierarchyIndex = 0;
    int hierarchyIndexOverride = -1;
    Ref<TriggerCollider> triggerCollider;

protected:
    virtual void CreateMesh();
    virtual void CreateRenderer();
    virtual void CreateCollider();
    virtual void CreateColliderMesh();
    /// The shader's name after "BookPlayer/": the record's "shader", with "Popup" in popup scenes.
    virtual std::string GetShaderName(const Table& record) const;
    /// The default of "shader".
    virtual const char* DefaultShader() const { return "Default"; }
    /// A shader's name with the variant of the node's scene: "Popup" appended in popup scenes.
    std::string ForScene(std::string shader) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The vertex path: the language variant, pooled materials and the authored geometry.
    void CreateVertexMesh();
    /// The quad path: four corners from "width", "height" and "pivot", with one private material.
    void CreateQuadMesh();
    /// Puts `colors` on the mesh.
    void WriteColors();
    /// Whether the node's own flags let it take touches.
    bool NodeShown() const;
    /// Puts the private copies, or else the shared materials, on the renderer.
    void ShowMaterials();

private:
    void OnMaterialChanged(const MaterialPtr& material, int index);
    bool TakesTouches(bool shown) const { return shown && colliderReferenceCount > 0; }

    int colliderReferenceCount = 0;
};

/// A mesh drawn with the glow shader, whose parameters the glow action animates.
class GlowMeshComponent final : public MeshComponent {
protected:
    const char* DefaultShader() const override { return "Glow"; }
    void OnEnable() override;
};

/// A touch area of 10 by 10 units with no drawing: a box collider and nothing else.
class TapZoneComponent final : public MeshComponent {
public:
    static constexpr Vec3 SIZE{10, 10, 0.001f};

protected:
    void CreateMesh() override;
    void CreateRenderer() override {}
};

}  // namespace BookPlayer::Components
