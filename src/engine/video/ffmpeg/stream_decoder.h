#pragma once

#include <cstdint>
#include <deque>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

struct FreePacket {
    void operator()(AVPacket* packet) const;
};
struct FreeFrame {
    void operator()(AVFrame* frame) const;
};
struct FreeCodec {
    void operator()(AVCodecContext* codec) const;
};

using PacketPtr = std::unique_ptr<AVPacket, FreePacket>;
using FramePtr = std::unique_ptr<AVFrame, FreeFrame>;

/// One stream of a movie: the packets read for it and not yet decoded, and its codec.
struct StreamDecoder {
    enum class Step {
        Decoded,  ///< `frame` holds a new frame.
        Busy,     ///< It did something else: fed a packet, or learnt that it has ended.
        Starved,  ///< It needs another packet.
        Idle,     ///< It has ended, or has nothing to do.
    };

    /// Null when the movie has no such stream, or it cannot be decoded. The error code is kept in `failure`.
    /// `type` is an `AVMediaType`.
    static std::unique_ptr<StreamDecoder> Open(AVFormatContext& format, int type, int& failure);

    /// Takes a frame if there is one, and otherwise feeds the codec from the backlog, or with the end once `allRead`.
    Step Next(AVFrame& frame, bool allRead);
    /// Forgets every packet and frame, as after a seek.
    void Flush();
    /// Seconds from the start of the movie.
    double SecondsOf(const AVFrame& frame) const;

    const AVStream* stream = nullptr;
    std::unique_ptr<AVCodecContext, FreeCodec> codec;
    std::deque<PacketPtr> backlog;
    bool endSent = false, ended = false;
};
