#pragma once

#include "engine/core/callback.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

class AudioSource;
class Camera;

namespace Ui {
class RawImage;
}

namespace BookPlayer {
class Player;
}

namespace BookPlayer::UI {

class PageFlip;

/// The object of the player's scene that turns flat pages. Forward, a picture of the old page lies over the screen
/// and curls away to show the new page; backward, the new page, drawn into a texture, curls back in over a picture of
/// the old one. Between flips its camera and both layers are off, and it holds no picture.
class ScreenFlip final : public Component {
public:
    static constexpr float FLIP_TIME = 0.75f;
    /// Neither curl runs to its ends, where the sheet would lie flat or be gone.
    static constexpr float CURL_START = 0.1f, CURL_END = 0.81f;
    /// A backward flip lets the new page's camera draw into the texture for this many frames, then has it draw to the
    /// screen again.
    static constexpr int BACKWARD_CAPTURE_FRAMES = 3;

    /// The one in the world. An inactive one is passed over: it could run no preparation, and a page change would
    /// wait for it for ever.
    static ScreenFlip* Find();

    /// Each waits for the end of the frame, takes the picture, readies its layer and then runs `onComplete`.
    void PrepareForward(Callback<> onComplete);
    void PrepareBackward(Camera* camera, Callback<> onComplete);
    void FlipForward(Callback<> onComplete, bool playSound);
    void FlipBackward(Callback<> onComplete, bool playSound);
    /// Makes, without drawing, the draws of both flips, with pictures of the kinds that they take: the graphics
    /// driver builds its code for each at the first, which would otherwise stall the first flip either way. For a
    /// loading screen; it leaves the flip as it was between flips.
    void Rehearse();
    /// Turns the camera and both layers off.
    void PostFlip();
    /// Replaces `texture` by a picture of the frame just drawn.
    void MakeCurrentScreenshot();

    // Wired in the scene.
    Ref<Camera> renderCamera;
    Ref<PageFlip> forward, backward;
    Ref<Ui::RawImage> backwardImage;
    Ref<AudioSource> flipSound;
    Ref<Player> player;

    TexturePtr texture;
    RenderTexturePtr renderTexture;
    Ref<Camera> backwardSceneCamera;

private:
    Task RunPrepareForward(Callback<> onComplete);
    Task RunPrepareBackward(Callback<> onComplete);
    void PlayFlipSound(bool playSound);
    void ShowLayer(const Ref<PageFlip>& sheet);
    void ReleaseBackwardCamera();
    /// Shows the render texture's picture on the backward sheet from a copy, and lets the render texture go.
    void KeepBackwardPicture();

    int64_t flipStartFrame = 0;
};

}  // namespace BookPlayer::UI
