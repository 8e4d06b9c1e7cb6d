#pragma once

#include <vector>

#include "foundation/Engine.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class NumCountDownLabel;

/// The experience and gold of a win: the two counters run up to the base amounts, and then each
/// bonus is shown in a row and added to its counter. It places itself in the window.
class RewardTally : public Node {
public:
    CREATABLE(RewardTally);
    RewardTally(GameRewardAssembleInfo experience, GameRewardAssembleInfo gold);

    /// Starts after `wait`, and calls `done` when the last bonus has been counted.
    void showRewardAnimate(float wait, NodeCallback done);

private:
    struct Counter {
        const char* picture;
        const char* sound;
        int total = 0;
        WeakRef<Node> holder = {};
        WeakRef<Sprite> icon = {};
        WeakRef<NumCountDownLabel> label = {};
    };

    struct Bonus {
        Counter* counter;
        int amount;
        std::string icon;
        int caption;
        float pause; ///< Before the next row.
    };

    void addCounter(Counter& counter, Point place, float wait, Action then);
    void count(const Counter& counter);
    void createAdditionAnimation();
    Node* addRow(const Bonus& bonus);
    void addToCounter(const Bonus& bonus);

    Counter experience_;
    Counter gold_;
    std::vector<Bonus> bonuses_;
    /// One for each bonus shown so far.
    std::vector<WeakRef<Node>> rows_;
    NodeCallback done_;
};

} // namespace grumbleton
