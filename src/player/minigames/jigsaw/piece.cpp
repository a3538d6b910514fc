/*
 * Draws one jigsaw piece and runs its life under the pointer. A drag that starts in the panel is
 * passed on to the scroll view until the piece rises far enough to move to the board layer, where
 * it follows the pointer and grows to full size. On release the board's rules choose between
 * snapping, returning to the panel, flying back to the start and resting on the picture.
 * `onPanel`, `dragging`, `picked` and `placed` carry the state between events, and a finished
 * flight makes the board check for completion.
 */
#include "player/minigames/jigsaw/piece.h"

#include "player/minigames/game_sound.h"
#include "player/minigames/jigsaw/jigsaw.h"
#include "tween/tween.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

/// The tag of a loose piece's flight back, which no drag may interrupt.
constexpr const char* MOVE_BACK = "move-back";

}  // namespace

const Texture* Piece::MainTexture() const {
    return GetMaterial() ? GetMaterial()->MainTexture().get() : nullptr;
}

// The quad keeps the piece's own proportions within whatever rectangle it has: a cell of the panel, or its place.
void Piece::OnPopulateMesh(Mesh& mesh) {
    if (width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    Vec2 size = GetRect().Size();
    // The two limits together give one scale for both axes. A piece of 200 by 100 in a cell of 160
    // by 160 has aspect 0.5, so the size becomes 160 by 80 and the scale 80 on each axis.
    size.y = std::min(size.y, size.x * aspect);
    size.x = std::min(size.x, size.y / aspect);
    const Vec2 scale = size * 100.0f / Vec2(width, height);
    const std::size_t count = std::min({vertices.size(), uv0.size(), uv1.size()});
    // The two triangles below use vertices 0 to 3.
    if (count < 4) return;
    for (std::size_t i = 0; i < count; ++i) {
        mesh.AddVertex({.position = {scale.x * vertices[i].x, scale.y * vertices[i].y, 0},
                        .color = Color32(GetColor()),
                        .uv0 = uv0[i],
                        .uv1 = uv1[i]});
    }
    mesh.AddTriangle(0, 2, 1);
    mesh.AddTriangle(0, 3, 2);
}

void Piece::OnBeginDrag(const Ui::PointerEvent& event) {
    Jigsaw* board = jigsaw.Get();
    Ui::RectTransform& rect = GetRectTransform();
    // A refused drag leaves `dragging` false, so the later drag and end events of the same gesture
    // are ignored too.
    if (!board || placed || Tween::IsRunning(&rect, MOVE_BACK)) return;
    initialPosition = rect.AnchoredPosition();
    dragPick = true;
    dragging = true;
    if (onPanel) {
        // The piece receives the pointer events itself, so the scroll view above it learns of the
        // drag only through this relay.
        DoForParents<Ui::BeginDragHandler>([&](Ui::BeginDragHandler& parent) { parent.OnBeginDrag(event); });
    } else {
        Object().SetAsLastSibling();
    }
    if (board->panelHorizontalLayout) board->panelHorizontalLayout->animate = true;
    Tween::Stop(&rect, MOVE_BACK);
    PlaySound(board->pickAudio, pickAudioSource);
}

void Piece::OnDrag(const Ui::PointerEvent& event) {
    Jigsaw* board = jigsaw.Get();
    if (!board || placed || !dragging) return;
    // Both points are converted into the parent's space, so the movement is in the units of the
    // anchored position whatever the parent's scale. It is measured from the press, not from the
    // last event, so errors do not add up.
    const Vec2 moved = InParent(event.position, event) - InParent(event.pressPosition, event);
    if (onPanel) {
        DragOnPanel(event, moved);
    } else if (picked || !board->placeAround) {
        GetRectTransform().SetAnchoredPosition(initialPosition + moved);
    } else {
        // In place-around mode the first drag event only lifts the piece; it follows the pointer
        // from the next one on.
        picked = true;
        EndParentsDrag(event);
        Lift({width, height});
    }
    // Tested again because `DragOnPanel` may just have taken the piece out, and the panel has then
    // already been told that the drag ended.
    if (onPanel) DoForParents<Ui::DragHandler>([&](Ui::DragHandler& parent) { parent.OnDrag(event); });
}

void Piece::OnEndDrag(const Ui::PointerEvent& event) {
    Jigsaw* board = jigsaw.Get();
    if (!board || placed || !dragging) return;
    dragging = false;
    picked = false;
    if (onPanel) {
        EndParentsDrag(event);
        Tween::Move(&GetRectTransform(), REST_TIME).ToY(PANEL_Y).Anchored().Start();
        return;
    }
    board->CatchUpPanel();
    // Measured from the board's middle from now on, as the places are.
    const Vec3 position = Object().LocalPosition();
    GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Changing the anchors can shift the piece, so its position is put back before `Drop` reads
    // it.
    Object().SetLocalPosition(position);
    Drop();
}

Vec2 Piece::InParent(Vec2 screenPoint, const Ui::PointerEvent& event) const {
    const SceneObject* parent = Object().Parent();
    return parent ? Ui::ScreenToLocal(*parent, screenPoint, event.PressCamera()).value_or(Vec2()) : Vec2();
}

// A drag that runs sideways first is the panel's for good; one that rises first takes the piece out of it.
void Piece::DragOnPanel(const Ui::PointerEvent& event, Vec2 moved) {
    if (std::abs(moved.x) > std::abs(moved.y) && std::abs(moved.x) > SCROLL_DISTANCE) dragPick = false;
    if (dragPick && moved.y > LIFT_DISTANCE) LeavePanel(event);
}

void Piece::LeavePanel(const Ui::PointerEvent& event) {
    Jigsaw* board = jigsaw.Get();
    if (!board->board) return;
    onPanel = false;
    // Told while the piece is still among its children: on the board, the panel is no ancestor of it.
    EndParentsDrag(event);
    SceneObject& onBoard = board->board->Object();
    Object().SetParent(onBoard, SceneObject::Keep::WorldPose);
    const Vec3 boardScale = onBoard.LocalScale();
    Lift({static_cast<float>(width) * boardScale.x, static_cast<float>(height) * boardScale.y});
}

// The panel stops scrolling.
void Piece::EndParentsDrag(const Ui::PointerEvent& event) {
    DoForParents<Ui::EndDragHandler>([&](Ui::EndDragHandler& parent) { parent.OnEndDrag(event); });
}

// The piece grows from its size in the panel to its size on the picture.
void Piece::Lift(Vec2 grownSize) {
    Ui::RectTransform& rect = GetRectTransform();
    // Must run after any change of parent, as the position is relative to it, and before the
    // growth starts, as the small size is needed for the way back.
    initialPosition = rect.AnchoredPosition();
    sizeOnPanel = Vec3(rect.Size(), 0);
    GrowTo(grownSize);
}

void Piece::Drop() {
    Jigsaw* board = jigsaw.Get();
    const Vec2 position(Object().LocalPosition());
    // A snapping piece is marked as placed in the rules here, before its flight; the board is
    // asked about completion only once it has landed.
    switch (board->rules.DropAt(index, position)) {
        case JigsawRules::Drop::Placed: return SnapIntoPlace();
        case JigsawRules::Drop::ToPanel: PlaySound(board->rotationAudio, rotationAudioSource); return ReturnToPanel();
        case JigsawRules::Drop::ToStart:
            PlaySound(board->rotationAudio, rotationAudioSource);
            GrowTo(Vec2(sizeOnPanel));
            return FlyTo(initialPosition);
        case JigsawRules::Drop::OntoPicture:
            PlaySound(board->rotationAudio, rotationAudioSource);
            return FlyTo(JigsawRules::KeepOnPicture(position));
    }
}

void Piece::SnapIntoPlace() {
    // Set before the flight, which lacks the `MOVE_BACK` tag, so this flag alone keeps a new drag
    // from starting meanwhile.
    placed = true;
    PlaySound(jigsaw->matchAudio, matchAudioSource);
    Tween::Move(&GetRectTransform(), SNAP_TIME)
        .To(static_cast<float>(x), static_cast<float>(y))
        .Anchored()
        .OnComplete(Bind(this, &Piece::Landed))
        .Start();
}

// It takes the place in the row nearest to where it was let go, and looks unchanged until it shrinks into it.
void Piece::ReturnToPanel() {
    Jigsaw* board = jigsaw.Get();
    if (!board->panelContent) return;
    Ui::RectTransform& rect = GetRectTransform();
    const float dropWidth = rect.Size().x;
    SceneObject& content = board->panelContent->Object();
    Object().SetParent(content, SceneObject::Keep::WorldPose);
    rect.SetSize(Vec2(sizeOnPanel));
    // A piece dropped 320 wide with a panel size of 160 gets scale 2, so it still looks 320 wide
    // while the layout already counts it as 160. The tween at the end brings the scale to 1.
    const float shrink = sizeOnPanel.x > 0 ? dropWidth / sizeOnPanel.x : 1.0f;
    Object().SetLocalScale({shrink, shrink, 1});

    const float here = Object().LocalPosition().x;
    const Piece* nearest = nullptr;
    for (const Ref<Piece>& other : board->pieces) {
        // Positions compare only among children of the row, so pieces on the board are passed
        // over.
        if (!other || other.Get() == this || !other->onPanel) continue;
        const float distance = std::abs(other->Object().LocalPosition().x - here);
        if (!nearest || distance < std::abs(nearest->Object().LocalPosition().x - here)) nearest = other.Get();
    }
    // Dropped at 500 with the nearest piece at 430 and sibling index 3, it goes in after that one,
    // at 4; with the nearest at 560 it takes index 3 itself. An empty row gives 0.
    const bool after = nearest && nearest->Object().LocalPosition().x - here < 0;
    Object().SetSiblingIndex(nearest ? nearest->Object().SiblingIndex() + (after ? 1 : 0) : 0);
    onPanel = true;
    Tween::Scale(&Object(), RETURN_SCALE_TIME).To(1, 1).Start();
}

void Piece::FlyTo(Vec2 position) {
    Tween::Move(&GetRectTransform(), SNAP_TIME)
        .To(position.x, position.y)
        .Anchored()
        .Tags({MOVE_BACK})
        .OnComplete(Bind(this, &Piece::Landed))
        .Start();
}

// Pieces at rest lie under the loose ones.
void Piece::Landed() {
    Object().SetAsFirstSibling();
    if (Jigsaw* board = jigsaw.Get()) board->CheckCompletion();
}

void Piece::GrowTo(Vec2 size) {
    const Vec2 from = GetRectTransform().Size();
    Tween::Value(GROW_TIME)
        .OnUpdate(
            Bind(this, [this, from, size](float progress) { GetRectTransform().SetSize(Lerp(from, size, progress)); }))
        .Start(this);
}

void Piece::PlaySound(const std::shared_ptr<AudioClip>& clip, Ref<AudioSource>& source) const {
    if (!clip) return;
    // Each kind of sound has its own source, so a new one cuts off only its own kind.
    StopGameSound(source);
    source = PlayGameSound(jigsaw ? jigsaw->player.Get() : nullptr, clip);
}

void Piece::OnDisable() {
    Graphic::OnDisable();
    // The tweens run on three targets: growth on the piece, flights on its rectangle and the
    // return scale on its object. Each needs its own stop.
    Tween::Stop(this);
    Tween::Stop(&GetRectTransform());
    Tween::Stop(&Object());
    for (Ref<AudioSource>* source : {&matchAudioSource, &pickAudioSource, &rotationAudioSource}) StopGameSound(*source);
}

}  // namespace BookPlayer::Popups::Jigsaw
