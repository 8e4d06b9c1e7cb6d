#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/Random48.h"
#include "harness/Harness.h"
#include "support/battle/GuideFollower.h"

namespace grumbleton {

/// Taps, holds, drags and types at random. It prefers whatever takes touches and is not covered by
/// a dialog, the more so the less it has tried it. Its mood swings between patient, in which it
/// also plays its battles properly, and frantic.
class Monkey {
public:
    Monkey(Harness& stage, std::uint32_t seed)
        : stage_(stage), random_(seed), player_(stage, seed), pupil_(stage, seed) {}

    /// One gesture and the pause after it.
    void act();
    /// One line each, oldest first.
    std::string recentGestures() const;

private:
    struct Target {
        std::string name;
        Point location;
    };

    bool followGuide();
    bool playBattle();
    void type();
    void touch(const Target& target);
    std::vector<Node*> uncoveredTouchNodes() const;
    Target chooseTarget();
    Point pointOn(Node& node);
    Point anywhere();
    bool oneIn(int count) { return random_.below(count) == 0; }
    void note(const std::string& gesture);

    Harness& stage_;
    Random48 random_;
    TouchPlayer player_;
    GuideFollower pupil_;
    bool frantic_ = false;
    std::size_t controls_ = 0;
    int gesturesInVain_ = 0;
    std::map<std::string, int> timesTried_;
    std::deque<std::string> gestures_;
};

} // namespace grumbleton
