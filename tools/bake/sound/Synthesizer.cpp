/*
 * Turns one track of a score into interleaved stereo samples, by one of two paths. An instrument
 * listed in kVoices is computed here, note by note, and mixed into the buffer; any other goes to
 * FluidSynth as MIDI events sorted by frame. On that path rendering and sending alternate: the
 * sound is rendered up to an event's frame before the event is sent, so that it takes effect
 * there.
 */
#include "bake/sound/Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace grumbleton::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Not a program number: the Player turns it into the drum channel and the drum bank.
constexpr int kDrumKit = -1;
constexpr int kDrumChannel = 9;
constexpr int kBendRange = 24;
constexpr int kBendCentre = 8192;
constexpr int kReverbControl = 91;

/// General MIDI programs.
const std::map<std::string, int, std::less<>> kPrograms = {
    {"celesta", 8},   {"glockenspiel", 9}, {"marimba", 12}, {"bell", 14},        {"dulcimer", 15},
    {"lute", 24},     {"bass", 32},        {"fiddle", 40},  {"tremolo", 44},     {"pizzicato", 45},
    {"harp", 46},     {"timpani", 47},     {"strings", 48}, {"choir", 52},       {"hit", 55},
    {"trumpet", 56},  {"horn", 60},        {"brass", 61},   {"bassoon", 70},     {"flute", 73},
    {"recorder", 74}, {"woodblock", 115},  {"taiko", 116},  {"drums", kDrumKit},
};

/// What a sound font does badly is synthesised here, from noise or from decaying partials.
struct Voice {
    std::vector<double> partials; ///< Multiples of the pitch. None: noise filtered around it.
    double attack = 0;            ///< Share of the note spent swelling.
    double shortest = 0;          ///< Seconds that a note rings for at least.
};

const std::map<std::string, Voice, std::less<>> kVoices = {
    {"whoosh", {{}, 0.6, 0}},
    {"crack", {{}, 0, 0}},
    {"thump", {{1}, 0, 0}},
    {"chime", {{1, 1.007, 2.32, 3.9}, 0, 0.25}},
    {"steel", {{1, 1.34, 1.59, 2.14, 2.31, 2.92, 3.6, 4.41}, 0, 0.3}},
};

size_t frameAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double startOf(const Note& note, const Track& track, const Score& score) {
    return note.start * score.step + note.placeInChord * track.strum;
}

// Rises as a squared sine during the attack, then falls to 0 at the note's end. With an attack of
// 0.6, a progress of 0.8 leaves 0.2 / 0.4 = 0.5 of the fall, a level of about 0.18. An attack of 0
// skips the first branch and its division.
double envelope(const Voice& voice, double progress, double seconds) {
    constexpr double kClickGuard = 0.002;
    if (progress < voice.attack) {
        return std::pow(std::sin(progress / voice.attack * kTurn / 4), 2);
    }
    const double left = (1 - progress) / (1 - voice.attack);
    // Without an attack a voice would start at full level with a click, so its first 2 ms are
    // ramped up.
    return std::min(1.0, seconds / kClickGuard) * std::pow(left, 2.5);
}

/// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass {
public:
    // Call it once per frame, in order, since both fields carry state to the next frame. The
    // centre must lie above 0 and below half the sample rate, where the tangent runs to infinity;
    // addVoice caps it at 16000.
    double filter(double input, double hertz) {
        constexpr double kDamping = 0.7;
        const double gain = std::tan(kTurn / 2 * hertz / kSampleRate);
        const double band = (first_ + gain * (input - second_)) / (1 + gain * (gain + kDamping));
        first_ = 2 * band - first_;
        second_ += 2 * gain * band;
        // A narrow low band holds less of the noise than a wide high one.
        return band / std::sqrt(gain);
    }

private:
    double first_ = 0;
    double second_ = 0;
};

// Adds to what the buffer holds, so notes may overlap, and stops at the buffer's end. A count of 0
// adds nothing.
void addVoice(const Voice& voice, const Note& note, size_t first, size_t count, Samples& out) {
    constexpr double kHighestHertz = 16000;
    // Seeding by the start frame gives a note the same noise in every run.
    std::minstd_rand noise(static_cast<unsigned>(first) + 1);
    BandPass bandPass;
    double phase = 0;
    for (size_t frame = 0; frame < count && (first + frame) * 2 < out.size(); ++frame) {
        const double progress = static_cast<double>(frame) / static_cast<double>(count);
        // The pitch slides evenly in semitones: from key 57 to 69, 220 to 440 Hz, the middle is
        // key 63, about 311 Hz.
        const double key = std::lerp(note.key, note.endKey, progress);
        const double hertz = std::min(kHighestHertz, 440 * std::exp2((key - 69) / 12));
        // Summing the phase keeps the wave unbroken while the pitch slides.
        phase += kTurn * hertz / kSampleRate;
        double value = 0;
        if (voice.partials.empty()) {
            value = bandPass.filter(2.0 * static_cast<double>(noise()) / noise.max() - 1, hertz);
        }
        for (const double partial : voice.partials) {
            // A partial above half the sample rate would fold back as a false, lower tone.
            if (hertz * partial < kHighestHertz) {
                value += std::sin(phase * partial) * std::exp((1 - partial) * progress) / partial;
            }
        }
        value *= envelope(voice, progress, static_cast<double>(frame) / kSampleRate);
        const auto sample = static_cast<float>(value * note.velocity / 127);
        out[(first + frame) * 2] += sample;
        out[(first + frame) * 2 + 1] += sample;
    }
}

struct MidiEvent {
    enum class Kind { Off, Bend, On }; // The order of events that fall on one frame.
    size_t frame;
    Kind kind;
    // The key for Off and On, the wheel's position for Bend.
    int value;
    int velocity = 0;
};

// Halfway through a slide of 12 semitones the bend is 0.5 * 12 / 24 * 8191, cut to 2047, so the
// wheel stands at 10239. The wheel acts on the whole channel, so other notes sounding there slide
// along.
void addSlide(const Note& note, size_t first, size_t last, std::vector<MidiEvent>& events) {
    constexpr size_t kFramesPerBend = 128;
    const int semitones = std::clamp(note.endKey - note.key, -kBendRange, kBendRange);
    for (size_t frame = first; frame < last; frame += kFramesPerBend) {
        const double progress =
            static_cast<double>(frame - first) / static_cast<double>(last - first);
        const auto bend = static_cast<int>(progress * semitones / kBendRange * (kBendCentre - 1));
        events.push_back({frame, MidiEvent::Kind::Bend, kBendCentre + bend});
    }
}

std::vector<MidiEvent> eventsOf(const Track& track, const Score& score) {
    std::vector<MidiEvent> events;
    // Where the latest Off of each key stands in events. An index survives the vector's growth,
    // but not the sorting, which therefore comes last.
    std::map<int, size_t> lastRelease;
    for (const Note& note : track.line.notes) {
        const double start = startOf(note, track, score);
        const size_t first = frameAt(start);
        const size_t last = frameAt(start + note.length * score.step * track.ring * 0.96);
        // A string struck again must not be damped by the end of its previous, still ringing note.
        if (const auto previous = lastRelease.find(note.key); previous != lastRelease.end()) {
            // If a note would end at frame 30000 and its key is struck again at 20000, its Off
            // moves to 20000 and sorts before the new On. This needs the notes of one key in order
            // of their starts.
            events[previous->second].frame = std::min(events[previous->second].frame, first);
        }
        lastRelease[note.key] = events.size();
        events.push_back({last, MidiEvent::Kind::Off, note.key});
        // A slide leaves the wheel bent, so every note first sets it back to the centre.
        events.push_back({first, MidiEvent::Kind::Bend, kBendCentre});
        events.push_back({first, MidiEvent::Kind::On, note.key, note.velocity});
        if (note.endKey != note.key) {
            addSlide(note, first, last, events);
        }
    }
    std::ranges::stable_sort(
        events, {}, [](const MidiEvent& event) { return std::pair(event.frame, event.kind); });
    return events;
}

class Player {
public:
    // The settings are filled in before the synthesizer is made from them. A synthesizer that
    // could not be made is reported like a font that could not be loaded.
    Player(const std::filesystem::path& soundFont, int program, double reverb)
        : channel_(program == kDrumKit ? kDrumChannel : 0) {
        // The library sets up shared tables and its sound font reader without a lock.
        const std::scoped_lock lock(setUpMutex_);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font =
            synth_ ? fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED) {
            throw std::runtime_error("cannot load the sound font " + soundFont.string());
        }
        constexpr int kDrumBank = 128;
        fluid_synth_program_select(synth_.get(), channel_, font,
                                   program == kDrumKit ? kDrumBank : 0, std::max(program, 0));
        // addSlide divides by the same range; if the two differed, slides would miss their end
        // key.
        fluid_synth_pitch_wheel_sens(synth_.get(), channel_, kBendRange);
        fluid_synth_cc(synth_.get(), channel_, kReverbControl,
                       static_cast<int>(std::clamp(reverb, 0.0, 1.0) * 127));
    }

    void send(const MidiEvent& event) {
        switch (event.kind) {
        case MidiEvent::Kind::Off:
            fluid_synth_noteoff(synth_.get(), channel_, event.value);
            break;
        case MidiEvent::Kind::Bend:
            fluid_synth_pitch_bend(synth_.get(), channel_, event.value);
            break;
        case MidiEvent::Kind::On:
            fluid_synth_noteon(synth_.get(), channel_, event.value, event.velocity);
            break;
        }
    }

    /// Renders on from where the last call stopped.
    void renderUntil(size_t frame, Samples& out) {
        // Frames beyond the buffer are cut off, and a frame already rendered does nothing, so
        // several events may share one.
        frame = std::min(frame, out.size() / 2);
        if (frame > rendered_) {
            float* const target = out.data() + rendered_ * 2;
            // Both channels go to one buffer, from offsets 0 and 1 in steps of 2, which
            // interleaves them.
            fluid_synth_write_float(synth_.get(), static_cast<int>(frame - rendered_), target, 0, 2,
                                    target, 1, 2);
            rendered_ = frame;
        }
    }

private:
    static inline std::mutex setUpMutex_;
    // Declared before the synthesizer, so destroyed after it: the synthesizer uses these settings
    // as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
        nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr,
                                                                         delete_fluid_synth};
    int channel_;
    size_t rendered_ = 0;
};

} // namespace

bool isInstrument(std::string_view name) {
    return kPrograms.contains(name) || kVoices.contains(name);
}

Samples renderTrack(const Track& track, const Score& score, size_t frames,
                    const std::filesystem::path& soundFont) {
    Samples out(frames * 2);
    if (const auto voice = kVoices.find(track.instrument); voice != kVoices.end()) {
        for (const Note& note : track.line.notes) {
            const double seconds =
                std::max(note.length * score.step * track.ring, voice->second.shortest);
            addVoice(voice->second, note, frameAt(startOf(note, track, score)), frameAt(seconds),
                     out);
        }
        return out;
    }
    // An unknown name makes at() throw std::out_of_range; isInstrument tells beforehand.
    Player player(soundFont, kPrograms.at(track.instrument), score.reverb);
    for (const MidiEvent& event : eventsOf(track, score)) {
        player.renderUntil(event.frame, out);
        player.send(event);
    }
    // Fills the rest of the buffer, where the last notes and the reverb die away.
    player.renderUntil(frames, out);
    return out;
}

} // namespace grumbleton::bake
