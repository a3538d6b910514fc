// What a button does when it is pressed, let go and tapped.

#include <algorithm>
#include <functional>

#include "foundation/scene/scenelet_extensions.h"
#include "player/actions/touch/swipe_action.h"
#include "player/audio/audio_manager.h"
#include "player/components/button_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/store_binding.h"
#include "player/transitions/flipbook/book.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Components {
namespace {

constexpr PropertyId ACTIVE_BUTTON = "_Active";
// Written back on release to mean that no button is lit.
constexpr float NO_ACTIVE_BUTTON = -1;

bool ShowsOnBookPages(const Scene& scene) {
    return scene.type == Scene::Type::Contents || scene.type == Scene::Type::ReadPage;
}

// Goes in project order, skips handles that read null, and returns null when nothing matches.
Scene* FirstScene(const Project& project, const std::function<bool(const Scene&)>& matches) {
    for (const Ref<Scene>& scene : project.scenes) {
        if (scene && matches(*scene)) return scene;
    }
    return nullptr;
}

/// Touches come back when the host has finished, whatever became of the button meanwhile.
Callback<> RestoreTouches(Callback<> then = nullptr) {
    // Touches are enabled before the follow-up runs, so they are back whatever that one does.
    return Unowned([then = std::move(then)] {
        Misc::PhysicsRaycaster2D::SetTouchesEnabled(true);
        then();
    });
}

// The button stands in for the child's flick across the page, for those who find a tap easier.
void SwipePage(const Player& player, Actions::SwipeAction::Direction direction) {
    const Scene* page = player.GetCurrentPage();
    if (!page) return;
    // A snapshot: a swipe's relations may change the page's actions while the others wait their turn.
    std::vector<Ref<Actions::SwipeAction>> swipes;
    for (const std::unique_ptr<Actions::BaseAction>& action : page->allSceneActions) {
        if (auto* swipe = dynamic_cast<Actions::SwipeAction*>(action.get())) swipes.emplace_back(swipe);
    }
    for (const Ref<Actions::SwipeAction>& swipe : swipes) {
        // Both checks are made right before each swipe, because an earlier one may have removed or
        // deactivated a later one.
        if (swipe && swipe->IsActive()) swipe->Swipe(direction);
    }
}

}  // namespace

void ButtonComponent::OnPointerDown(const Ui::PointerEvent&) {
    // A sound switch uses its lit state to show a setting, so pressing it must not change that
    // state; the other pointer handlers make the same exception.
    if (!IsSoundSwitch()) {
        SetActive(true);
        isOver = true;
    }
    SetPageActiveIndex(true);
}

void ButtonComponent::OnPointerEnter(const Ui::PointerEvent&) {
    // isOver stays set when the finger slides off, so sliding back during the same press lights
    // the button again, while a finger pressed elsewhere does not.
    if (!IsSoundSwitch() && isOver) SetActive(true);
}

void ButtonComponent::OnPointerExit(const Ui::PointerEvent&) {
    if (!IsSoundSwitch()) SetActive(false);
}

void ButtonComponent::OnPointerUp(const Ui::PointerEvent&) {
    if (!IsSoundSwitch()) {
        SetActive(false);
        // Forgets the press, so a later enter does not light the button.
        isOver = false;
    }
    SetPageActiveIndex(false);
}

// The 3D book's page shader lights the karaoke or button number that it is given.
void ButtonComponent::SetPageActiveIndex(bool pressed) {
    Scene* scene = node->scene;
    if (!scene || !ShowsOnBookPages(*scene) || !node->player->flipBook) return;
    const auto index = static_cast<float>(GetKaraokeIndex());
    // The number goes to both pages of the spread, and a side without a material is skipped.
    for (const MaterialPtr& page : {scene->LeftPage(), scene->RightPage()}) {
        if (!page) continue;
        if (pressed) {
            // The page holds a single number, so the latest press wins. If button 3 is pressed and
            // then button 5, letting go of 3 finds 5 on the page and leaves it lit.
            page->SetFloat(ACTIVE_BUTTON, index);
        } else if (page->GetFloat(ACTIVE_BUTTON) == index) {
            page->SetFloat(ACTIVE_BUTTON, NO_ACTIVE_BUTTON);
        }
    }
}

void ButtonComponent::OnPointerClick(const Ui::PointerEvent&) {
    // Besides holding back taps, this check vouches for the node and player that the click's
    // further steps use without testing them.
    if (!TakesClicks()) return;
    isOver = false;
    // The sound comes before the role, which may leave the page. It plays on the player's object,
    // not on the button's.
    PlayClickSound();
    PerformRole();
}

// Clicks are refused while the player loads, while the 3D book is processing and while assets
// load, so a second tap cannot start another page switch in the middle of one. A missing flip book
// or assets manager holds nothing back.
bool ButtonComponent::TakesClicks() const {
    const Player* player = node ? node->player.Get() : nullptr;
    if (!player || player->loading) return false;
    if (player->flipBook && player->flipBook->processing) return false;
    return !player->assetsManager || !player->assetsManager->Loading();
}

void ButtonComponent::PlayClickSound() {
    Player& player = *node->player;
    const AudioManager* audio = player.audioManager;
    // Only buttons of a HUD scene click audibly, and only while the sound-effect tag is on. Get
    // compares tags in lower case, so "SoundFX" and "soundfx" are the same switch.
    if (!node->scene || node->scene->type != Scene::Type::HUD || !audio || !audio->Get("SoundFX")) return;
    const float storeVolume = player.playerStoreBinding ? player.playerStoreBinding->SoundFXVolume() : 1;
    SceneletExtensions::PlaySound(player.Object(), player.clickSound, storeVolume * audio->VolumeByTag("SoundFX"));
}

void ButtonComponent::PerformRole() {
    Player& player = *node->player;
    switch (type) {
        case Type::Exit:
            if (player.playerStoreBinding) player.playerStoreBinding->SwitchBackToStore();
            break;
        case Type::Contents: ClickContents(); break;
        case Type::Settings: ClickSettings(); break;
        case Type::MainMenu: player.SwitchToMainMenu(); break;
        case Type::RestartScene: player.RestartScene(); break;
        case Type::ReadToMe: ClickReadingMode(false); break;
        case Type::ReadMyself: ClickReadingMode(true); break;
        case Type::Previous: player.SwitchToPage(player.GetCurrentPageIndex() - 1); break;
        case Type::Next: player.SwitchToPage(player.GetCurrentPageIndex() + 1); break;
        case Type::Url:
            // An empty address or a missing store binding makes the tap do nothing.
            if (const std::string url = data.Get("url", ""); !url.empty() && player.playerStoreBinding) {
                player.playerStoreBinding->OpenURL(url);
            }
            break;
        case Type::SwipeLeft: SwipePage(player, Actions::SwipeAction::Direction::Left); break;
        case Type::SwipeRight: SwipePage(player, Actions::SwipeAction::Direction::Right); break;
        case Type::PopupComplete: player.HidePopup(nullptr, true); break;
        case Type::PopupClose: player.HidePopup(nullptr, false); break;
        case Type::Rate: ClickRate(); break;
        case Type::Social: ClickSocial(); break;
        case Type::UITextExpand:
        case Type::UITextCollapse:
        case Type::UITextSizePlus:
        case Type::UITextSizeMinus: ClickTextBox(); break;
        // A drawer or toggle panel on this object takes its own taps.
        default: break;
    }
}

// A text box's buttons are its child nodes, so the nearest box on the button's object or above it is theirs.
void ButtonComponent::ClickTextBox() {
    auto* box = Object().GetComponentInParent<UITextComponent>();
    // Without a box above it the button has nothing to change.
    if (!box) return;
    switch (type) {
        case Type::UITextExpand: box->SetIsExpanded(true); break;
        case Type::UITextCollapse: box->SetIsExpanded(false); break;
        case Type::UITextSizePlus: box->IncreaseTextSize(); break;
        default: box->DecreaseTextSize(); break;
    }
}

// The target is chosen in steps: the scene whose id the data names, or without such an entry the
// page after the current one, and if that yields nothing the first contents scene. The result is
// then moved forward to something that can be opened as a page.
void ButtonComponent::ClickContents() {
    const Project& project = *node->project;
    const Player& player = *node->player;
    Scene* target = nullptr;
    if (data.Has("target_scene")) {
        const int id = data.GetInt("target_scene");
        target = FirstScene(project, [id](const Scene& scene) { return scene.id == id; });
    } else if (const int count = static_cast<int>(project.pages.size()); count > 0) {
        // Wraps in both directions, since % keeps the sign of a negative number. With 5 pages,
        // index 4 leads to page 0, and an index of -1 also gives 0.
        target = project.pages[((player.GetCurrentPageIndex() + 1) % count + count) % count];
    }
    // Reached with no target when the named id matches no scene or the project has no pages.
    if (!target) target = FirstScene(project, [](const Scene& scene) { return scene.type == Scene::Type::Contents; });
    if (!target) return;
    // A target that is no page, such as a popup, stands for the next page or main menu after it.
    const int last = static_cast<int>(project.scenes.size()) - 1;
    // Walks the scene list, not the page list. With a page at 0, popups at 1 and 2 and a page at
    // 3, a target at 1 ends at 3. The bound keeps ++i inside the list, so without a match the walk
    // ends on the last scene; an index of -1 skips it.
    for (int i = project.SceneIndexOf(target); i >= 0 && i < last;) {
        if (project.PageIndexOf(target) >= 0 || target->type == Scene::Type::MainMenu) break;
        target = project.scenes[++i];
        if (!target) return;
    }
    node->player->SwitchToScene(target, nullptr, false);
}

void ButtonComponent::ClickSettings() {
    // The lit state means off: tapping an unlit switch lights it and turns its tags off. It flips
    // even when there are no tags or no audio manager to tell.
    SetActive(!active);
    AudioManager* audio = node->player->audioManager;
    if (!tags || !audio) return;
    // Both copied, since each switch tells every sound switch, this one included, which then shows how its tags
    // stand so far.
    const bool on = !active;
    const auto switched = *tags;
    // A tag without a value becomes an empty one, which Set ignores.
    for (const std::optional<std::string>& tag : switched) audio->Set(tag.value_or(""), on);
}

// Reading myself turns narration off and tips on, and being read to does the reverse. Both are set
// outright, since switching one off does not switch the other on.
void ButtonComponent::ClickReadingMode(bool readMyself) {
    Player& player = *node->player;
    player.readMyself = readMyself;
    if (AudioManager* audio = player.audioManager) {
        audio->Set("narration", !readMyself);
        audio->Set("tips", readMyself);
    }
    node->project->UpdatePages();
    // The index is read after UpdatePages, so the step to the next page counts from the pages as
    // they stand in the new mode.
    player.SwitchToPage(player.GetCurrentPageIndex() + 1);
}

void ButtonComponent::ClickRate() {
    // Taken before the host is asked, so the follow-up counts from the page on which the button
    // was tapped.
    const int pageIndex = node->player->GetCurrentPageIndex();
    Misc::PhysicsRaycaster2D::SetTouchesEnabled(false);
    // The page opening is bound to the button and the restoring of touches is not, so touches
    // return even if the button goes meanwhile. Without a store the callback runs at once, which
    // undoes the line above.
    Callback<> done = RestoreTouches(Bind(this, [this, pageIndex] { OpenPageAfterRating(pageIndex); }));
    PlayerStoreBinding* store = node->player->playerStoreBinding;
    store ? store->Rate(std::move(done)) : done();
}

// A page meant for after the rating opens without a transition, and gets its own back afterwards.
void ButtonComponent::OpenPageAfterRating(int pageIndex) {
    const PlayerStoreBinding* store = node->player->playerStoreBinding;
    // Goes on only when the host reports a rating and the button's scene is one shown before
    // rating; otherwise the reader stays on the page.
    if (!store || !store->IsRated() || node->scene->filter != Scene::Filter::RateBefore) return;
    const Project& project = *node->project;
    Scene* target = FirstScene(project, [](const Scene& scene) { return scene.filter == Scene::Filter::RateAfter; });
    if (!target && !project.pages.empty()) {
        // The fallback is the next page, kept within the list: with 5 pages, index 4 asks for 5
        // and gets 4, the last page.
        target = project.pages[std::clamp(pageIndex + 1, 0, static_cast<int>(project.pages.size()) - 1)];
    }
    if (!target) return;
    // Remembered before it is overwritten, since the scene object itself is changed and would
    // otherwise open without its transition from then on.
    const Scene::Transition own = target->transition;
    target->transition = Scene::Transition::None;
    node->player->SwitchToScene(target, Bind(target, [target, own] { target->transition = own; }), true);
}

void ButtonComponent::ClickSocial() {
    // Every path from here has to run the callback, which alone turns touches on again; without a
    // store it is called directly.
    Misc::PhysicsRaycaster2D::SetTouchesEnabled(false);
    PlayerStoreBinding* store = node->player->playerStoreBinding;
    Callback<> done = RestoreTouches();
    store ? store->OpenSocialPage(data.Get("url", ""), std::move(done)) : done();
}

}  // namespace BookPlayer::Components
