/*
 * Renders the tracks of a score, adds them into one interleaved stereo buffer and encodes such a
 * buffer as MP3. Loudness is set twice: addTrack first brings each track to a common level times
 * its volume, then mixDown scales the finished sum to the score's loudness under a peak ceiling.
 * Loops and effects part ways in between: a loop folds its tail back onto its start, while an
 * effect is trimmed and faded.
 */
#include "bake/sound/Mixdown.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace grumbleton::bake {
namespace {

constexpr double kTailSeconds = 3;
constexpr double kPeakDecibels = -3;
// Measured against the mix's own peak: samples below about 0.004 of it count as silence.
constexpr double kInaudibleDecibels = -48;

// Gives a ratio of amplitudes, not of power: -20 dB is 0.1 and -3 dB about 0.708.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// A frame is one left and one right sample, so callers double the result to size or index a
// buffer.
size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The RMS of the loudest stretch of the given length.
double loudestMoment(const Samples& samples, double seconds) {
    const size_t window = framesIn(seconds) * 2;
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        // Keeps a running sum of squares: the new sample enters and the one a full window back
        // leaves, which takes one pass however long the window is.
        const double leaving = index < window ? 0 : samples[index - window];
        energy += double{samples[index]} * samples[index] - leaving * leaving;
        most = std::max(most, energy);
    }
    // Divides by the whole window even when the sound is shorter, so a brief click measures
    // quieter than its own RMS.
    return std::sqrt(most / static_cast<double>(window));
}

/// Instruments of a sound font differ widely in level, so each track is levelled before its own
/// volume applies.
void addTrack(const Track& track, const Samples& sound, double moment, Samples& mix) {
    const double level = loudestMoment(sound, moment);
    if (level < 1e-5) {
        throw std::runtime_error("the " + track.instrument + " track is silent");
    }
    // Sharp sounds have a high peak but little energy, and the second term limits their boost.
    // With level 0.05 and peak 0.6 the divisor is 0.1, so volume 1 gives a gain of 10 instead of
    // 20.
    const double gain = track.volume / std::max(level, peakOf(sound) / 6.0);
    // Panning only turns the far side down: pan 0.5 gives 0.5 on the left and 1 on the right.
    const double gains[] = {gain * std::min(1.0, 1 - track.pan),
                            gain * std::min(1.0, 1 + track.pan)};
    for (size_t index = 0; index < sound.size(); ++index) {
        // Wrapping by the mix's size puts a loop's tail on its start. That size is even, so left
        // stays left.
        mix[index % mix.size()] += static_cast<float>(sound[index] * gains[index % 2]);
    }
}

void trimAndFade(Samples& mix) {
    const double inaudible = peakOf(mix) * fromDecibels(kInaudibleDecibels);
    const auto last = std::find_if(mix.rbegin(), mix.rend(),
                                   [&](float sample) { return std::abs(sample) > inaudible; });
    // Counts the samples up to the last audible one and rounds up to whole frames: 7 samples make
    // 4 frames.
    const size_t frames = (static_cast<size_t>(mix.rend() - last) + 1) / 2;
    const size_t fade = frames / 4;
    mix.resize(frames * 2);
    // Runs backwards from the last frame, which gets gain 0, over the final quarter of the sound.
    for (size_t left = 0; left < fade; ++left) {
        const float gain = static_cast<float>(left) / static_cast<float>(fade);
        mix[(frames - 1 - left) * 2] *= gain;
        mix[(frames - 1 - left) * 2 + 1] *= gain;
    }
}

} // namespace

Samples mixDown(const Score& score, const std::filesystem::path& soundFont) {
    double steps = 0;
    for (const Track& track : score.tracks) {
        steps = std::max(steps, track.line.length);
    }
    const size_t frames = framesIn(score.loop ? steps * score.step : score.length);
    // A loop of 64 steps of 0.125 s has 8 s of frames but renders 11 s, and addTrack folds the
    // last 3 s in.
    const size_t rendered = frames + (score.loop ? framesIn(kTailSeconds) : 0);
    const double moment = score.loop ? 1.0 : 0.1;
    Samples mix(std::max<size_t>(frames, 1) * 2);
    for (const Track& track : score.tracks) {
        addTrack(track, renderTrack(track, score, rendered, soundFont), moment, mix);
    }
    if (!score.loop) {
        trimAndFade(mix);
    }
    // The smaller gain wins, so a mix with high peaks ends up below its wanted loudness. This
    // comes after the trim, since the fade can change both measurements.
    const auto gain =
        static_cast<float>(std::min(fromDecibels(score.loudness) / loudestMoment(mix, moment),
                                    fromDecibels(kPeakDecibels) / peakOf(mix)));
    for (float& sample : mix) {
        sample *= gain;
    }
    return mix;
}

std::string encodeMp3(const Samples& samples) {
    constexpr int kKilobitsPerSecond = 160;
    constexpr int kSpeedOverQuality = 7;
    constexpr size_t kLargestFlush = 7200;
    // The encoder rewrites shared tables whenever it is set up, so only one runs at a time.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kSpeedOverQuality);
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("cannot set up the MP3 encoder");
    }
    // There are two samples per frame, so this allows two bytes per frame, plus room for the
    // flush.
    std::vector<unsigned char> bytes(samples.size() + 2 * kLargestFlush);
    const int body = lame_encode_buffer_interleaved_ieee_float(
        lame.get(), samples.data(), static_cast<int>(samples.size() / 2), bytes.data(),
        static_cast<int>(bytes.size()));
    // A failed encode skips the flush and passes its negative code on to the one check below.
    const int end =
        body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, kLargestFlush);
    if (end < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    // The tag needs the final totals, so it is written after the flush, over the frame the encoder
    // reserved at the front; the length stays the same.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + end};
}

} // namespace grumbleton::bake
