#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

/// A picture of a movie, bottom row first, and when it is due.
struct MovieFrame {
    IntVec2 size;
    std::vector<Color32> pixels;
    double time = 0;  ///< Seconds from the start of the movie.
};

/// Decodes one movie on a thread of its own, a little ahead of what is shown: a few frames of picture and a second or
/// so of sound, so that its memory stays small whatever the movie's length. It reads only what it is given, and
/// only as a QuickTime or MPEG-4 movie: no other container, and no other file that the movie names.
///
/// Made and used on the main thread; the work happens behind it. It knows nothing of the engine, which keeps the
/// libraries that it is built on out of everything else.
class MovieDecoder {
public:
    /// Of the sound it gives: interleaved stereo.
    static constexpr int FREQUENCY = 48000, CHANNELS = 2;

    enum class Status { Opening, Ready, Failed };

    struct Info {
        IntVec2 size;
        double seconds = 0;  ///< 0 when the movie does not say.
        bool hasSound = false;
    };

    /// Starts opening a path, a "file:" URL or an "http:" or "https:" URL.
    static std::unique_ptr<MovieDecoder> Open(std::string url);

    virtual ~MovieDecoder() = default;

    virtual Status GetStatus() const = 0;
    /// Why it failed.
    virtual std::string Error() const = 0;
    /// Once ready.
    virtual Info GetInfo() const = 0;

    /// Since it was opened or last restarted: the first frame is decoded, and enough sound to start on.
    virtual bool Primed() const = 0;
    /// The next frame, or null when none is decoded yet. It stays as it is until `PopFrame`.
    virtual const MovieFrame* PeekFrame() = 0;
    virtual void PopFrame() = 0;
    /// Moves as much decoded sound as fits into `samples`, and returns the number of frames moved.
    virtual size_t ReadSound(std::span<float> samples) = 0;
    /// Everything has been decoded and taken.
    virtual bool PicturesEnded() const = 0;
    virtual bool SoundEnded() const = 0;

    /// Drops what is decoded and goes back to the start.
    virtual void Restart() = 0;
    /// Whether it is decoding now: it has room for more and has not reached the end.
    virtual bool Busy() const = 0;
};
