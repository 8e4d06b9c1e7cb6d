#pragma once

#include <array>
#include <cstdint>

#include "base/ArrayList.h"
#include "foundation/Engine.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class Asynchronous3V3HeroCardSprite;

/// The mode dialog's row of the player's three defence heroes, the middle card first, then the
/// left and the right: slots 2, 1 and 3. It keeps the team the server last confirmed.
class Asynchronous3V3OwnTeamRow : public Node {
public:
    /// `saved` is the team as the server sent it; a slot it lacks is empty.
    static Asynchronous3V3OwnTeamRow* create(const ArrayList<Game3V3ModeSingleHeroInfo>& saved);
    explicit Asynchronous3V3OwnTeamRow(const ArrayList<Game3V3ModeSingleHeroInfo>& saved)
        : saved_(saved) {}
    bool init() override;

    Asynchronous3V3HeroCardSprite* card(int index) const { return cards_[index]; }
    /// The three cards' entries, in card order.
    ArrayList<Game3V3ModeSingleHeroInfo> cardEntries() const;
    const ArrayList<Game3V3ModeSingleHeroInfo>& savedTeam() const { return saved_; }
    /// The saved entry of that slot; an empty one when there is none.
    Game3V3ModeSingleHeroInfo savedEntry(std::uint8_t slot) const;

    /// Shows the saved team again, which undoes a change the server refused.
    void updateAsynchronous3V3GameHeroSlotStatus();
    /// Puts a hero, with that rage skill, on a card at the player's levels for it; the card that
    /// showed the same hero before is emptied. Returns whether the team is now complete and
    /// differs from the saved one, slot by slot, and so is to be saved.
    bool updateCurrentHeroDisplayInfo(int index, std::uint16_t heroID, std::uint16_t rageSkillID);
    /// The server confirmed the team on the cards.
    void updateLocalHeroConfigInfoWhenHeroSelectSucceed();

    /// Whether every card holds a hero.
    bool judgeCurrentWhetherEmptyHeroSlect() const;
    /// Whether every card holds a hero and the team differs from the saved one.
    bool judgeCurrentWhetherIsHeroSlectCompleteTime() const;

private:
    ArrayList<Game3V3ModeSingleHeroInfo> saved_;
    std::array<Asynchronous3V3HeroCardSprite*, 3> cards_{};
};

/// The mode dialog's row of the opponent's three heroes, the middle card first, then the left
/// and the right: slots 2, 3 and 1. Empty frames until an opponent is found; while a search runs
/// the cards roll through random heroes.
class Asynchronous3V3OpponentTeamRow : public Node {
public:
    static constexpr float kRollInterval = 0.15F;

    CREATABLE(Asynchronous3V3OpponentTeamRow);
    bool init() override;

    Asynchronous3V3HeroCardSprite* card(int index) const { return cards_[index]; }
    bool isRolling() const { return isRolling_; }

    void showSearchNewOpponentAnimation();
    void stopSearchNewOpponentAnimation();
    /// Stops the rolling and shows the opponent's team, each card appearing.
    void showOpponent(const Game3V3ModeCounterpartPlayerInfo& opponent);

private:
    void updateCounterpartPlayerHeroImage();

    std::array<Asynchronous3V3HeroCardSprite*, 3> cards_{};
    bool isRolling_ = false;
};

} // namespace grumbleton
