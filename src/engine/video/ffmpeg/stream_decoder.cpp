/*
 * Turns the packets queued for one stream into frames through libavcodec, one small step per call.
 * Open picks the stream and readies its codec; the caller then fills the backlog and calls Next.
 * Next asks for a frame before it feeds a packet, and Flush clears the queue and both end flags so
 * that feeding can begin again.
 */
#include "engine/video/ffmpeg/stream_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

void FreePacket::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void FreeFrame::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void FreeCodec::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

std::unique_ptr<StreamDecoder> StreamDecoder::Open(AVFormatContext& format, int type, int& failure) {
    const AVCodec* found = nullptr;
    const int index = av_find_best_stream(&format, static_cast<AVMediaType>(type), -1, -1, &found, 0);
    if (index < 0) return failure = index, nullptr;
    auto decoder = std::make_unique<StreamDecoder>();
    decoder->stream = format.streams[index];
    decoder->codec.reset(avcodec_alloc_context3(found));
    if (!decoder->codec) return failure = AVERROR(ENOMEM), nullptr;
    failure = avcodec_parameters_to_context(decoder->codec.get(), decoder->stream->codecpar);
    if (failure >= 0) failure = avcodec_open2(decoder->codec.get(), found, nullptr);
    return failure < 0 ? nullptr : std::move(decoder);
}

StreamDecoder::Step StreamDecoder::Next(AVFrame& frame, bool allRead) {
    if (ended) return Step::Idle;
    const int received = avcodec_receive_frame(codec.get(), &frame);
    if (received == 0) return Step::Decoded;
    // A damaged stream ends where the damage begins, rather than repeat its error for ever.
    if (received != AVERROR(EAGAIN)) return ended = true, Step::Busy;
    // The codec has just answered EAGAIN, so it is ready for input.
    if (!backlog.empty()) {
        // A packet that the codec refuses is damaged; the next one may start afresh.
        avcodec_send_packet(codec.get(), backlog.front().get());
        backlog.pop_front();
        return Step::Busy;
    }
    if (!allRead) return Step::Starved;
    if (endSent) return Step::Idle;
    // A null packet starts draining: later calls take the frames still held back, until
    // AVERROR_EOF sets `ended` above.
    avcodec_send_packet(codec.get(), nullptr);
    endSent = true;
    return Step::Busy;
}

void StreamDecoder::Flush() {
    // Without this, a drained codec would take no more packets.
    avcodec_flush_buffers(codec.get());
    backlog.clear();
    endSent = ended = false;
}

double StreamDecoder::SecondsOf(const AVFrame& frame) const {
    // With a time base of 1/600, a start of 1200 and a stamp of 1500 give 0.5 seconds. A frame
    // without a stamp counts as the start.
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const int64_t stamp = frame.best_effort_timestamp == AV_NOPTS_VALUE ? start : frame.best_effort_timestamp;
    return static_cast<double>(stamp - start) * av_q2d(stream->time_base);
}
