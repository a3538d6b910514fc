#include "movie_maker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int SOUND_RATE = 48000;

void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string("Cannot make a test movie: ") + what);
}

/// The studio-range colour that decoders turn back into `color`.
void Fill(AVFrame& frame, Color32 color) {
    const double r = color.r / 255.0, g = color.g / 255.0, b = color.b / 255.0;
    const int values[] = {static_cast<int>(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b)),
                          static_cast<int>(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b)),
                          static_cast<int>(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b))};
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? frame.height : frame.height / 2;
        for (int y = 0; y < rows; ++y)
            memset(frame.data[plane] + y * frame.linesize[plane], values[plane], frame.linesize[plane]);
    }
}

struct Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    int64_t next = 0;  ///< In the codec's time base.

    double NextSeconds() const { return next * av_q2d(codec->time_base); }
};

class MovieWriter {
public:
    MovieWriter(const std::string& path, const MovieScript& script) : script(script) {
        Check(avformat_alloc_output_context2(&output, nullptr, "mov", path.c_str()), "no muxer");
        OpenPictures();
        if (script.toneHertz > 0) OpenSound();
        Check(avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE), "cannot write the file");
        Check(avformat_write_header(output, nullptr), "header");
    }

    ~MovieWriter() {
        for (Track* track : {&pictures, &sound}) {
            av_frame_free(&track->frame);
            avcodec_free_context(&track->codec);
        }
        avio_closep(&output->pb);
        avformat_free_context(output);
    }

    void Write() {
        double total = 0;
        for (const MovieScript::Shot& shot : script.shots) total += shot.seconds;
        const bool hasSound = sound.codec != nullptr;
        while (pictures.NextSeconds() < total || (hasSound && sound.NextSeconds() < total)) {
            if (!hasSound || (pictures.NextSeconds() < total && pictures.NextSeconds() <= sound.NextSeconds())) {
                WritePicture();
            } else {
                WriteSound();
            }
        }
        Encode(pictures, nullptr);
        if (hasSound) Encode(sound, nullptr);
        Check(av_write_trailer(output), "trailer");
    }

private:
    AVCodecContext* MakeCodec(const AVCodec* encoder) {
        if (!encoder) throw std::runtime_error("Cannot make a test movie: no encoder");
        AVCodecContext* codec = avcodec_alloc_context3(encoder);
        if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return codec;
    }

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
        codec.time_base = {1, script.framesPerSecond};
        codec.framerate = {script.framesPerSecond, 1};
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.gop_size = 12;
        if (h264) av_opt_set(codec.priv_data, "preset", "ultrafast", 0);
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
        sound.frame->nb_samples = codec.frame_size;
        sound.frame->sample_rate = SOUND_RATE;
        Check(av_channel_layout_copy(&sound.frame->ch_layout, &codec.ch_layout), "layout");
        Check(av_frame_get_buffer(sound.frame, 0), "sound buffer");
    }

    Color32 ColorAt(double seconds) const {
        for (const MovieScript::Shot& shot : script.shots) {
            if (seconds < shot.seconds) return shot.color;
            seconds -= shot.seconds;
        }
        return script.shots.back().color;
    }

    void WritePicture() {
        Check(av_frame_make_writable(pictures.frame), "writable picture");
        Fill(*pictures.frame, ColorAt(pictures.NextSeconds()));
        pictures.frame->pts = pictures.next++;
        Encode(pictures, pictures.frame);
    }

    void WriteSound() {
        Check(av_frame_make_writable(sound.frame), "writable sound");
        auto* samples = reinterpret_cast<float*>(sound.frame->data[0]);
        for (int i = 0; i < sound.frame->nb_samples; ++i) {
            samples[i] = 0.5f * static_cast<float>(
                                    std::sin(2 * std::numbers::pi * script.toneHertz * (sound.next + i) / SOUND_RATE));
        }
        sound.frame->pts = sound.next;
        sound.next += sound.frame->nb_samples;
        Encode(sound, sound.frame);
    }

    void Encode(Track& track, AVFrame* frame) {
        Check(avcodec_send_frame(track.codec, frame), "encoding");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(track.codec, packet) == 0) {
            av_packet_rescale_ts(packet, track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            Check(av_interleaved_write_frame(output, packet), "writing");
        }
        av_packet_free(&packet);
    }

    const MovieScript& script;
    AVFormatContext* output = nullptr;
    Track pictures, sound;
};

uint32_t ReadBig(ByteView bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

void AppendBig(Bytes& bytes, uint32_t value, int size = 4) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

/// A data reference entry of the "alis" kind: a file found by its path, with room for the fixed fields that come
/// before the path in such a record.
Bytes AliasEntry(const std::string& path) {
    Bytes record(10 + 1 + 27 + 12 + 1 + 63 + 16);  // reserved, volume, reserved, file name, reserved
    const std::string name = path.substr(path.rfind('/') + 1);
    record[10 + 1 + 27 + 12] = static_cast<uint8_t>(std::min<size_t>(name.size(), 63));
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 63), record.begin() + 10 + 1 + 27 + 12 + 1);
    AppendBig(record, 1, 2);  // levels up from the movie
    AppendBig(record, 1, 2);  // and down to the file
    record.resize(record.size() + 16);
    AppendBig(record, 2, 2);  // the absolute path
    AppendBig(record, static_cast<uint32_t>(path.size()), 2);
    record.insert(record.end(), path.begin(), path.end());
    if (path.size() % 2) record.push_back(0);
    AppendBig(record, 0xffff, 2);
    AppendBig(record, 0, 2);
    Bytes entry;
    AppendBig(entry, static_cast<uint32_t>(12 + record.size()));
    entry.insert(entry.end(), {'a', 'l', 'i', 's', 0, 0, 0, 0});
    entry.insert(entry.end(), record.begin(), record.end());
    return entry;
}

/// Copies the boxes of `bytes`, going into those that hold the data references and replacing each list of them.
Bytes Rewrite(ByteView bytes, const std::string& path) {
    Bytes out;
    for (size_t at = 0; at + 8 <= bytes.size();) {
        const uint32_t size = ReadBig(bytes, at);
        if (size < 8 || at + size > bytes.size()) throw std::runtime_error("Cannot read the test movie's boxes");
        const std::string_view type = AsText(bytes.subspan(at + 4, 4));
        Bytes box;
        if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "dinf") {
            box = Rewrite(bytes.subspan(at + 8, size - 8), path);
        } else if (type == "dref") {
            AppendBig(box, 0);  // version and flags
            AppendBig(box, 1);  // one entry
            const Bytes entry = AliasEntry(path);
            box.insert(box.end(), entry.begin(), entry.end());
        } else {
            box.assign(bytes.begin() + at + 8, bytes.begin() + at + size);
        }
        AppendBig(out, static_cast<uint32_t>(box.size() + 8));
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), box.begin(), box.end());
        at += size;
    }
    return out;
}

}  // namespace

Bytes ReferToOtherFile(ByteView movie, const std::string& path) {
    return Rewrite(movie, path);
}

void WriteMovie(const std::string& path, const MovieScript& script) {
    av_log_set_level(AV_LOG_QUIET);  // the encoders would describe their work at length
    MovieWriter(path, script).Write();
}
