#include "builder/art/narration.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text/utf8.h"

namespace BookBuilder {
namespace {

constexpr int RATE = 48000;
constexpr int WORDS_PER_MINUTE = 130;
/// A little higher than the voice's own, which is friendlier to a child.
constexpr int PITCH = 58;
/// How loud a sample must be to count as speech when the end of the last word is sought.
constexpr float SILENCE = 0.02f;

/// What the synthesiser hands back while it speaks one text.
struct Spoken {
    std::vector<float> samples;
    /// Each word that it reports: the letter it begins at, counted from 0, and when it is heard, in milliseconds.
    std::vector<std::pair<int, int>> starts;
};

/// The synthesiser calls back with no way to tell one caller from another but the text's user data, which its
/// last event of a batch may lack; it runs on the calling thread, so this is where it speaks to.
thread_local Spoken* speaking = nullptr;

int Collect(short* samples, int count, espeak_EVENT* events) {
    for (int i = 0; samples && i < count; ++i) speaking->samples.push_back(samples[i] / 32768.0f);
    for (; events->type != espeakEVENT_LIST_TERMINATED; ++events) {
        if (events->type == espeakEVENT_WORD)
            speaking->starts.emplace_back(events->text_position - 1, events->audio_position);
    }
    return 0;
}

/// Starts the synthesiser once, and returns its sample rate.
int SynthesiserRate() {
    static const int rate = [] {
        const int result = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (result <= 0)
            throw std::runtime_error("the speech synthesiser could not start; is espeak-ng-data installed?");
        espeak_SetSynthCallback(Collect);
        return result;
    }();
    return rate;
}

Spoken Speak(std::string_view text, std::string_view language) {
    const int rate = SynthesiserRate();
    const std::string voice = std::string(language) + "+f2";
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
        throw std::runtime_error("the speech synthesiser has no voice for \"" + std::string(language) + "\"");
    espeak_SetParameter(espeakRATE, WORDS_PER_MINUTE, 0);
    espeak_SetParameter(espeakPITCH, PITCH, 0);
    Spoken spoken;
    speaking = &spoken;
    const std::string terminated(text);
    const espeak_ERROR result = espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    speaking = nullptr;
    if (result != EE_OK) throw std::runtime_error("the speech synthesiser could not read \"" + terminated + "\"");
    // Its own rate is lower than the player's: resample, linearly, which is plenty for a voice.
    std::vector<float> resampled(spoken.samples.size() * RATE / rate);
    for (size_t i = 0; i < resampled.size(); ++i) {
        const double at = static_cast<double>(i) * rate / RATE;
        const size_t before = std::min(static_cast<size_t>(at), spoken.samples.size() - 1);
        const size_t after = std::min(before + 1, spoken.samples.size() - 1);
        const auto share = static_cast<float>(at - before);
        resampled[i] = spoken.samples[before] * (1 - share) + spoken.samples[after] * share;
    }
    spoken.samples = std::move(resampled);
    return spoken;
}

/// A word of the text, and the letters it spans.
struct Span {
    std::string text;
    int first = 0, end = 0;
};

std::vector<Span> SplitWords(std::string_view text) {
    std::vector<Span> words;
    int letter = 0;
    for (size_t position = 0; position < text.size(); ++letter) {
        const size_t start = position;
        const char32_t c = ReadUtf8(text, position);
        const bool space = c == U' ' || c == U'\n' || c == U'\t';
        if (space) continue;
        if (words.empty() || words.back().end != letter) words.push_back({"", letter, letter});
        words.back().text.append(text.substr(start, position - start));
        words.back().end = letter + 1;
    }
    return words;
}

/// When the speech ends, in seconds: the last sample that is not near silence.
float SpeechEnd(const std::vector<float>& samples) {
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > SILENCE; });
    return static_cast<float>(samples.rend() - last) / RATE;
}

/// Times the words that the synthesiser passed over by their letters' share of the time between the words around
/// them, then ends each word where the next begins.
void FillTimes(std::vector<Word>& words, const std::vector<Span>& spans, std::vector<bool> timed, float end) {
    const size_t count = words.size();
    for (size_t i = 0; i < count;) {
        if (timed[i]) {
            ++i;
            continue;
        }
        size_t next = i;
        while (next < count && !timed[next]) ++next;
        const float from = i == 0 ? 0.0f : words[i - 1].from;
        const float to = next == count ? end : words[next].from;
        const int firstLetter = i == 0 ? 0 : spans[i - 1].first,
                  lastLetter = next == count ? spans[count - 1].end : spans[next].first;
        for (size_t j = i; j < next; ++j) {
            const float share =
                static_cast<float>(spans[j].first - firstLetter) / std::max(1, lastLetter - firstLetter);
            words[j].from = from + (to - from) * share;
        }
        i = next;
    }
    for (size_t i = 0; i < count; ++i) words[i].to = i + 1 < count ? words[i + 1].from : std::max(end, words[i].from);
}

}  // namespace

Narration Narrate(std::string_view text, std::string_view language) {
    Spoken spoken = Speak(text, language);
    const std::vector<Span> spans = SplitWords(text);
    Narration narration{.samples = std::move(spoken.samples)};
    std::vector<bool> timed(spans.size());
    for (const Span& span : spans) narration.words.push_back({span.text});
    for (const auto& [letter, milliseconds] : spoken.starts) {
        const auto word = std::ranges::find_if(spans, [letter](const Span& s) { return letter < s.end; });
        const size_t index = word - spans.begin();
        if (word == spans.end() || timed[index]) continue;
        // A word is timed from its first report; times only go forward.
        const float from = milliseconds / 1000.0f;
        if (index > 0 && timed[index - 1] && from < narration.words[index - 1].from) continue;
        narration.words[index].from = from;
        timed[index] = true;
    }
    FillTimes(narration.words, spans, timed, SpeechEnd(narration.samples));
    return narration;
}

}  // namespace BookBuilder
