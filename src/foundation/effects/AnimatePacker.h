#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "foundation/Engine.h"

namespace grumbleton {

/// One animation of a description file.
struct Animate {
    std::string name;
    float delay = 0; ///< Twice the time that each frame shows.
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> spriteFrames;
};

/// Reads XML descriptions of frame animations into the engine's animation cache, and hands out
/// actions for them by name.
class AnimatePacker {
public:
    /// Replaces animations of the same names. A frame that cannot be found is skipped, and a
    /// malformed file is logged and defines nothing.
    void loadAnimations(const std::string& file);
    /// Removes what the file defined, even where another file defined the same name.
    void freeAnimations(const std::string& file);

    /// Plays the animation once on a sprite. An unknown name is a recorded miss and gives an empty
    /// action, which tests false and takes no time.
    Action getAnimate(const std::string& name) const;
    /// The same, after setting the sprite's flips as the description says.
    Action getSequence(const std::string& name) const;

    /// One after another; an empty action for none.
    static Action createSequence(std::vector<Action> actions);
    template <class... Rest>
    static Action createSequence(Action first, Rest&&... rest) {
        return createSequence(actionList(std::move(first), std::forward<Rest>(rest)...));
    }

private:
    std::map<std::string, Animate> animations_;
    std::map<std::string, std::set<std::string>> namesByFile_;
};

inline AnimatePacker& animatePacker() {
    return *Singleton<AnimatePacker>::getInstance();
}

} // namespace grumbleton
