/*
 * Parses the text notation for melodies and chord accompaniments into timed notes. Text first goes
 * through expand, which replaces phrases and repeats with a flat list of words, and readLine then
 * turns the words into notes one after another. A function passed to readLine decides what a pitch
 * means: a MIDI key in a melody, or a chord degree in a pattern, which accompaniment later
 * converts to a key for each chord.
 */
#include "bake/sound/Notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/core/Expression.h"
#include "bake/core/Words.h"

namespace grumbleton::bake {
namespace {

constexpr int kOctave = 12;
// Bounds the nesting of phrases, which is how a phrase that contains itself is caught.
constexpr int kDeepestPhrase = 16;
constexpr double kMostRepeats = 1000;

const std::map<std::string, int, std::less<>> kDrumKeys = {
    {"kick", 36},   {"rim", 37},        {"snare", 38},     {"clap", 39},  {"lowtom", 41},
    {"midtom", 45}, {"hightom", 48},    {"crash", 49},     {"china", 52}, {"tambourine", 54},
    {"splash", 55}, {"cowbell", 56},    {"conga", 64},     {"clave", 75}, {"triangle", 81},
    {"shaker", 82}, {"sleighbell", 83}, {"castanets", 85},
};

[[noreturn]] void reject(std::string_view word, std::string_view reason) {
    throw std::invalid_argument("'" + std::string(word) + "' " + std::string(reason));
}

/// Takes a letter and its accidental off the front of `word`; returns semitones above C.
int takePitchClass(std::string_view& word, std::string_view letters) {
    static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    // The position in `letters` indexes kSemitones, so both callers must list the letters from C
    // up to B.
    const size_t letter = word.empty() ? letters.npos : letters.find(word.front());
    if (letter == letters.npos) {
        reject(word, "is not a note, a chord or a drum");
    }
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental == 0 ? 0 : 1);
    return kSemitones[letter] + accidental;
}

// Drum names are looked up first, because "clap" or "crash" would otherwise be read as the note c.
// As a note, "c4" gives (4 + 1) * 12 + 0 = 60, and "bb3" gives 4 * 12 + 10 = 58.
int keyOf(std::string_view word) {
    if (const auto drum = kDrumKeys.find(word); drum != kDrumKeys.end()) {
        return drum->second;
    }
    std::string_view octave = word;
    const int pitchClass = takePitchClass(octave, "cdefgab");
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
        reject(word, "needs an octave from 0 to 9");
    }
    return (octave[0] - '0' + 1) * kOctave + pitchClass;
}

int degreeOf(std::string_view word) {
    const auto degree = static_cast<int>(toNumber(word));
    // Folds higher octaves onto 1 to 7: 8, 10 and 12 become 1, 3 and 5. Zero and negative degrees
    // fail the check below.
    const int simple = (degree - 1) % 7 + 1;
    if (degree < 1 || (simple != 1 && simple != 3 && simple != 5)) {
        reject(word, "is not a degree of a triad (1, 3, 5, 8, 10, 12)");
    }
    return degree;
}

int keyInChord(std::string_view chord, int degree, int octave) {
    std::string_view quality = chord;
    int root = takePitchClass(quality, "CDEFGAB");
    if (!quality.empty() && quality != "m") {
        reject(chord, "is neither a major nor a minor chord");
    }
    // Roots from G up drop an octave, which keeps successive chords close together.
    root -= root >= 7 ? kOctave : 0;
    const int third = quality.empty() ? 4 : 3;
    const int intervals[] = {0, third, 7};
    // Degrees 1, 3 and 5 lie 0, 2 and 4 above the root, and halving that picks the interval. "Am"
    // with degree 10 in octave 3: the root 9 drops to -3, the octave part is (3 + 1 + 1) * 12 =
    // 60, the minor third adds 3, and the key is 60.
    return (octave + 1 + (degree - 1) / 7) * kOctave + root + intervals[(degree - 1) % 7 / 2];
}

// Position and velocity carry on from word to word. As phrases are already flattened, a `!` inside
// one still holds after it ends, and a bar line inside one is checked against the start of the
// whole line.
Line readLine(const std::vector<std::string>& words, double bar, int (*pitchOf)(std::string_view)) {
    Line line;
    int velocity = 100;
    for (const std::string& word : words) {
        if (word == "|") {
            // The remainder is the signed distance to the nearest bar line, so a bar that is too
            // short or too long is caught, with tolerance for rounding. With 16 steps to a bar, a
            // `|` at step 15 is off by -1 and reported for bar 1.
            if (bar > 0 && std::abs(std::remainder(line.length, bar)) > 1e-6) {
                const int barNumber =
                    static_cast<int>(std::max(1.0, std::round(line.length / bar)));
                reject(word, "is misplaced near the end of bar " + std::to_string(barNumber));
            }
            continue;
        }
        if (word.starts_with('!')) {
            velocity = std::clamp(static_cast<int>(toNumber(word.substr(1))), 1, 127);
            continue;
        }
        const auto [pitches, lengthText] = splitOnce(word, ':');
        const double length = lengthText.empty() ? 1 : toNumber(lengthText);
        if (length <= 0) {
            reject(word, "needs a positive length");
        }
        // A rest only moves the position on. "c4+e4:2" adds two notes with the same start, places
        // 0 and 1, and then advances by 2 steps.
        if (pitches != "r") {
            int place = 0;
            for (const std::string_view pitch : splitWords(pitches, "+")) {
                const auto [from, to] = splitOnce(pitch, '~');
                line.notes.push_back({line.length, length, pitchOf(from),
                                      pitchOf(to.empty() ? from : to), velocity, place++});
            }
        }
        line.length += length;
    }
    return line;
}

} // namespace

Notation::Notation(std::map<std::string, std::string> phrases, double bar)
    : phrases_(std::move(phrases)), bar_(bar) {}

Line Notation::melody(std::string_view text) const {
    return readLine(expand(text, 0), bar_, keyOf);
}

Line Notation::accompaniment(std::string_view chords, std::string_view pattern, int octave) const {
    // The keys of this figure are degrees such as 1 or 5, not yet MIDI keys.
    const Line figure = readLine(expand(pattern, 0), bar_, degreeOf);
    if (bar_ <= 0 || std::abs(figure.length - bar_) > 1e-6) {
        reject(pattern, "must last exactly one bar");
    }
    Line line;
    for (const std::string& word : expand(chords, 0)) {
        const std::vector<std::string_view> shares = splitWords(word, ",");
        for (Note note : figure.notes) {
            const double share = note.start / bar_ * static_cast<double>(shares.size());
            // Chords joined by commas share the bar equally, and a note takes the chord in force
            // where it starts. In a bar of 16 with "C,G", step 7 gives 0.875 and so C, step 8
            // gives 1 and so G. The small addition keeps a start just under a boundary through
            // rounding from taking the earlier chord.
            note.key = keyInChord(shares.at(static_cast<size_t>(share + 1e-6)), note.key, octave);
            // Replaces the end degree too, so a pattern's notes hold one pitch and do not slide.
            note.endKey = note.key;
            note.start += line.length;
            line.notes.push_back(note);
        }
        line.length += bar_;
    }
    return line;
}

// Repeats are split off before anything else is read: "c4:2*3" becomes "c4:2" three times, and
// "$riff*2" the words of that phrase twice.
std::vector<std::string> Notation::expand(std::string_view text, int depth) const {
    std::vector<std::string> words;
    for (const std::string_view written : splitWords(text)) {
        const auto [word, countText] = splitOnce(written, '*');
        const double count = countText.empty() ? 1 : toNumber(countText);
        if (count < 1 || count > kMostRepeats) {
            reject(written, "has an impossible number of repeats");
        }
        std::vector<std::string> once{std::string(word)};
        if (word.starts_with('$')) {
            const auto phrase = phrases_.find(std::string(word.substr(1)));
            if (phrase == phrases_.end() || depth > kDeepestPhrase) {
                reject(word, "is not a phrase, or contains itself");
            }
            once = expand(phrase->second, depth + 1);
        }
        for (int round = 0; round < count; ++round) {
            words.insert(words.end(), once.begin(), once.end());
        }
    }
    return words;
}

} // namespace grumbleton::bake
