#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class AudioClip;
class MovieDecoder;
class SceneObject;
class Voice;
struct MovieFrame;

/// Plays a movie onto the main texture of a mesh's first material, and its sound through the sound device. The
/// movie is decoded on a thread of its own, a little ahead; the picture follows the sound as it is heard, or the
/// real clock where there is no sound to follow. Notifications come on the main thread, at the start of a frame.
/// Disabling the player unloads the movie.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The object whose `MeshRenderer` shows the movie. This player's own object until set.
    void SetTarget(SceneObject& object);

    /// Starts opening a movie: a path, or a "file:", "http:" or "https:" URL, in place of what was loaded. A movie
    /// that cannot be played is logged as an error and unloaded.
    void Load(std::string movie);
    void Unload();
    /// Plays on from where it is; when it is not ready yet, as soon as it is.
    void Play();
    void Pause();
    /// Ends playing and goes back to the start.
    void Stop();
    /// Goes back to the start, playing or not.
    void SeekToStart();

    /// What was loaded, or nothing.
    const std::string& Url() const { return url; }
    /// It has loaded, and can start at once.
    bool IsReady() const { return ready; }
    bool IsPlaying() const { return playing; }
    /// Where it is in the movie, in seconds.
    double Time() const { return position; }
    /// What the movie is drawn into; null until its first picture.
    const TexturePtr& GetTexture() const { return texture; }

    /// After each load, once it can play.
    Event<> onReady;
    /// The first picture after a load or a stop is on the texture.
    Event<> onFirstFrame;
    /// It has played to its end, and stopped there.
    Event<> onEnd;

private:
    friend class Videos;

    void OnEnable() override;
    void OnDisable() override;

    void Update();
    bool Settle();
    void Advance();
    void StartSound();
    void Present();
    void Show(const MovieFrame& frame);
    bool AtEnd() const;
    size_t ReadSound(std::span<float> samples);

    std::string url;
    std::unique_ptr<MovieDecoder> decoder;
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<Voice> voice;
    TexturePtr texture;
    Ref<SceneObject> target;
    double position = 0, shownTime = -1, frameGap = 0;
    /// The silence played where the sound was late, by which the sound is behind the movie.
    double silence = 0;
    bool ready = false, playing = false, priming = true, soundStarted = false, firstFrameDue = true;
};
