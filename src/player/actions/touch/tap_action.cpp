/*
 * Answers taps on nodes with a sound, a floating word and a bounce. `Initialize` reads the record
 * and requests the clip, `Start` arms the nodes, and each click then runs through `TapEvent` to
 * `Tap`, which sets off the effects. Words and the sound's object are listed in
 * `temporaryObjects`, so that `StopPlaying` can destroy whatever is still there. `audioIsPlaying`
 * tells pausing and tag changes whether there is a sound to mute.
 */
#include "player/actions/touch/tap_action.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/events/pointer_event.h"
#include "player/actions/media/action_sound.h"
#include "player/actions/scene_tweens.h"
#include "player/actions/touch/tap_listeners.h"
#include "player/audio/audio_manager.h"
#include "player/components/camera_component.h"
#include "player/player.h"
#include "player/resources/assets_manager.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

/// How far a word starts above the finger, and how far to either side at most.
constexpr float TEXT_RISE = 0.5f, TEXT_SPREAD = 1;
/// How far sideways a word may drift at most, and how strongly one tapped near an edge is drawn to the middle.
constexpr float DRIFT_SPREAD = 3.5f, DRIFT_PULL = 3;
/// How far up or down a word drifts.
constexpr float DRIFT_MIN = 2.25f, DRIFT_MAX = 4.25f;
/// Words tapped above this share of the view's upper half fall instead of rising.
constexpr float FALL_FROM = 0.25f;
/// A font size of the record is this many of the word's.
constexpr float FONT_SIZE_FACTOR = 1.5f;
/// A stroke of the record's width 25 sets the outline one unit off the word.
constexpr float STROKE_UNITS = 25;

/// Where a point at `viewport` (0 to 1) of one axis stands from the middle, to the third power: 0 in the middle,
/// -1 and 1 at the edges, so that only points near an edge count for much.
float FromMiddle(float viewport) {
    const float offset = 2 * (viewport - 0.5f);
    // The cube keeps the sign: a viewport value of 0.75 gives 0.5 and then 0.125, while 0.9 gives
    // 0.8 and then 0.512.
    return offset * offset * offset;
}

}  // namespace

void TapAction::Initialize() {
    BaseAction::Initialize();
    animate = data.Get<bool>("animate", false);
    fontName = data.Get("font", "");
    text = data.Get("text", "");
    textSize = data.GetFloat("text_size", 10);
    textColor = data.GetColor32("text_color", Colors::WHITE);
    scale = data.Get<Vec2>("scale", {0.9f, 1.1f});
    audioTag = data.Get("tag", "");
    strokeSize = data.GetFloat("stroke_size", 0);
    strokeColor = data.GetColor32("stroke_color", Colors::WHITE);
    if (const Table locales = data.Get<Table>("locales", nullptr); locales && player) {
        // The player's locale replaces the word; a locale entry without a text of its own keeps
        // the general one.
        if (const Table local = locales.Get<Table>(player->locale, nullptr)) text = local.Get("text", text.c_str());
    }
    if (!text.empty() && !fontName.empty() && player) {
        for (const std::shared_ptr<Font>& each : player->fonts) {
            if (each && each->Name() == fontName) {
                font = each;
                break;
            }
        }
    }
    if (!player) return;
    const Table audio = data.Get<Table>("audio", nullptr);
    if (audio && player->assetsManager) {
        // The clip arrives through `SetClip`. Until then `audioClip` is empty and taps are simply
        // silent.
        player->assetsManager->Register<std::shared_ptr<AudioClip>>(scene.Get(), audio.Get("key", ""),
                                                                    Bind(this, &TapAction::SetClip));
    }
    if (player->audioManager) player->audioManager->onChange.Add(Bind(this, &TapAction::OnTagStateChange));
}

std::string TapAction::BounceTag() const {
    // The id makes the tag this action's own, so a bounce started by another tap action on the
    // same node does not block this one's taps.
    return fmt::format("tap-bounce-{}", id);
}

bool TapAction::TagOn() const {
    // Without a player or an audio manager there is no switch to consult, and sound counts as on.
    return !player || !player->audioManager || player->audioManager->Get(audioTag);
}

void TapAction::Start() {
    // Clears the listeners, words and sound of an earlier run before arming again. "Start" is not
    // fired here but by each accepted tap.
    StopPlaying();
    ArmTaps(targetNodes, Bind(this, &TapAction::TapEvent), eventAssigned);
}

void TapAction::Stop() {
    RemoveEvent();
    InvokeRelations("Stop");
}

void TapAction::RemoveEvent() {
    if (targetNodes.empty()) return;
    DisarmTaps(targetNodes, Bind(this, &TapAction::TapEvent), eventAssigned);
}

void TapAction::StopPlaying() {
    RemoveEvent();
    audioIsPlaying = false;
    // The list is emptied before the loop, so anything that changes it during the destruction
    // cannot disturb the iteration.
    for (const Ref<SceneObject>& object : std::exchange(temporaryObjects, {})) {
        if (!object) continue;
        // Ends the object's tweens before the object itself goes.
        Tween::Stop(object);
        object->Destroy();
    }
}

void TapAction::TapEvent(const Ui::PointerEvent& eventData) {
    // The node is the one under the press, while the word's position comes from the event's own
    // hit.
    if (Node* node = TappedNode(eventData)) Tap(*node, eventData.hit.worldPosition);
}

void TapAction::Tap(Node& node, Vec3 position) {
    // A tap during this action's bounce is ignored whole, with no sound, word or relation.
    if (Tween::IsRunning(node.Object(), BounceTag()) || ScenePaused(*this)) return;
    // The relations of "Start" may destroy this action, so it is checked again before "Complete"
    // is fired.
    const Ref<TapAction> self = this;
    PlaySound();
    if (!text.empty()) FloatText(node, position);
    if (!animate) {
        InvokeRelations("Start");
        if (self) InvokeRelations("Complete");
        return;
    }
    Bounce(node);
}

void TapAction::PlaySound() {
    if (!audioClip || !TagOn()) return;
    const bool made = !audioSource;
    AudioSource* source = ReadySoundSource(*this, audioSource);
    if (!source) return;
    // Only a source made by this call is listed, so later taps that reuse it do not list its
    // object again.
    if (made) temporaryObjects.emplace_back(&source->Object());
    source->SetClip(audioClip);
    // Lifts a mute left by an earlier pause or tag change.
    source->SetMute(false);
    source->SetVolume(player && player->audioManager ? player->audioManager->SoundFXVolume() : 1.0f);
    source->Play();
    audioIsPlaying = true;
    // Cancels the timer of the previous tap. If a clip of 2 seconds is tapped again after 1.5, the
    // old timer would clear `audioIsPlaying` half a second later, with the restarted sound still
    // running.
    Tween::Stop(source->Object());
    // Real time, like the sound itself, which a slowed game clock does not slow.
    StartInScene(*this, Tween::Delay(audioClip->Length(), Bind(this, [this] { audioIsPlaying = false; }))
                            .RealTime()
                            .Target(source->Object()));
}

void TapAction::FloatText(const Node& node, Vec3 position) {
    if (!scene) return;
    const Vec3 start = position + Vec3(Random::Range(-TEXT_SPREAD, TEXT_SPREAD), TEXT_RISE, 0);
    SceneObject& word = scene->Object().AddChild("tap-text-" + node.Object().Name());
    word.SetLayer(node.Object().Layer());
    word.SetPosition(start);
    word.SetLocalScale({1, 1, 1});
    temporaryObjects.emplace_back(&word);
    AddWord(word, textColor, TEXT_SORTING_ORDER);
    std::vector<Ref<TextMesh>> outlines;
    if (strokeSize > 0) {
        for (int k = 0; k < OUTLINE_COPIES; ++k) {
            SceneObject& copy = word.AddChild("Outline");
            copy.SetLayer(word.Layer());
            const float angle = static_cast<float>(k) * PI / 4;
            // Eight copies stand 45 degrees apart on a circle around the word; a stroke size of 5
            // puts them 0.2 units away. As children they move, grow and go with the word, and they
            // are sorted one step behind it.
            copy.SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * strokeSize / STROKE_UNITS);
            outlines.emplace_back(&AddWord(copy, strokeColor, TEXT_SORTING_ORDER - 1));
        }
    }
    const Vec2 drift = TextDrift(position);
    StartInScene(*this, Tween::Scale(word, TEXT_DRIFT_TIME).To(TEXT_GROWTH, TEXT_GROWTH));
    StartInScene(*this, Tween::Move(word, TEXT_DRIFT_TIME).Global().To(start + Vec3(drift, 0)));
    const Ref<SceneObject> faded = word;
    // Fading starts when the drift and the growth, which last equally long, are over. The word may
    // have been destroyed by then, hence the check.
    StartInScene(*this, Tween::Delay(TEXT_DRIFT_TIME, Bind(this,
                                                           [this, faded, outlines] {
                                                               if (faded) Fade(*faded, outlines);
                                                           }))
                            .Target(word));
}

TextMesh& TapAction::AddWord(SceneObject& object, Color32 color, int sortingOrder) const {
    TextMesh& mesh = object.AddComponent<TextMesh>();
    const bool deep = scene && scene->type == Scene::Type::Scene3D;
    const Font* face = font ? font.get() : nullptr;
    // A word whose font the book does not name, or names wrongly, shows in the book's first font.
    if (!face && player && !player->fonts.empty()) face = player->fonts.front().get();
    mesh.SetFont(face ? face : &Font::Default());
    mesh.SetText(text);
    mesh.SetCharacterSize(TEXT_CHARACTER_SIZE);
    // Truncation comes before the doubling for 3D scenes: a size of 11 gives 16.5, then 16, and 32
    // in 3D.
    mesh.SetFontSize(std::trunc(textSize * FONT_SIZE_FACTOR) * (deep ? 2.0f : 1.0f));
    mesh.SetAnchor(TextAnchor::MiddleCenter);
    mesh.SetColor(color);
    mesh.SetSortingOrder(sortingOrder);
    return mesh;
}

Vec2 TapAction::TextDrift(Vec3 position) const {
    const Camera* camera = scene && scene->sceneCamera ? scene->sceneCamera->renderCamera.Get() : nullptr;
    if (!camera) {
        const float dx = Random::Range(-DRIFT_SPREAD, DRIFT_SPREAD);
        // With no camera to place the tap, the word falls, with a random sideways drift.
        return {dx, -Random::Range(DRIFT_MIN, DRIFT_MAX)};
    }
    const Vec3 viewport = camera->WorldToViewportPoint(position);
    const float cx = FromMiddle(viewport.x), cy = FromMiddle(viewport.y);
    // The random part only ever points away from the near edge, and the pull adds to it. At
    // viewport x 0.9 the cube is 0.512, so the word drifts left by 1.536 to 3.328 units; in the
    // exact middle it does not drift sideways at all.
    const float dx =
        Random::Range(-DRIFT_SPREAD * Clamp(cx, 0, 1), DRIFT_SPREAD * std::abs(Clamp(cx, -1, 0))) - DRIFT_PULL * cx;
    const float distance = Random::Range(DRIFT_MIN, DRIFT_MAX);
    return {dx, Clamp(cy, 0, 1) < FALL_FROM ? distance : -distance};
}

void TapAction::Fade(SceneObject& word, std::vector<Ref<TextMesh>> outlines) {
    const Ref<TextMesh> mesh = word.GetComponent<TextMesh>();
    const Ref<SceneObject> faded = word;
    auto show = [mesh, outlines = std::move(outlines)](float alpha) {
        // The outline has gone by the time the word is half faded.
        const float outlineAlpha = 1 - Clamp01((1 - alpha) * 2);
        if (mesh) mesh->SetColor(mesh->GetColor().WithAlpha(alpha));
        for (const Ref<TextMesh>& outline : outlines) {
            if (outline) outline->SetColor(outline->GetColor().WithAlpha(outlineAlpha));
        }
    };
    StartInScene(*this, Tween::Value(TEXT_FADE_TIME)
                            .From(1)
                            .To(0)
                            .OnUpdate(Unowned(show))
                            .OnComplete(Bind(this,
                                             [this, faded] {
                                                 // Taken off the list before it is destroyed, so
                                                 // finished words do not pile up there while the
                                                 // action stays armed.
                                                 std::erase(temporaryObjects, faded);
                                                 if (faded) faded->Destroy();
                                             }))
                            .Target(word));
}

void TapAction::Bounce(Node& node) {
    SceneObject& object = node.Object();
    // The bounce has the node's scale to itself; another squeeze or stretch waits until it is over.
    Tween::Handle held;
    Tween::Iterate(object, [&held](Tween::Base& tween) {
        if (!dynamic_cast<Tween::TweenScale*>(&tween)) return;
        tween.Pause();
        held = tween;
    });
    // Read once the other scale tween is paused, so the bounce starts from and returns to a scale
    // nothing else is changing.
    const Vec3 before = object.LocalScale();
    auto ended = std::make_shared<bool>(false);
    auto restore = [ended, before, held, target = Ref<SceneObject>(object)] {
        // Both the final and the completion callback call this, and the shared flag lets only the
        // first restore the scale and release the held tween.
        if (std::exchange(*ended, true)) return;
        if (target) target->SetLocalScale(before);
        held.Unpause();
    };
    Tween::Base& bounce = Tween::Scale(object, time)
                              .To(scale.x * before.x, scale.y * before.y)
                              .PingPong()
                              .Tags({"tap-bounce", BounceTag()})
                              .OnFinal(Unowned(restore))
                              .OnComplete(Bind(this, [this, restore] {
                                  // Restored before "Complete" fires, so its relations find the
                                  // node at its former scale.
                                  restore();
                                  InvokeRelations("Complete");
                              }));
    StartInScene(*this, bounce);
    // Fired last, so nothing here uses the action after its relations have run.
    InvokeRelations("Start");
}

void TapAction::SetMuted(bool muted) {
    if (AudioSource* source = audioSource.Get()) source->SetMute(muted);
}

void TapAction::Pause() {
    BaseAction::Pause();
    // The source is muted rather than stopped here, and `Unpause` only has to lift the mute.
    if (audioIsPlaying) SetMuted(true);
}

void TapAction::Unpause() {
    BaseAction::Unpause();
    // The tag may have been switched off meanwhile, in which case the sound stays mute.
    if (audioIsPlaying && TagOn()) SetMuted(false);
}

void TapAction::OnTagStateChange(const std::string& tag, bool on) {
    // Affects only a sound under way; later taps ask `TagOn` themselves.
    if (audioIsPlaying && tag == audioTag) SetMuted(!on);
}

}  // namespace BookPlayer::Actions
