#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "foundation/Engine.h"
#include "harness/Harness.h"

namespace grumbleton {

/// Watches a game that somebody keeps playing, for what no single look can tell: an overlay that
/// never goes, a screen or a battle on which nothing happens any more, a backdrop that has lost
/// its popup, and nodes that outlive their scene.
class Watchman {
public:
    explicit Watchman(Harness& stage) : stage_(stage) {}

    /// Call it between gestures, with the number of frames since the last call. Returns what is
    /// wrong, or the empty text.
    [[nodiscard]] std::string look(int frames);

    /// The classes of the scenes and layers that have been on screen.
    const std::set<std::string>& reached() const { return reached_; }
    /// Those, and where the time went.
    std::string report() const;

private:
    struct Sighting {
        WeakRef<Node> node;
        std::int64_t since;
    };

    std::string changeScene();
    std::string survey(Node& node);
    std::string checkBackdrops();
    std::string checkBattle();
    bool hasLasted(std::int64_t since, float seconds) const;

    Harness& stage_;
    std::int64_t now_ = 0;
    WeakRef<Scene> scene_;
    std::map<const Node*, Sighting> sightings_;
    std::int64_t lastNewControl_ = 0;
    std::int64_t backdropsLastExplained_ = 0;
    std::int64_t lastBattleProgress_ = 0;
    unsigned prompts_ = 0;
    std::set<std::string> reached_;
    std::map<std::string, std::int64_t> framesByScene_;
};

} // namespace grumbleton
