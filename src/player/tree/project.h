#pragma once

#include <unordered_map>

#include "player/tree/base_behaviour.h"

namespace BookPlayer {

namespace Actions {
class BaseAction;
class PopupAction;
}  // namespace Actions

enum class ProjectType { TwoD, ThreeD };

/// The root of a loaded book: its scenes, the page list, the special scenes and the table from authored id to the
/// element or action registered last under it.
class Project final : public BaseBehaviour {
public:
    /// What an authored id names: an element (scene or node) or an action.
    struct Reference {
        Ref<BaseBehaviour> element;
        Ref<Actions::BaseAction> action;
    };

    /// Builds every scene, finds the special scenes, computes the pages and prepares every action. A book without a
    /// "scenes" list throws `DataError`.
    void Initialize() override;

    /// Recomputes the page list, then the HUD and the reading state's "pages".
    void UpdatePages();

    bool Is3D() const { return type == ProjectType::ThreeD; }
    bool Is2D() const { return type == ProjectType::TwoD; }
    bool IsAugmentedReality() const { return augmented; }

    /// The element or action registered under `id`, when it is of that kind.
    BaseBehaviour* FindElement(int id) const;
    Node* FindNode(int id) const;
    Actions::BaseAction* FindAction(int id) const;
    void Register(int id, BaseBehaviour& element) { references[id] = {&element, nullptr}; }
    void Register(int id, Actions::BaseAction& action);

    /// The position of `scene` in the page list, or -1.
    int PageIndexOf(const Scene* scene) const;
    /// The position of `scene` in the list of all scenes, or -1.
    int SceneIndexOf(const Scene* scene) const;

    std::string uuid;
    ProjectType type = ProjectType::TwoD;
    bool augmented = false;
    /// Every scene, in data order; also the project's children.
    std::vector<Ref<Scene>> scenes;
    /// The scenes that may be shown as pages, in scene order.
    std::vector<Ref<Scene>> pages;
    Ref<Scene> mainMenuScene, hudScene, hudPopupScene, hudFullScreenPopupScene;
    /// The popup action whose popup is open; set and cleared by that action.
    Ref<Actions::PopupAction> currentPopupAction;
    std::unordered_map<int, Reference> references;

private:
    void CreateScenes();
    void RememberSpecialScene(Scene& scene);
    void RegisterBookTextures();
    bool PassesPageTests(const Scene& scene) const;
};

}  // namespace BookPlayer
