#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton::bake {

/// One sounding pitch. Times are in steps, pitches are MIDI keys.
struct Note {
    double start = 0;
    double length = 1;
    int key = 60;
    int endKey = 60; ///< Differs from `key` in a slide.
    int velocity = 100;
    int placeInChord = 0; ///< 0 for the first pitch written; strumming delays the others.
};

struct Line {
    std::vector<Note> notes;
    double length = 0; ///< Includes trailing rests.
};

/// Reads the note language of docs/motion-and-sound.md. Every mistake is reported by throwing
/// std::invalid_argument with a reason that quotes the offending word.
class Notation {
public:
    /// `bar` is the number of steps in a bar; 0 switches the check of bar lines off.
    Notation(std::map<std::string, std::string> phrases, double bar);

    [[nodiscard]] Line melody(std::string_view text) const;

    /// Plays `pattern`, one bar of chord degrees, under each bar of `chords`, with the roots
    /// around the start of `octave`.
    [[nodiscard]] Line accompaniment(std::string_view chords, std::string_view pattern,
                                     int octave) const;

private:
    [[nodiscard]] std::vector<std::string> expand(std::string_view text, int depth) const;

    std::map<std::string, std::string> phrases_;
    double bar_;
};

} // namespace grumbleton::bake
