#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/ffmpeg/sample_ring.h"
#include "engine/video/ffmpeg/stream_decoder.h"
#include "engine/video/movie_decoder.h"

namespace {

/// Decoded pictures held ahead of the one shown.
constexpr size_t FRAME_SLOTS = 3;
/// The sound held ahead of what is heard, and what must be there before it starts.
constexpr double SOUND_SECONDS = 1.5, PRIMING_SECONDS = 0.3;
/// Packets read ahead for one stream while the other catches up.
constexpr size_t MAX_BACKLOG = 256;
/// A bound on the memory of the pictures.
constexpr int MAX_SIDE = 4096;

struct CloseInput {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct FreeScaler {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct FreeResampler {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// The only protocols that a movie at `url` may be read through. Allowing no others keeps the movie from making
/// the library reach for anything else: another file, a device or a program.
std::optional<std::string> ProtocolsFor(std::string_view url) {
    const size_t colon = url.find(':');
    std::string scheme;
    if (colon != url.npos && url.find('/') > colon) scheme = url.substr(0, colon);
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme.empty() || scheme == "file") return "file";
    if (scheme == "http") return "http,tcp";
    if (scheme == "https") return "https,tls,tcp";
    return std::nullopt;
}

/// A plain path becomes a "file:" URL, so that no colon in it is taken for a protocol.
std::string AsUrl(const std::string& url) {
    return url.starts_with('/') ? "file:" + url : url;
}

class FfmpegMovieDecoder final : public MovieDecoder {
public:
    explicit FfmpegMovieDecoder(std::string url) : url(std::move(url)), thread([this] { Run(); }) {}

    ~FfmpegMovieDecoder() override {
        quitting = true;
        Changed();
        thread.join();
    }

    Status GetStatus() const override {
        const std::lock_guard lock(mutex);
        return status;
    }

    std::string Error() const override {
        const std::lock_guard lock(mutex);
        return error;
    }

    Info GetInfo() const override {
        const std::lock_guard lock(mutex);
        return info;
    }

    bool Primed() const override {
        const std::lock_guard lock(mutex);
        const bool seen = frameCount > 0 || picturesDone;
        const bool heard = !info.hasSound || sound.Size() >= PRIMING_SECONDS * FREQUENCY * CHANNELS || soundDone;
        return status == Status::Ready && !restartDue && seen && heard;
    }

    const MovieFrame* PeekFrame() override {
        const std::lock_guard lock(mutex);
        return frameCount > 0 && !restartDue ? &frames[firstFrame] : nullptr;
    }

    void PopFrame() override {
        {
            const std::lock_guard lock(mutex);
            if (frameCount == 0 || restartDue) return;
            firstFrame = (firstFrame + 1) % FRAME_SLOTS;
            --frameCount;
        }
        Changed();
    }

    size_t ReadSound(std::span<float> samples) override {
        size_t frames = 0;
        {
            const std::lock_guard lock(mutex);
            if (restartDue) return 0;
            frames = sound.Pop(samples.first(samples.size() / CHANNELS * CHANNELS)) / CHANNELS;
        }
        Changed();
        return frames;
    }

    bool PicturesEnded() const override {
        const std::lock_guard lock(mutex);
        return picturesDone && frameCount == 0 && !restartDue;
    }

    bool SoundEnded() const override {
        const std::lock_guard lock(mutex);
        return (!info.hasSound || (soundDone && sound.Size() == 0)) && !restartDue && status == Status::Ready;
    }

    void Restart() override {
        {
            const std::lock_guard lock(mutex);
            restartDue = true;
        }
        Changed();
    }

    bool Busy() const override {
        const std::lock_guard lock(mutex);
        return status == Status::Opening || (status == Status::Ready && (!waiting || changes != seen));
    }

private:
    /// Tells the decoding thread that there may be something new to do.
    void Changed() {
        {
            const std::lock_guard lock(mutex);
            ++changes;
        }
        wake.notify_all();
    }

    void Run() {
        if (!OpenMovie()) return;
        while (!quitting && GetStatus() != Status::Failed) {
            std::unique_lock lock(mutex);
            seen = changes;
            const bool rewind = restartDue;
            lock.unlock();
            if (rewind) {
                Rewind();
                continue;
            }
            if (Step()) continue;
            lock.lock();
            waiting = true;
            wake.wait(lock, [this] { return quitting || changes != seen; });
            waiting = false;
        }
    }

    void Fail(std::string why) {
        const std::lock_guard lock(mutex);
        error = std::move(why);
        status = Status::Failed;
    }

    bool OpenMovie() {
        const std::optional<std::string> protocols = ProtocolsFor(url);
        if (!protocols) return Fail("it is not a file, nor an HTTP address"), false;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", protocols->c_str(), 0);
        // QuickTime files may name other files that hold their tracks: those are never followed.
        av_dict_set(&options, "enable_drefs", "0", 0);
        av_dict_set(&options, "use_absolute_path", "0", 0);
        AVFormatContext* opened = avformat_alloc_context();
        opened->interrupt_callback = {
            [](void* self) { return static_cast<FfmpegMovieDecoder*>(self)->quitting.load() ? 1 : 0; }, this};
        // Only the QuickTime reader: a playlist or script in disguise is not read as one.
        const int result = avformat_open_input(&opened, AsUrl(url).c_str(), av_find_input_format("mov"), &options);
        av_dict_free(&options);
        if (result < 0) return Fail(ErrorText(result)), false;
        format.reset(opened);
        if (const int found = avformat_find_stream_info(format.get(), nullptr); found < 0) {
            return Fail(ErrorText(found)), false;
        }
        return OpenPictures() && (OpenSound(), Announce());
    }

    bool OpenPictures() {
        int failure = 0;
        pictures = StreamDecoder::Open(*format, AVMEDIA_TYPE_VIDEO, failure);
        if (!pictures) return Fail("it has no pictures that can be decoded: " + ErrorText(failure)), false;
        const IntVec2 size{pictures->codec->width, pictures->codec->height};
        if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > MAX_SIDE) {
            return Fail(fmt::format("its pictures are {} x {}", size.x, size.y)), false;
        }
        for (MovieFrame& frame : frames) frame = {size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y)};
        return true;
    }

    /// A movie whose sound cannot be decoded plays without it.
    void OpenSound() {
        int failure = 0;
        sounds = StreamDecoder::Open(*format, AVMEDIA_TYPE_AUDIO, failure);
        if (!sounds) return;
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, CHANNELS);
        SwrContext* made = nullptr;
        AVCodecContext& codec = *sounds->codec;
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, FREQUENCY, &codec.ch_layout, codec.sample_fmt,
                                codec.sample_rate, 0, nullptr) < 0 ||
            swr_init(made) < 0) {
            swr_free(&made);
            sounds = nullptr;
            return;
        }
        resampler.reset(made);
    }

    bool Announce() {
        decoded.reset(av_frame_alloc());
        const std::lock_guard lock(mutex);
        info = {frames[0].size,
                format->duration == AV_NOPTS_VALUE ? 0 : static_cast<double>(format->duration) / AV_TIME_BASE,
                sounds != nullptr};
        sound = SampleRing(static_cast<size_t>(SOUND_SECONDS * FREQUENCY) * CHANNELS);
        status = Status::Ready;
        return true;
    }

    /// Does one piece of work, and returns false when there is none to do until the main thread takes something.
    bool Step() {
        using enum StreamDecoder::Step;
        const StreamDecoder::Step picture = PictureRoom() ? pictures->Next(*decoded, allRead) : Idle;
        if (picture == Decoded) StorePicture();
        if (pictures->ended) MarkDone(picturesDone);
        StreamDecoder::Step heard = Idle;
        if (sounds && StorePendingSound()) {
            heard = sounds->Next(*decoded, allRead);
            if (heard == Decoded) ResampleSound(decoded.get());
            if (sounds->ended && !soundsFlushed) {
                ResampleSound(nullptr);  // what the resampler still holds
                soundsFlushed = true;
            }
        }
        if (sounds && sounds->ended && pendingSound.empty()) MarkDone(soundDone);
        const bool starved = picture == Starved || heard == Starved;
        return (picture != Idle && picture != Starved) || (heard != Idle && heard != Starved) ||
               (starved && ReadPacket());
    }

    bool PictureRoom() {
        const std::lock_guard lock(mutex);
        return frameCount < FRAME_SLOTS;
    }

    void StorePicture() {
        size_t slot;
        {
            const std::lock_guard lock(mutex);
            slot = (firstFrame + frameCount) % FRAME_SLOTS;
        }
        MovieFrame& frame = frames[slot];
        const AVFrame& source = *decoded;
        scaler.reset(sws_getCachedContext(scaler.release(), source.width, source.height,
                                          static_cast<AVPixelFormat>(source.format), frame.size.x, frame.size.y,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return av_frame_unref(decoded.get());
        // Written from the last row up, as the picture's top row is the texture's last.
        uint8_t* rows[] = {
            reinterpret_cast<uint8_t*>(frame.pixels.data() + static_cast<size_t>(frame.size.y - 1) * frame.size.x)};
        const int strides[] = {-frame.size.x * static_cast<int>(sizeof(Color32))};
        sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, rows, strides);
        frame.time = pictures->SecondsOf(source);
        av_frame_unref(decoded.get());
        const std::lock_guard lock(mutex);
        ++frameCount;
    }

    /// Converts a frame of sound, or null for what the resampler holds back, into `pendingSound`.
    void ResampleSound(AVFrame* frame) {
        const int most = swr_get_out_samples(resampler.get(), frame ? frame->nb_samples : 0);
        pendingSound.resize(static_cast<size_t>(std::max(most, 0)) * CHANNELS);
        uint8_t* out[] = {reinterpret_cast<uint8_t*>(pendingSound.data())};
        const int made =
            swr_convert(resampler.get(), out, most, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                        frame ? frame->nb_samples : 0);
        pendingSound.resize(static_cast<size_t>(std::max(made, 0)) * CHANNELS);
        pendingStart = 0;
        if (frame) av_frame_unref(frame);
    }

    /// Moves converted sound into the queue, and returns whether all of it went.
    bool StorePendingSound() {
        const std::lock_guard lock(mutex);
        pendingStart += sound.Push(std::span(pendingSound).subspan(pendingStart));
        if (pendingStart < pendingSound.size()) return false;
        pendingSound.clear();
        pendingStart = 0;
        return true;
    }

    void MarkDone(bool& done) {
        const std::lock_guard lock(mutex);
        done = true;
    }

    bool ReadPacket() {
        if (allRead || pictures->backlog.size() + (sounds ? sounds->backlog.size() : 0) >= MAX_BACKLOG) return false;
        PacketPtr packet(av_packet_alloc());
        if (av_read_frame(format.get(), packet.get()) < 0) return allRead = true;
        const int stream = packet->stream_index;
        if (stream == pictures->stream->index) {
            pictures->backlog.push_back(std::move(packet));
        } else if (sounds && stream == sounds->stream->index) {
            sounds->backlog.push_back(std::move(packet));
        }
        return true;
    }

    void Rewind() {
        if (av_seek_frame(format.get(), -1, 0, AVSEEK_FLAG_BACKWARD) < 0) return Fail("it cannot go back to its start");
        pictures->Flush();
        if (sounds) {
            sounds->Flush();
            swr_init(resampler.get());
        }
        pendingSound.clear();
        pendingStart = 0;
        allRead = soundsFlushed = false;
        const std::lock_guard lock(mutex);
        frameCount = 0;
        sound.Clear();
        picturesDone = soundDone = restartDue = false;
    }

    const std::string url;

    // Only the decoding thread touches these.
    std::unique_ptr<AVFormatContext, CloseInput> format;
    std::unique_ptr<StreamDecoder> pictures, sounds;
    std::unique_ptr<SwsContext, FreeScaler> scaler;
    std::unique_ptr<SwrContext, FreeResampler> resampler;
    FramePtr decoded;
    std::vector<float> pendingSound;
    size_t pendingStart = 0;
    bool allRead = false, soundsFlushed = false;

    // These are shared, under the mutex. The pixels of a frame belong to the thread that is not holding it: the
    // decoder's while the frame is outside the queue, the main thread's while inside.
    mutable std::mutex mutex;
    std::condition_variable wake;
    Status status = Status::Opening;
    std::string error;
    Info info;
    std::array<MovieFrame, FRAME_SLOTS> frames;
    size_t firstFrame = 0, frameCount = 0;
    SampleRing sound;
    bool picturesDone = false, soundDone = false, restartDue = false, waiting = false;
    uint64_t changes = 0, seen = 0;
    std::atomic<bool> quitting = false;

    std::thread thread;  // Last, so that it starts once everything else is there.
};

}  // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::string url) {
    static std::once_flag quiet;
    // The library would write to standard error; failures reach the log through `Error` instead.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    return std::make_unique<FfmpegMovieDecoder>(std::move(url));
}
