#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/events/pointer_handlers.h"
#include "player/components/mesh_component.h"
#include "player/input/screen_orientation_manager.h"

namespace BookPlayer {

namespace Misc {
class PanelMovement;
}

namespace Components {

/// A mesh with a normal and a pressed look that acts on a tap by its role: page turns, menus, reading modes, sound
/// switches, links, popups, swipes, HUD panels and the text box's buttons.
class ButtonComponent : public MeshComponent,
                        public Ui::PointerDownHandler,
                        public Ui::PointerEnterHandler,
                        public Ui::PointerExitHandler,
                        public Ui::PointerUpHandler,
                        public Ui::PointerClickHandler,
                        public Ui::BeginDragHandler,
                        public Ui::DragHandler {
public:
    /// The role, from "ui_type".
    enum class Type {
        None,
        Exit,
        Contents,
        Settings,
        MainMenu,
        RestartScene,
        ReadToMe,
        ReadMyself,
        Previous,
        Next,
        Url,
        Panel,
        TogglePanel,
        SwipeLeft,
        SwipeRight,
        PopupComplete,
        PopupClose,
        Rate,
        Social,
        UITextExpand,
        UITextCollapse,
        UITextSizePlus,
        UITextSizeMinus,
    };

    /// The role named by a "ui_type" string, matched exactly; `None` for anything else.
    static Type TypeFromName(std::string_view name);

    /// How long an anchored button glides to its new place when the screen turns.
    static constexpr float ANCHOR_GLIDE_TIME = 0.2f;

    Type type = Type::None;
    MeshPtr normalMesh, activeMesh;
    std::vector<MaterialPtr> normalMaterials, activeMaterials;
    /// The audio tags that a sound switch turns on and off.
    std::optional<std::vector<std::optional<std::string>>> tags;
    /// Drawn by a `Panel` button; null otherwise.
    Ref<Misc::PanelMovement> panelMovement;

    /// Whether the pressed look is shown.
    bool Active() const { return active; }
    void SetActive(bool value);

    void Reset() override;

    /// Builds one look from the table under `key`; both outputs stay empty without one.
    void CreateSubMesh(std::string_view key, bool generateCollider, MeshPtr& look, std::vector<MaterialPtr>& materials);
    /// Pins an anchored button to the screen's edges for that orientation.
    void AutoAnchor(ScreenOrientationManager::ScreenOrientation orientation, bool animated = false);
    /// Gives the drawer its closed place, where the button stands, and its open place.
    virtual void UpdatePanelMovementPosition();
    void AudioStateChange(const std::string& tag, bool value);
    void OnOrientationChange(ScreenOrientationManager::ScreenOrientation orientation);
    /// The button's number among the karaoke and button nodes of its scene, counted from 1.
    int GetKaraokeIndex();

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerEnter(const Ui::PointerEvent& event) override;
    void OnPointerExit(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent& event) override;
    // A drag that starts on a button goes no further.
    void OnBeginDrag(const Ui::PointerEvent& /*event*/) override {}
    void OnDrag(const Ui::PointerEvent& /*event*/) override {}

protected:
    void CreateMesh() override;
    void CreateRenderer() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The look's own table, or its variant for the book's language.
    Table LookVariant(const Table& look) const;
    /// The look's shape with every triangle facing both ways, for the touch collider.
    static MeshPtr TwoSidedCopy(const Mesh& look, const List& submeshes);
    void OnLookMaterialChanged(const MaterialPtr& shared, int index);
    void ResetPanelMovement();
    void ResetPanelToggle();
    /// Whether the click may act now: not while the player, its loader or the 3D book is busy.
    bool TakesClicks() const;
    void PerformRole();
    void PlayClickSound();
    void ClickContents();
    void ClickTextBox();
    void ClickSettings();
    void ClickReadingMode(bool readMyself);
    void ClickRate();
    void OpenPageAfterRating(int pageIndex);
    void ClickSocial();
    void SetPageActiveIndex(bool pressed);
    /// Whether every tag of a sound switch is on.
    bool TagsOn() const;
    bool IsSoundSwitch() const { return type == Type::Settings; }

    bool active = false;
    /// A press on the button is held.
    bool isOver = false;
    int karaokeIndex = -1;
};

}  // namespace Components
}  // namespace BookPlayer
