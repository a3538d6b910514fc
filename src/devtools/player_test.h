#pragma once

#include <string>

#include "engine/scene/template.h"
#include "foundation/values/table.h"

namespace Ui {
class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class Toggle;
}  // namespace Ui

namespace BookPlayer {
class Player;
class Scene;
}  // namespace BookPlayer

class BuildDate;

namespace PlayerTest {

/// The book makers' scene: it opens the converter's output, or a book from the build server, in the player without
/// the store, lists the book's scenes and popups to jump to, and keeps each book's reading state, so that a book
/// reopens where it was left.
class PlayerTest final : public Component {
public:
    static constexpr std::string_view STATE_KEY_PREFIX = "book-state-";
    static constexpr std::string_view LOCAL_BOOK_ID = "out";
    static constexpr float FADE_TIME = 0.5f;
    /// The drop-down's options.
    enum Resolution { FULL = 0, MEDIUM = 1, LOW = 2 };

    void SetLanguage(std::string value);
    void LoadBookMain();
    void LoadBookStaging();
    /// Loads the book named in the input field from its folder under `url`; the local book when the field is empty.
    void LoadBook(const std::string& url);
    void UnloadBook();
    void SaveBookState();
    void UpdateContents();
    void ShowContents();
    void HideContents();

    // Wired in the scene.
    Ref<Ui::CanvasGroup> fadeScreen;
    Ref<BookPlayer::Player> player;
    Ref<SceneObject> uiGo, uiBook;
    Ref<Ui::InputField> inputField;
    Ref<BuildDate> buildDate;
    Ref<Ui::Toggle> webP;
    Ref<Ui::Dropdown> lowQuality;
    /// The contents panel, and its container of scene buttons, one for each scene of the book in order.
    Ref<SceneObject> contents, contentsWrapper;
    /// Makes one scene button: its first child's text is the scene's name, its second's a note on the scene.
    Template<Ui::Button> contentsButton;
    /// The converter's output folder, opened at the start.
    std::string localBookFolder;
    /// Where the build server is; its books are offline without one.
    std::string buildServerUrl;

    std::string locale = "default";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OpenLocalBook();
    void Open(const std::string& id, const std::string& folder, Callback<> onFail);
    void Loaded(const std::string& id);
    Table StoredState(const std::string& id) const;
    void ShowCover(float from, float to, Callback<> then);
    void AddSceneButton(const BookPlayer::Scene& scene);
    void Choose(int sceneId);
    void OnPause(bool paused);
};

}  // namespace PlayerTest

/// The application's version, and of the loaded book its build time.
namespace AppVersion {
inline constexpr std::string_view versionNumber = "1.2.0";
inline constexpr int buildNumber = 55;
/// "1.2.0 ( 55)".
std::string version();
}  // namespace AppVersion
