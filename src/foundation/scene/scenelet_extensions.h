#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace SceneletExtensions {

/// Plays a clip on the first idle audio source of the object, or on a new one, so that no sound is cut off. The
/// source keeps its other settings. Returns it; null for a null clip.
AudioSource* PlaySound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume = 1.0f);

inline AudioSource* PlaySound(const Component& self, std::shared_ptr<AudioClip> clip, float volume = 1.0f) {
    return PlaySound(self.Object(), std::move(clip), volume);
}

/// Builds a template as a child of `self`'s object, with a neutral local pose.
template <class T>
T& CreateInstance(const Component& self, const Template<T>& source) {
    T& instance = Instantiate(source, self.Object());
    instance.Object().SetLocalPosition({});
    instance.Object().SetLocalRotation({});
    instance.Object().SetLocalScale(Vec3(1.0f));
    return instance;
}

}  // namespace SceneletExtensions
