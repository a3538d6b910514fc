#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/material.h"
#include "player/render/i_render_order.h"
#include "player/tree/base_behaviour.h"

namespace BookPlayer {

class HUDPanel;

namespace Actions {
class BaseAction;
}
namespace Popups {
class BasePopup;
}

/// One scene of a book: a page, the main menu, a popup or a HUD scene. It is built inactive, with its nodes and its
/// action graph, and the scene switch shows it: `PreparePlaying`, activation, `AwakeActions`, `StartPlaying`, and
/// at last `StopPlaying`. While active it updates every one of its actions each frame.
class Scene final : public BaseBehaviour, public IRenderOrder {
public:
    enum class Type { MainMenu, Contents, HUD, HUDPopup, HUDFullScreenPopup, Scene3D, Scene2D, ReadPage, Popup, Video };
    enum class Transition { None, Default, Fade, ScreenFlip };
    enum class Filter { All, ReadToMe, ReadMySelf, RateBefore, RateAfter };

    /// A popup scene sorts this far above the page, on the render-order scale whose steps are 1,000,000 apart.
    static constexpr int POPUP_VIRTUAL_RENDER_ORDER = 6'000'000;
    /// No book nests its actions this deep; deeper data is taken for malformed.
    static constexpr int MAX_ACTION_DEPTH = 64;

    Scene();
    ~Scene() override;

    /// The element reset, then the popup's, then `ResetAction` of every top-level action.
    void Reset() override;
    /// Reads the scene's keys, builds its nodes, its action graph, its page textures and its popup component.
    void Initialize() override;

    /// Readies the scene to be shown, while still inactive: reset, visibility, popup, render order, add-ons.
    void PreparePlaying();
    void AwakeActions();
    /// Auto-starts the top-level actions, then the popup.
    void StartPlaying();
    /// Resets the actions, stops the popup, hides the serving HUD's hint and stops the scene's tweens.
    void StopPlaying();

    bool IsPaused() const { return paused; }
    /// A new value pauses or resumes every action of the scene.
    void SetPaused(bool value);

    /// Hides every panel registered in the project's HUD scene, when this scene has a panel list.
    void HideHUDPanels();

    /// The scene's page materials on the 3D book, copied from the book's own on first use; null without a 3D book.
    const MaterialPtr& LeftPage();
    const MaterialPtr& RightPage();

    /// Numbers the meshes of the scene in a depth-first walk, counting every node.
    void UpdateHierarchyOrder();

    /// A resource key given as a string, or as a table by language code with a "default" entry.
    std::optional<std::string> GetLocale(const Value& value) const;

    /// The actions of the "actions" list of `table`, one slot per entry, null for an entry that made none; none
    /// without such a list. `parent` is the action whose record `table` is, or null for the scene's own table.
    std::optional<std::vector<Actions::BaseAction*>> ParseActions(const Table& table, Actions::BaseAction* parent,
                                                                  int depth = 0);

    /// Whether the scene is shown in that language: always when it names no languages.
    bool ShownIn(std::string_view locale) const;
    /// A page type: contents, 2D, 3D, read or video page.
    bool IsPageType() const;
    /// Whether a page of this type shows on the 3D book's pages.
    bool HasPageTextures() const;
    static const char* TypeName(Type type);

    // IRenderOrder
    int VirtualRenderOrder() const override;
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
    int RendererSortingOrder() const override { return rendererSortingOrder; }
    /// A new value goes to the popup.
    void SetRendererSortingOrder(int value) override;

    Type type = Type::MainMenu;
    Filter filter = Filter::All;
    Transition transition = Transition::Default;
    Ref<SceneObject> arFloor;
    Ref<Components::CameraComponent> sceneCamera;
    Ref<Popups::BasePopup> popup;
    /// False once the popup's game has refused its data: the popup then opens and closes empty.
    bool popupPlayable = true;
    /// The top-level actions.
    std::vector<Ref<Actions::BaseAction>> actions;
    /// Every action of the scene at every depth, each parent before its children. The scene owns them.
    std::vector<std::unique_ptr<Actions::BaseAction>> allSceneActions;
    /// The HUD panels of the scene that are enabled; made by the first panel that registers.
    std::optional<std::vector<Ref<HUDPanel>>> hudPanels;
    /// The languages the scene shows in; none means every one.
    std::optional<std::set<std::string>> locales;
    bool fullscreen = false;
    bool isEnabled = true;

protected:
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReadKeys();
    void RegisterPopupButtons();
    void AddPopup();
    /// Runs a step of the popup's game; a data error is logged, and reported as false.
    bool GuardPopup(const std::function<void()>& step);
    void MakeFloor();
    using SpreadLayerSetup = void (*)(Material& page, Texture* texture);
    /// The pictures and text layers of a page of the 3D book, each tagged "page".
    void RegisterPageTextures();
    bool RegisterPageTexture(const char* key, Callback<TexturePtr> onUpdate);
    bool RegisterSpreadLayer(const char* key, const char* shaderName, PropertyId slot, SpreadLayerSetup setup);
    Actions::BaseAction* MakeAction(const Table& record, Actions::BaseAction* parent, int depth);

    bool paused = false;
    MaterialPtr leftPage, rightPage;
    int sortingOrder = 0, rendererSortingOrder = 0;
};

}  // namespace BookPlayer
