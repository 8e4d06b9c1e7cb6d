#pragma once

#include "battle/table/BattleClock.h"
#include "battle/table/TableComponent.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

class SelectItem;
struct SeatCallbacks;

/// What stands still: the background, the seats with the light on the acting one, the board in the
/// top right corner and the 3v3 clock.
class TableFrame : public TableComponent {
public:
    using TableComponent::TableComponent;

    void createBackground();
    void createAllHeroLayer(const ArrayList<GameStartGotResponse::GameRoomPlayerInfo>& players);
    void createHeroMask();
    /// The victory-condition button and the role board, or what the mode shows in their place.
    void createCorner();

    Node* getBackground() const { return background_; }
    AllHeroLayer* getSeatLayer() const { return seatLayer_; }
    /// Drawn apart and drawing nothing itself, right above the seats: what lies above it, the cards
    /// and the shows in the middle of the table most of all, is drawn over a picture of the table
    /// and the seats, not over each of their layers again. Not while the table shakes, when all of
    /// it moves, nor while a judgement dims it, when the dimming divides the scene in its place.
    Node* getAboveSeats() const { return aboveSeats_; }
    void setShaking(bool shaking);
    void setDimmed(bool dimmed);
    const ArrayList<HeroLayer*>& getPanels() const { return panels_; }

    /// Moves the light to the seat's part of the table.
    void showHeroMask(int seat);
    void invisHeroMask(int seat);
    int getHighlightedSeat() const { return highlightedSeat_; }

    void setHeroRageImageAndSkillIconUnvisible(HeroLayer* panel, bool visible);
    /// Adds the outline of a panel to the stencil of the tutorial's spotlight.
    void heroClip(Node* stencil, HeroLayer* panel);

    /// Takes the time spent in the background off the 3v3 clock.
    void UpGameTime(int secondsAway);
    void stopClock();

private:
    SeatCallbacks seatCallbacks() const;
    void addDifficultyMarks(Node* board);
    void prepareTeamBattle(SelectItem* board);
    void showGameCountdown();
    void showClock();

    WeakRef<Node> background_;
    WeakRef<AllHeroLayer> seatLayer_;
    WeakRef<Node> aboveSeats_;
    bool shaking_ = false;
    bool dimmed_ = false;
    void divideAboveSeats();
    ArrayList<HeroLayer*> panels_; ///< The seat layer keeps them for the whole battle.
    int highlightedSeat_ = kNoSeat;
    BattleClock clock_;
    WeakRef<LabelBMFont> clockLabel_;
};

} // namespace grumbleton
