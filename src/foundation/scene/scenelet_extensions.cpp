#include "foundation/scene/scenelet_extensions.h"

namespace {

AudioSource& IdleSource(SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* source = dynamic_cast<AudioSource*>(&object.ComponentAt(i));
        if (source && !source->IsPlaying()) return *source;
    }
    return object.AddComponent<AudioSource>();
}

}  // namespace

AudioSource* SceneletExtensions::PlaySound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume) {
    if (!clip) return nullptr;
    AudioSource& source = IdleSource(object);
    source.Stop();  // A paused one would resume where it was.
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.Play();
    return &source;
}
