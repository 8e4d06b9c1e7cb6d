/*
 * Reads sound entries into scores and plans an MP3 file for each. readScore takes the settings and
 * phrases first, since the tracks are parsed with them, then finds the longest track and, for a
 * loop, repeats the others to match it. Mistakes are reported through the Source they were found
 * in, so that they point at the entry or track concerned.
 */
#include "bake/sound/SoundPlan.h"

#include <algorithm>
#include <cmath>

#include "bake/core/Expression.h"
#include "bake/core/Folders.h"
#include "bake/sound/Mixdown.h"

namespace grumbleton::bake {
namespace {

constexpr double kLongestSeconds = 600;

Line readLine(const Source& source, const Notation& notation) {
    // The presence of `chords` decides the form: the track then needs `pattern`, otherwise it
    // needs `notes`.
    const Source* const chords = source.find("chords");
    const std::string& text = source.at(chords != nullptr ? "pattern" : "notes").text();
    try {
        return chords != nullptr
                   ? notation.accompaniment(chords->text(), text, source.integer("octave", 3))
                   : notation.melody(text);
    } catch (const std::exception& error) {
        // Notation knows only the text it was given, so its message is raised again here through
        // the source.
        source.fail(error.what());
    }
}

Track readTrack(const Source& source, const Notation& notation) {
    source.allowKeys({"instrument", "notes", "chords", "pattern", "octave", "transpose", "volume",
                      "pan", "strum", "ring"});
    // The remaining members keep their defaults from Track, which serve as fallbacks below.
    Track track{source.at("instrument").text(), readLine(source, notation)};
    if (!isInstrument(track.instrument)) {
        source.fail("unknown instrument '" + track.instrument + "'");
    }
    if (track.line.notes.empty()) {
        source.fail("the track has no notes");
    }
    for (Note& note : track.line.notes) {
        // Both ends move together, so a slide keeps its interval. Drum names are plain keys by
        // now, so transposing shifts them as well.
        note.key += source.integer("transpose", 0);
        note.endKey += source.integer("transpose", 0);
    }
    track.volume = source.number("volume", track.volume);
    track.pan = source.number("pan", track.pan);
    track.strum = source.number("strum", track.strum);
    track.ring = source.number("ring", track.ring);
    if (track.volume <= 0 || track.strum < 0 || track.ring <= 0) {
        source.fail("volume and ring must be positive, and strum not negative");
    }
    return track;
}

void repeatToFill(Line& line, double steps, const Source& source) {
    // The loop must be a whole multiple of the track: 8 steps fit into 32, but 12 leave a
    // remainder of -4 and are refused.
    if (std::abs(std::remainder(steps, line.length)) > 1e-6) {
        source.fail("a track of " + numberText(line.length) + " steps does not fit a loop of " +
                    numberText(steps));
    }
    // The copy is needed because the loop appends to the very list it would otherwise be reading.
    const Line once = line;
    // A track of 8 steps in a loop of 32 gains copies at 8, 16 and 24. The tolerance prevents an
    // extra copy when the length falls short only by rounding. The length is above zero here, as
    // readTrack refuses a track without notes.
    for (; line.length < steps - 1e-6; line.length += once.length) {
        for (Note note : once.notes) {
            note.start += line.length;
            line.notes.push_back(note);
        }
    }
}

} // namespace

Score readScore(const Source& source) {
    source.allowKeys({"tracks", "step", "bar", "phrases", "loop", "length", "loudness", "reverb"});
    Score score;
    score.step = source.number("step", score.step);
    score.loudness = source.number("loudness", score.loudness);
    score.length = source.number("length", score.length);
    score.reverb = source.number("reverb", score.reverb);
    score.loop = source.flag("loop", score.loop);

    std::map<std::string, std::string> phrases;
    if (const Source* written = source.find("phrases")) {
        for (const auto& [name, phrase] : written->entries()) {
            phrases[name] = phrase.text();
        }
    }
    const Notation notation(std::move(phrases), source.number("bar", 0));
    const std::vector<Source>& tracks = source.at("tracks").items();
    double steps = 0;
    for (const Source& track : tracks) {
        steps = std::max(steps, score.tracks.emplace_back(readTrack(track, notation)).line.length);
    }
    // The braces matter: this form of minmax returns values, whereas the one with two arguments
    // would return references to temporaries. Both durations must pass, even the one that the
    // score will not use.
    const auto [shortest, longest] = std::minmax({steps * score.step, score.length});
    if (shortest <= 0 || longest > kLongestSeconds) {
        source.fail("a sound lasts more than no time and at most ten minutes");
    }
    // Runs only after all tracks are read, when the longest is known. Tracks were added in source
    // order, so one index serves both lists.
    for (size_t index = 0; score.loop && index < tracks.size(); ++index) {
        repeatToFill(score.tracks[index].line, steps, tracks[index]);
    }
    return score;
}

void planSounds(const Content& content, Plan& plan) {
    for (const Source::Entry* entry : content.entries("sound")) {
        plan.attempt(entry->value.where(), [&] {
            const std::string name = entry->key + ".mp3";
            plan.add({entry->value.where(), commonFolder(folders::kSounds),
                      "sound 1 " + name + entry->value.canonical(),
                      [name, score = readScore(entry->value)] {
                          return OutputFiles{{name, encodeMp3(mixDown(score, kSoundFont))}};
                      }});
        });
    }
}

} // namespace grumbleton::bake
