#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Random48.h"
#include "battle/table/GameLayer.h"
#include "harness/Harness.h"

namespace grumbleton {

class CardSprite;

/// Plays the local seat the way a person must: by touches on what the table offers. It knows no
/// rules and chooses at random, mostly for playing on, so it also changes its mind and declines.
class TouchPlayer {
public:
    TouchPlayer(Harness& stage, std::uint32_t seed) : stage_(stage), random_(seed) {}

    /// Makes one gesture, which takes a few frames. False when the table offers nothing.
    bool act(GameLayer& table);
    /// Touches the explanation of the local role away. False when it is not showing.
    bool closeRolePage(GameLayer& table);
    /// Drags a card, or touches a seat or the table, whether or not that is on offer.
    void fidget(GameLayer& table);

    /// Drags a hand card onto the table; onto the rage halo when `strengthened`.
    void playCard(GameLayer& table, const CardSprite& card, bool strengthened = false);
    void tapSeat(const HeroLayer& panel);
    void tapTwice(const Node* node);

    void setOpensSpecialCards(bool opens) { opensSpecialCards_ = opens; }
    /// Plays a card less each time it was among the latest gestures: one that the table took back,
    /// as one with no target in reach, is soon given up, and the turn ends before its time runs
    /// out, as a person against the time of day would. Off by default, which keeps the seeded
    /// games of the tests as they are.
    void setTiresOfRepeats(bool tires) { tiresOfRepeats_ = tires; }

    /// The latest gestures, for failure messages.
    std::string recentGestures() const;

private:
    struct Option {
        int weight;
        std::string name;
        std::function<void()> perform;
    };
    using Options = std::vector<Option>;

    Options optionsOn(GameLayer& table);
    void addPopupOptions(GameLayer& table, Node& popup, Options& options);
    void addHandOptions(GameLayer& table, Options& options);
    void addButtonOptions(GameLayer& table, Options& options);
    Option tapOn(int weight, std::string name, const Node* node);
    /// With `tiresOfRepeats_`, the weight halved for each time the gesture is among the latest
    /// ones, down to the least.
    int lessIfRepeated(int weight, const std::string& name) const;

    Harness& stage_;
    Random48 random_;
    bool opensSpecialCards_ = true;
    bool tiresOfRepeats_ = false;
    std::deque<std::string> gestures_;
};

} // namespace grumbleton
