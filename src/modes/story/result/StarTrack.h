#pragma once

#include <deque>

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ExLabelBMFont;
class RPGUnlockRewardInfo;

/// The top of the story's result screen: the star counter, and a row of the stars around the
/// player's count with the milestones that they bring. Each star that flies in moves it on by one.
class StarTrack : public Layer {
public:
    /// Where a new star sets off from.
    struct tempstarAttribute {
        float scale;
        Point start;
    };
    /// Passed the last milestone that the flights reached, or null.
    using FlightsOver = Callback<const RPGUnlockRewardInfo*>;

    CREATABLE(StarTrack);
    /// With `marksEnd` the places beyond the story's last star are shown.
    StarTrack(GameType gameType, int startCount, bool marksEnd);

    /// Flies the stars in, one after another.
    void fly(std::deque<tempstarAttribute> flights, FlightsOver done);

private:
    const RPGUnlockRewardInfo* starIsHaveReward(int star) const;
    Sprite* addPlace(int number, bool isReached, Point position);

    void startFlightAnimation();
    void starFlightAnimation(Node* star);
    void star4show(Sprite* place);
    void star0FlightOver(Node* place);
    void star9FlightStart(Sprite* place);
    void star9FlightOver(Sprite* place);

    GameType gameType_;
    int lastStar_;
    int rewardStar_ = -1;
    /// From left to right, each with its star's number as its tag.
    std::deque<WeakRef<Sprite>> places_;
    std::deque<tempstarAttribute> flights_;
    FlightsOver done_;
    WeakRef<ExLabelBMFont> counter_;
};

} // namespace grumbleton
