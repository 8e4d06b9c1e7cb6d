/*
 * Follows a score from its YAML text through notes and mixed samples to MP3 bytes. The tests check
 * the start and key of notes, the level and length of the mix, the exact length of an encoded
 * loop, and the place named by a mistake's message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/sound/Mixdown.h"
#include "bake/sound/SoundPlan.h"

namespace grumbleton::bake {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

Score scoreOf(const std::string& yaml) {
    return readScore(Source::parse(yaml, "test.yaml"));
}

auto isNote(double start, int key) {
    return ::testing::AllOf(Field(&Note::start, start), Field(&Note::key, key));
}

// The largest level in the samples from first up to but not including last. The range must not be
// empty, as the result of the search is dereferenced.
float peakOf(const Samples& samples, std::size_t first, std::size_t last) {
    return std::abs(*std::max_element(samples.begin() + first, samples.begin() + last,
                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
}

/// The frames that a decoder gives back, by the tag in an MP3 file's first frame.
std::size_t decodedFrames(const std::string& mp3) {
    const auto bigEndian = [&](std::size_t place, std::size_t count) {
        std::size_t value = 0;
        // Unsigned, since a byte from 0x80 up would otherwise turn negative and set all the higher
        // bits of the value.
        for (const unsigned char byte : mp3.substr(place, count)) {
            value = value << 8 | byte;
        }
        return value;
    };
    const std::size_t delayAndPadding = bigEndian(mp3.find("LAME") + 21, 3);
    // The frame count stands after the tag's name and flags. A frame holds 1152 samples, from
    // which the encoder's delay, in the upper 12 bits, and its padding, in the lower 12, are
    // taken: 39 frames with 576 and 252 leave 44100.
    return bigEndian(mp3.find("Info") + 8, 4) * 1152 - (delayAndPadding >> 12) -
           (delayAndPadding & 0xfff);
}

TEST(SoundBakeTest, ReadsNotesPhrasesAndChords) {
    const Notation notation({{"call", "bb3:0.5 r:0.5"}}, 4);
    // Each call takes one beat with its rest, so the chord starts at 2 and the snare at 4; !50
    // takes no time.
    EXPECT_THAT(
        notation.melody("$call*2 c4+f#4:2 | !50 snare").notes,
        ElementsAre(isNote(0, 58), isNote(1, 58), isNote(2, 60), isNote(2, 66), isNote(4, 38)));
    // The pattern fills a bar of 4 with the root and the tenth. Bb and A share the second bar, so
    // Bb sounds its root at 4 and A its tenth, 45 + 16, at 6.
    EXPECT_THAT(notation.accompaniment("Dm Bb,A", "1:2 10:2", 3).notes,
                ElementsAre(isNote(0, 50), isNote(2, 65), isNote(4, 46), isNote(6, 61)));
}

TEST(SoundBakeTest, AnEffectIsAudibleUnclippedTrimmedAndRepeatable) {
    const Score score = scoreOf(
        "{loudness: 0, tracks: [{instrument: woodblock, notes: c5}, {instrument: crack, notes: "
        "c6}]}");
    const Samples sound = mixDown(score, kSoundFont);
    EXPECT_NEAR(peakOf(sound, 0, sound.size()), 0.708, 0.001);
    EXPECT_LT(sound.size() / 2, std::size_t{2} * kSampleRate);
    EXPECT_EQ(sound.back(), 0);
    EXPECT_EQ(encodeMp3(sound), encodeMp3(mixDown(score, kSoundFont)));
}

TEST(SoundBakeTest, ALoopKeepsItsExactLengthAndRingsOnIntoItsStart) {
    const Samples loop = mixDown(
        scoreOf(
            R"({loop: true, step: 0.25, tracks: [{instrument: lute, notes: "r:3 d4", ring: 2}]})"),
        kSoundFont);
    // The loop opens with a rest, so sound here can only be the tail of the d4 that starts at 0.75
    // of its single second.
    EXPECT_GT(peakOf(loop, 0, 1000), 0.02f);
    EXPECT_EQ(decodedFrames(encodeMp3(loop)), std::size_t{kSampleRate});
}

TEST(SoundBakeTest, MistakesNameTheirPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"{instrument: kazoo, notes: c4}", "unknown instrument"},
        {"{instrument: lute, notes: h4}", "'h4' is not a note"},
        {"{instrument: lute, notes: 'c4:4 | c4:3 |'}", "end of bar 2"},
        {"{instrument: lute, notes: $round}", "contains itself"},
        {"{instrument: lute, chords: D7, pattern: '1:4'}", "neither a major nor a minor"},
        {"{instrument: lute, notes: 'c4:3'}, {instrument: bass, notes: 'c2:4'}",
         "does not fit a loop"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            [&] {
                scoreOf("{loop: true, bar: 4, phrases: {round: $round},\n tracks: [" +
                        mistake.first + "]}");
            },
            ::testing::ThrowsMessage<BakeError>(::testing::AllOf(
                ::testing::StartsWith("test.yaml:2:"), ::testing::HasSubstr(mistake.second))));
    }
}

} // namespace
} // namespace grumbleton::bake
