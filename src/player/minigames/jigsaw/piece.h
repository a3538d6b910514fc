#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"
#include "foundation/values/array.h"

namespace BookPlayer::Popups::Jigsaw {

class Jigsaw;

/// One piece of the jigsaw: a graphic that draws its own quad from the piece table, and follows the child's finger
/// from the panel or from around the picture onto its place. While it waits in the panel, drags that run sideways
/// belong to the panel, which it hands them to.
class Piece final : public Ui::Graphic, public Ui::BeginDragHandler, public Ui::DragHandler, public Ui::EndDragHandler {
public:
    /// A drag upward by more than this lifts a piece out of the panel.
    static constexpr float LIFT_DISTANCE = 10;
    /// A drag sideways by more than this, and more sideways than upward, scrolls the panel instead.
    static constexpr float SCROLL_DISTANCE = 50;
    /// Where a piece rests in the panel's row, from its top.
    static constexpr float PANEL_Y = -110;
    static constexpr float GROW_TIME = 0.2f, SNAP_TIME = 0.25f, REST_TIME = 0.5f, RETURN_SCALE_TIME = 0.2f;

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

    /// Calls `action` with every component that is a `T` of every object above the piece, nearest first.
    template <class T, class Action>
    void DoForParents(Action&& action) const;

    /// The atlas of its material.
    const Texture* MainTexture() const override;

    bool OnPanel() const { return onPanel; }
    void SetOnPanel(bool value) { onPanel = value; }

    Ref<Jigsaw> jigsaw;
    /// Its number among the board's pieces, in the order of the piece table.
    int index = 0;
    Vec3Array vertices;
    Vec2Array uv0, uv1;
    /// Its place on the board, and its size there.
    int x = 0, y = 0, width = 0, height = 0;
    ByteArray opaqueData;
    bool placed = false, picked = false, dragPick = true, dragging = false;
    Vec2 initialPosition;
    Vec3 sizeOnPanel;
    Ref<AudioSource> matchAudioSource, pickAudioSource, rotationAudioSource;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    void OnDisable() override;

private:
    bool onPanel = true;

    /// Where the pointer is in the space of the piece's parent, as the press's camera sees it.
    Vec2 InParent(Vec2 screenPoint, const Ui::PointerEvent& event) const;
    void DragOnPanel(const Ui::PointerEvent& event, Vec2 moved);
    void LeavePanel(const Ui::PointerEvent& event);
    void EndParentsDrag(const Ui::PointerEvent& event);
    void Lift(Vec2 grownSize);
    void Drop();
    void SnapIntoPlace();
    void ReturnToPanel();
    void FlyTo(Vec2 position);
    void Landed();
    void GrowTo(Vec2 size);
    void PlaySound(const std::shared_ptr<AudioClip>& clip, Ref<AudioSource>& source) const;
};

template <class T, class Action>
void Piece::DoForParents(Action&& action) const {
    for (SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (T* match = dynamic_cast<T*>(&object->ComponentAt(i))) action(*match);
        }
    }
}

}  // namespace BookPlayer::Popups::Jigsaw
