#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace BookPlayer {

class Player;

namespace UI {

class PopupButton;

/// The row of buttons that reopen the popups of a page: one per popup scene of the book that asks for one.
class PopupButtons final : public Component {
public:
    static constexpr float BUTTON_SIZE = 128;

    Ref<Player> player;
    /// By popup scene id; rebuilt for each book.
    std::map<int, Ref<PopupButton>> buttons;

    void Initialize();
    void Unload();

    /// Every button goes back to disabled and not passed, as a page starts.
    void ResetAll();
    /// The popup has been reached on this page.
    void SetEnabled(int sceneId);
    /// The child has seen and closed the popup.
    void SetPassed(int sceneId);
    /// The button shows only while it has its picture.
    void SetTexture(int sceneId, TexturePtr texture);

private:
    PopupButton* Find(int sceneId) const;
};

}  // namespace UI
}  // namespace BookPlayer
