/*
 * Encodes drawn pictures and mono samples into the bytes of a QuickTime movie, through FFmpeg.
 * EncodeMovie checks the size and the frame count, has a MovieWriter write a temporary file, and
 * reads that file back. The writer's constructor opens the encoders and streams and writes the
 * header; Write then feeds whichever track is behind in time, flushes the encoders and writes the
 * trailer. Both tracks send their frames through Encode, and each track's `next` serves both as
 * the next time stamp and as the measure of how far it has come.
 */
#include "builder/art/movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/io/files.h"

namespace BookBuilder {
namespace {

// The samples of a script are not resampled, so this has to be the rate that they were made at.
constexpr int SOUND_RATE = 48000;

// FFmpeg reports failure as a negative number; zero and positive results pass.
void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string("the movie could not be made: ") + what);
}

/// Writes the picture into a YUV 4:2:0 frame in the studio range that decoders expect. The picture's rows run from
/// the bottom, the frame's from the top.
void Fill(AVFrame& frame, const Bitmap& bitmap) {
    const int width = frame.width, height = frame.height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 c = bitmap.At(x, height - 1 - y);
            // The three weights add up to 219, so black gives 16 and white gives 16 + 219 = 235.
            frame.data[0][y * frame.linesize[0] + x] =
                static_cast<uint8_t>(std::lround(16 + (65.481 * c.r + 128.553 * c.g + 24.966 * c.b) / 255));
        }
    }
    // Each chroma sample covers a block of 2x2 pixels, which is why the width and height must be
    // even.
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            double r = 0, g = 0, b = 0;
            // k counts through the block: k % 2 is the column and k / 2 the row.
            for (int k = 0; k < 4; ++k) {
                const Color32 c = bitmap.At(2 * x + k % 2, height - 1 - (2 * y + k / 2));
                // 1020 is 4 * 255, so the four shares add up to the block's average, from 0 to 1.
                r += c.r / 1020.0, g += c.g / 1020.0, b += c.b / 1020.0;
            }
            // The weights of each chroma plane cancel out for greys, which stay at 128; pure blue
            // gives 128 + 112 = 240 here.
            frame.data[1][y * frame.linesize[1] + x] =
                static_cast<uint8_t>(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b));
            frame.data[2][y * frame.linesize[2] + x] =
                static_cast<uint8_t>(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b));
        }
    }
}

// One encoder with its stream in the file and the one frame that is refilled for each call. The
// stream belongs to the output context, so only the codec and the frame are freed with the writer.
struct Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    int64_t next = 0;  ///< In the codec's time base.

    // Makes the two tracks comparable, as one counts pictures and the other samples: picture 36 at
    // 24 a second and sample 72000 at 48000 Hz are both at 1.5 seconds.
    double NextSeconds() const { return static_cast<double>(next) * av_q2d(codec->time_base); }
};

// Writes one movie, once. It keeps a reference to the script, which must outlive it.
class MovieWriter {
public:
    MovieWriter(const std::string& path, const MovieScript& script) : script(script) {
        Check(avformat_alloc_output_context2(&output, nullptr, "mov", path.c_str()), "no muxer");
        // Both streams must exist before the header is written, since the header describes them.
        OpenPictures();
        if (!script.sound.empty()) OpenSound();
        Check(avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE), "cannot write the file");
        Check(avformat_write_header(output, nullptr), "header");
    }

    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    ~MovieWriter() {
        for (Track* track : {&pictures, &sound}) {
            av_frame_free(&track->frame);
            avcodec_free_context(&track->codec);
        }
        // The file is closed through the output context, so this comes before the context is
        // freed.
        avio_closep(&output->pb);
        avformat_free_context(output);
    }

    // Keeps the tracks interleaved by time, with the picture first on a tie. At 24 pictures a
    // second and 1024 samples a sound frame, picture 0 is followed by the sound frames at 0 and
    // 0.021 s; the next sound would be at 0.043 s, so picture 1 at 0.042 s goes first. The
    // pictures set the length: shorter sound is padded with silence, and no sound frame starts at
    // or after the end.
    void Write() {
        const double total = static_cast<double>(script.frames) / script.framesPerSecond;
        const bool hasSound = sound.codec != nullptr;
        while (pictures.next < script.frames || (hasSound && sound.NextSeconds() < total)) {
            const bool picture = pictures.next < script.frames;
            if (!hasSound || (picture && pictures.NextSeconds() <= sound.NextSeconds())) {
                WritePicture();
            } else {
                WriteSound();
            }
        }
        // A null frame makes the encoder give up the packets that it still holds back; they must
        // be in the file before the trailer.
        Encode(pictures, nullptr);
        if (hasSound) Encode(sound, nullptr);
        Check(av_write_trailer(output), "trailer");
    }

private:
    AVCodecContext* MakeCodec(const AVCodec* encoder) {
        if (!encoder) throw std::runtime_error("the movie could not be made: no encoder");
        AVCodecContext* codec = avcodec_alloc_context3(encoder);
        // Such a container keeps the codec's headers in one place instead of in the packets. The
        // encoder must know this before it is opened.
        if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return codec;
    }

    // Call it only after avcodec_open2: opening fills in codec data, such as the global headers,
    // that the stream's parameters copy.
    void AddStream(Track& track) {
        track.stream = avformat_new_stream(output, nullptr);
        Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec), "parameters");
        track.stream->time_base = track.codec->time_base;
        track.frame = av_frame_alloc();
    }

    void OpenPictures() {
        const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
        pictures.codec = MakeCodec(h264 ? h264 : avcodec_find_encoder(AV_CODEC_ID_MPEG4));
        AVCodecContext& codec = *pictures.codec;
        codec.width = script.size.x;
        codec.height = script.size.y;
        // One tick is one picture, so a frame's number is its time stamp.
        codec.time_base = {1, script.framesPerSecond};
        codec.framerate = {script.framesPerSecond, 1};
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.gop_size = script.framesPerSecond;
        // The preset and the constant quality are libx264's own options; the fallback encoder gets
        // a bit rate instead.
        if (h264) {
            av_opt_set(codec.priv_data, "preset", "medium", 0);
            av_opt_set(codec.priv_data, "crf", "20", 0);
        } else {
            codec.bit_rate = 2'000'000;
        }
        Check(avcodec_open2(&codec, codec.codec, nullptr), "picture encoder");
        AddStream(pictures);
        pictures.frame->format = codec.pix_fmt;
        pictures.frame->width = codec.width;
        pictures.frame->height = codec.height;
        Check(av_frame_get_buffer(pictures.frame, 0), "picture buffer");
    }

    void OpenSound() {
        sound.codec = MakeCodec(avcodec_find_encoder(AV_CODEC_ID_AAC));
        AVCodecContext& codec = *sound.codec;
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = SOUND_RATE;
        codec.bit_rate = 96000;
        codec.time_base = {1, SOUND_RATE};
        av_channel_layout_default(&codec.ch_layout, 1);
        Check(avcodec_open2(&codec, codec.codec, nullptr), "sound encoder");
        AddStream(sound);
        sound.frame->format = codec.sample_fmt;
        // The encoder sets its frame size when it is opened, so the sound buffer can only be sized
        // after that.
        sound.frame->nb_samples = codec.frame_size;
        sound.frame->sample_rate = SOUND_RATE;
        Check(av_channel_layout_copy(&sound.frame->ch_layout, &codec.ch_layout), "layout");
        Check(av_frame_get_buffer(sound.frame, 0), "sound buffer");
    }

    void WritePicture() {
        // The encoder may still hold a reference to the last frame's buffer; this gives the frame
        // a new one in that case, so that the refill does not change a picture being encoded.
        Check(av_frame_make_writable(pictures.frame), "writable picture");
        const Picture picture = script.draw(static_cast<int>(pictures.next));
        // Fill goes by the frame's size, not the bitmap's, so a picture of another size must not
        // reach it.
        if (picture.Pixels().Size() != script.size) throw std::runtime_error("a frame of the movie has the wrong size");
        Fill(*pictures.frame, picture.Pixels());
        pictures.frame->pts = pictures.next++;
        Encode(pictures, pictures.frame);
    }

    void WriteSound() {
        Check(av_frame_make_writable(sound.frame), "writable sound");
        // The format is planar float with one channel, so the first plane holds all the samples.
        auto* samples = reinterpret_cast<float*>(sound.frame->data[0]);
        for (int i = 0; i < sound.frame->nb_samples; ++i) {
            const auto at = static_cast<size_t>(sound.next + i);
            // Past the end of the sound comes silence: with 1500 samples and frames of 1024, the
            // second frame takes 476 samples and 548 zeros.
            samples[i] = at < script.sound.size() ? script.sound[at] : 0.0f;
        }
        sound.frame->pts = sound.next;
        sound.next += sound.frame->nb_samples;
        Encode(sound, sound.frame);
    }

    // One frame in may give no packet or several, so packets are taken until the encoder has none
    // ready. A null `frame` starts the final flush, after which the track takes no more frames.
    void Encode(Track& track, AVFrame* frame) {
        Check(avcodec_send_frame(track.codec, frame), "encoding");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(track.codec, packet) == 0) {
            // Writing the header may have changed the stream's time base, so the encoder's time
            // stamps are converted to it.
            av_packet_rescale_ts(packet, track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // This takes over the packet's data and leaves the packet blank, ready for the next
            // round.
            Check(av_interleaved_write_frame(output, packet), "writing");
        }
        av_packet_free(&packet);
    }

    const MovieScript& script;
    AVFormatContext* output = nullptr;
    Track pictures, sound;
};

/// A file of its own in the temporary folder, removed with it.
struct TemporaryFile {
    std::string path = (std::filesystem::temp_directory_path() / "movie-XXXXXX.mov").string();

    TemporaryFile() {
        // Replaces the six X's in `path` itself; 4 is the length of ".mov", which has to stay at
        // the end.
        const int descriptor = mkstemps(path.data(), 4);
        if (descriptor < 0) throw std::runtime_error("the movie could not be made: no temporary file");
        // Only the name is needed, as the muxer opens the file again by its path.
        close(descriptor);
    }
    ~TemporaryFile() { std::remove(path.c_str()); }
};

}  // namespace

Bytes EncodeMovie(const MovieScript& script) {
    if (script.frames <= 0 || script.size.x <= 0 || script.size.y <= 0 || script.size.x % 2 || script.size.y % 2)
        throw std::invalid_argument("a movie needs frames of an even size");
    av_log_set_level(AV_LOG_QUIET);  // the encoders would describe their work at length
    const TemporaryFile file;
    // The writer is a temporary that ends with this statement, which closes the file before it is
    // read back.
    MovieWriter(file.path, script).Write();
    return Files::Read(file.path);
}

}  // namespace BookBuilder
