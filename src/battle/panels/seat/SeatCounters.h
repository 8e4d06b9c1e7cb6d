#pragma once

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class HealthPoint;
class Wreckage;

/// The two numbers of a seat: hit points and cards in hand.
class SeatCounters : public SeatPart {
public:
    explicit SeatCounters(HeroLayer& panel);

    void drawCardNumber();
    void drawHealthIcon();
    void refreshFrame();

    void updateHp(int current, int max);
    void setHealthPoint(int change);
    void setCardNumb(int count);
    /// Cards that the local player has lifted out of the hand onto the table but not yet played
    /// are not shown in the count, which then matches the cards that the hand still shows.
    void setLiftedCards(int count);

    /// The hand goes after `wait` seconds, and the hit points one step later.
    void breakApart(const Wreckage& wreckage, float wait);

    int health() const { return health_; }
    int maxHealth() const { return maxHealth_; }
    int cardCount() const { return cardCount_; }
    HealthPoint* healthWidget() const;
    Sprite* hand() const { return hand_; }

private:
    WeakRef<Sprite> hand_;
    WeakRef<Label> cardNumber_;
    WeakRef<HealthPoint> healthWidget_;
    int health_ = 0;
    int maxHealth_ = 0;
    int cardCount_ = 0;
    int lifted_ = 0;
};

} // namespace grumbleton
