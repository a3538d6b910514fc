/*
 * Measures recorded sound and generates test tones, as raw samples, as clips or as encoded files.
 * Loudness is expressed as the amplitude of a sine, so a measurement can be compared directly with
 * the amplitude a tone was made with.
 */
#include "support/samples.h"

#include <sndfile.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <numbers>

#include "engine/audio/audio_device.h"
#include "engine/io/files.h"

namespace {

constexpr int RATE = AudioDevice::FREQUENCY;
constexpr double TURN = 2 * std::numbers::pi;
// A power of two, as Transform halves its input down to single values.
constexpr size_t SPECTRUM_SIZE = 1 << 15;

using Spectrum = std::vector<std::complex<double>>;

/// The fast Fourier transform of every `stride`th value of `input`.
void Transform(const float* input, size_t stride, std::complex<double>* output, size_t size) {
    if (size == 1) return void(*output = *input);
    const size_t half = size / 2;
    // The values at even places go to the first half of the output and those at odd places to the
    // second, to be combined below.
    Transform(input, 2 * stride, output, half);
    Transform(input + stride, 2 * stride, output + half, half);
    for (size_t i = 0; i < half; ++i) {
        const std::complex<double> odd = std::polar(1.0, -TURN * i / size) * output[half + i];
        // The upper half is written first, because output[i] is still needed unchanged for it.
        output[half + i] = output[i] - odd;
        output[i] += odd;
    }
}

int FormatOf(SoundFileKind kind) {
    switch (kind) {
        case SoundFileKind::Wav: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case SoundFileKind::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case SoundFileKind::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        case SoundFileKind::Opus: return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    }
}

}  // namespace

float Samples::Seconds() const {
    return static_cast<float>(values.size()) / RATE;
}

Samples Samples::Between(float from, float to) const {
    // Times beyond the end are cut to it, so a range may come out shorter than asked or empty.
    const auto at = [&](float time) { return values.begin() + std::min<size_t>(time * RATE, values.size()); };
    return {{at(from), at(to)}};
}

float Samples::Loudness() const {
    double energy = 0;
    for (const float value : values) energy += value * value;
    // The mean square of a sine is half its squared amplitude. At amplitude 0.5 it is 0.125;
    // doubled, 0.25, whose root is 0.5 again.
    return values.empty() ? 0 : std::sqrt(2 * energy / values.size());
}

float Samples::LoudnessAt(float hertz) const {
    // Turns each sample by the phase of the wanted frequency, so that this frequency adds up while
    // others largely cancel. A sine of amplitude A sums to about A / 2 per sample, hence the
    // factor 2.
    std::complex<double> sum;
    for (size_t i = 0; i < values.size(); ++i) sum += std::polar(1.0, TURN * hertz * i / RATE) * double{values[i]};
    return values.empty() ? 0 : 2 * std::abs(sum) / values.size();
}

float Samples::DominantFrequency() const {
    std::vector<float> padded = values;
    // Shorter sounds are filled up with silence, and longer ones are judged by their beginning
    // alone.
    padded.resize(SPECTRUM_SIZE);
    Spectrum spectrum(SPECTRUM_SIZE);
    Transform(padded.data(), 1, spectrum.data(), SPECTRUM_SIZE);
    // For real input the upper half mirrors the lower and would offer a second, equal peak.
    spectrum.resize(SPECTRUM_SIZE / 2);
    const auto peak = std::ranges::max_element(spectrum, {}, [](std::complex<double> bin) { return std::norm(bin); });
    // Bin k stands for k * RATE / SPECTRUM_SIZE hertz, which is also the step of the result.
    // Silence gives 0, the first bin.
    return static_cast<float>(peak - spectrum.begin()) * RATE / SPECTRUM_SIZE;
}

std::vector<float> ToneSamples(float hertz, float seconds, int frequency) {
    std::vector<float> samples(std::lround(seconds * frequency));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = TONE_AMPLITUDE * std::sin(TURN * hertz * i / frequency);
    return samples;
}

std::shared_ptr<AudioClip> Tone(float hertz, float seconds, int frequency) {
    return AudioClip::FromSamples("tone", ToneSamples(hertz, seconds, frequency), 1, frequency);
}

Bytes ToneFile(float hertz, float seconds, SoundFileKind kind) {
    // The file has no name and vanishes when closed, so it must stay open until it has been read
    // back; its path under /proc lets others open it meanwhile.
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(tmpfile(), fclose);
    const std::vector<float> samples = ToneSamples(hertz, seconds);
    SF_INFO info{.samplerate = RATE, .channels = 1, .format = FormatOf(kind)};
    const std::string path = fmt::format("/proc/self/fd/{}", fileno(scratch.get()));
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing writes out what the encoder still holds, so the file is complete only after this.
    sf_close(file);
    return Files::Read(path);
}
