#pragma once

#include <string>
#include <vector>

#include "bake/sound/Notation.h"

namespace grumbleton::bake {

struct Track {
    std::string instrument;
    Line line;
    double volume = 1; ///< Relative to the other tracks, which are first brought to one level.
    double pan = 0;    ///< -1 is left, 1 is right.
    double strum = 0;  ///< Seconds between the pitches of a chord.
    double ring = 1;   ///< How many times its written length a note sounds.
};

/// Everything that decides how one sound file sounds.
struct Score {
    std::vector<Track> tracks;
    double step = 0.1;     ///< Seconds.
    double loudness = -18; ///< RMS of the loudest moment, in dB below full scale.
    double length = 3;     ///< Seconds after which an effect has faded out. Loops ignore it.
    double reverb = 0.35;
    bool loop = false;
};

} // namespace grumbleton::bake
