#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "player/actions/base_action.h"

class AudioClip;
class AudioSource;
class Font;
class SceneObject;
class TextMesh;

namespace Ui {
struct PointerEvent;
}

namespace BookPlayer::Actions {

/// Makes its target nodes answer the child's taps: while armed, each accepted tap can play a sound, float a word
/// away from the finger and squeeze the node in a bounce. "Start" fires at each accepted tap and "Complete" when its
/// bounce ends. It stays armed after a tap, until it is stopped.
class TapAction final : public BaseAction {
public:
    /// The floating word: how big its letters are, how long it drifts and then fades, and how it is drawn.
    static constexpr float TEXT_CHARACTER_SIZE = 0.125f;
    static constexpr float TEXT_DRIFT_TIME = 0.75f;
    static constexpr float TEXT_FADE_TIME = 1.25f;
    /// The word grows to this many times its size while it drifts.
    static constexpr float TEXT_GROWTH = 2;
    static constexpr int TEXT_SORTING_ORDER = 32767;
    static constexpr int OUTLINE_COPIES = 8;

    void Initialize() override;
    void StopPlaying() override;
    /// Arms the action: listens for clicks on every target node that has a mesh.
    void Start() override;
    /// Disarms the action; words and a sound already under way go on.
    void Stop() override;
    void Pause() override;
    void Unpause() override;

    /// Stops listening for clicks, and lets the nodes' touch colliders go.
    void RemoveEvent();
    void TapEvent(const Ui::PointerEvent& eventData);
    /// One accepted tap on `node` at `position`, in world space.
    void Tap(Node& node, Vec3 position);
    void OnTagStateChange(const std::string& tag, bool on);

    Ref<AudioSource> audioSource;
    std::shared_ptr<AudioClip> audioClip;
    bool animate = false;
    std::string text;
    std::string fontName;
    float textSize = 10;
    float strokeSize = 0;
    Color32 textColor = Colors::WHITE;
    Color32 strokeColor = Colors::WHITE;
    Vec2 scale{0.9f, 1.1f};
    bool eventAssigned = false;
    bool audioIsPlaying = false;
    std::string audioTag;
    std::shared_ptr<Font> font;
    /// What this action made and must destroy: floating words and the sound's object.
    std::vector<Ref<SceneObject>> temporaryObjects;

private:
    std::string BounceTag() const;
    void SetClip(std::shared_ptr<AudioClip> clip) { audioClip = std::move(clip); }
    bool TagOn() const;
    void PlaySound();
    void FloatText(const Node& node, Vec3 position);
    /// A text mesh on `object` that shows the word in `color`.
    TextMesh& AddWord(SceneObject& object, Color32 color, int sortingOrder) const;
    /// The drift of a word tapped at `position`: sideways towards the middle of the view, up or down.
    Vec2 TextDrift(Vec3 position) const;
    void Fade(SceneObject& word, std::vector<Ref<TextMesh>> outlines);
    void Bounce(Node& node);
    void SetMuted(bool muted);
};

}  // namespace BookPlayer::Actions
