#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/frame.h"
#include "engine/io/settling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/video/movie_decoder.h"

namespace {

/// Real seconds that a stepped clock waits, each frame, for the decoders to catch up.
constexpr double PATIENCE = 1.0;
/// The length that a streamed sound claims when the movie does not give its own.
constexpr double UNKNOWN_LENGTH = 24 * 60 * 60;

}  // namespace

/// Brings every enabled player up to date when background work is handed over.
class Videos : public Tracked {
public:
    Videos() {
        Service<FrameEvents>().onDeliver.Add(Bind(this, &Videos::Update));
        Service<FrameEvents>().onSettle.Add(Bind(this, &Videos::Settle));
    }

    void Add(VideoPlayer& player) { players.push_back(&player); }
    void Remove(VideoPlayer& player) { std::ranges::replace(players, &player, nullptr); }

private:
    /// By index, and with leavers nulled, as a notification may enable or disable players.
    void Update() {
        for (size_t i = 0; i < players.size(); ++i) {
            if (players[i]) Guarded([&] { players[i]->Update(); });
        }
        std::erase(players, nullptr);
    }

    void Settle() {
        const double start = Settling::RealNow();
        Settling::Await([&] {
            const bool busy = std::ranges::any_of(players, [](VideoPlayer* each) { return each && each->Settle(); });
            if (!busy) return Settling::Work::Finished;
            return Settling::RealNow() < start + PATIENCE ? Settling::Work::Expected : Settling::Work::Overdue;
        });
    }

    std::vector<VideoPlayer*> players;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTarget(SceneObject& object) {
    target = object;
}

void VideoPlayer::Load(std::string movie) {
    Unload();
    url = std::move(movie);
    decoder = MovieDecoder::Open(url);
}

void VideoPlayer::Unload() {
    voice = nullptr;
    clip = nullptr;
    decoder = nullptr;
    url.clear();
    ready = playing = false;
    SeekToStart();
    firstFrameDue = true;
}

void VideoPlayer::Play() {
    playing = true;
    if (voice) voice->SetPaused(false);
}

void VideoPlayer::Pause() {
    playing = false;
    if (voice) voice->SetPaused(true);
}

void VideoPlayer::Stop() {
    playing = false;
    SeekToStart();
    firstFrameDue = true;
}

void VideoPlayer::SeekToStart() {
    if (decoder) decoder->Restart();
    voice = nullptr;
    position = silence = frameGap = 0;
    shownTime = -1;
    priming = true;
    soundStarted = false;
}

void VideoPlayer::OnEnable() {
    Service<Videos>().Add(*this);
}

void VideoPlayer::OnDisable() {
    Service<Videos>().Remove(*this);
    Unload();
}

/// Each notification may unload the movie or destroy the player, whose memory lasts until the end of the frame.
void VideoPlayer::Update() {
    if (!decoder) return;
    switch (decoder->GetStatus()) {
        case MovieDecoder::Status::Opening: return;
        case MovieDecoder::Status::Failed:
            Log::Error("The movie {} cannot be played: {}", url, decoder->Error());
            return Unload();
        case MovieDecoder::Status::Ready: break;
    }
    if (!ready) {
        if (!decoder->Primed()) return;
        ready = true;
        onReady();
        if (!decoder) return;
    }
    if (!playing) return;
    Advance();
    Present();
    if (!decoder || !playing || !AtEnd()) return;
    playing = false;
    voice = nullptr;
    onEnd();
}

bool VideoPlayer::Settle() {
    return decoder && decoder->Busy();
}

/// The clock waits while the decoder starts or goes back, so that sound and picture begin together.
void VideoPlayer::Advance() {
    if (priming) {
        if (!decoder->Primed()) return;
        priming = false;
        if (decoder->GetInfo().hasSound) StartSound();
        return;
    }
    if (voice && !voice->Ended()) {
        position = std::max(position, static_cast<double>(voice->Position()) / MovieDecoder::FREQUENCY - silence);
    } else {
        position += Time::UnscaledDelta();
    }
}

void VideoPlayer::StartSound() {
    if (!clip) {
        const double seconds = decoder->GetInfo().seconds > 0 ? decoder->GetInfo().seconds : UNKNOWN_LENGTH;
        const AudioFormat format{static_cast<int64_t>(seconds * MovieDecoder::FREQUENCY), MovieDecoder::CHANNELS,
                                 MovieDecoder::FREQUENCY};
        // The decoder keeps its own place, so the clip's requests to seek are let go.
        clip = AudioClip::Streamed(url, format, Bind(this, &VideoPlayer::ReadSound), Unowned([](int64_t) {}));
    }
    soundStarted = true;
    voice = std::make_unique<Voice>(clip, 0, false, VoiceSettings{});
}

/// Shows the latest picture that is due. Each earlier one is shown on the way, as the decoder gives only the next.
void VideoPlayer::Present() {
    while (const MovieFrame* next = decoder->PeekFrame()) {
        if (next->time > position) break;
        Show(*next);
        decoder->PopFrame();
    }
    if (firstFrameDue && shownTime >= 0) {
        firstFrameDue = false;
        onFirstFrame();
    }
}

void VideoPlayer::Show(const MovieFrame& frame) {
    if (!texture || texture->Size() != frame.size) texture = std::make_shared<Texture>(frame.size);
    texture->UpdatePixels(frame.pixels, frame.size);
    if (shownTime >= 0) frameGap = frame.time - shownTime;
    shownTime = frame.time;
    SceneObject& shown = target ? *target : Object();
    const MeshRenderer* renderer = shown.GetComponent<MeshRenderer>();
    if (renderer && renderer->GetMaterial() && renderer->GetMaterial()->MainTexture() != texture) {
        renderer->GetMaterial()->SetMainTexture(texture);
    }
}

/// Every picture has had its time, and all the sound has been heard.
bool VideoPlayer::AtEnd() const {
    const bool heard = !decoder->GetInfo().hasSound || (soundStarted && (!voice || voice->Ended()));
    return decoder->PicturesEnded() && heard && position >= shownTime + frameGap;
}

/// Where the decoder falls behind, silence fills the gap, as a shorter read would end the sound.
size_t VideoPlayer::ReadSound(std::span<float> samples) {
    if (!decoder) return 0;
    const size_t wanted = samples.size() / MovieDecoder::CHANNELS;
    const size_t frames = decoder->ReadSound(samples);
    if (frames == wanted || decoder->SoundEnded()) return frames;
    std::fill(samples.begin() + static_cast<ptrdiff_t>(frames * MovieDecoder::CHANNELS), samples.end(), 0.0f);
    silence += static_cast<double>(wanted - frames) / MovieDecoder::FREQUENCY;
    return wanted;
}
