#pragma once

#include "battle/BattleTypes.h"
#include "battle/panels/SeatCallbacks.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

/// One panel per seat, placed round the table with the local one at the bottom right.
class AllHeroLayer : public Layer {
public:
    CREATABLE(AllHeroLayer);
    AllHeroLayer(ModeType mode, const ArrayList<GameStartGotResponse::GameRoomPlayerInfo>& players,
                 GameType gameType);
    /// Without the local player in the list the first entry takes that place. Entries beyond the
    /// eighth are left out.
    bool init() override;

    /// Hands the callbacks to every panel.
    void registHeroEventListener(const SeatCallbacks& callbacks);

    /// The living, in turn order from the local seat; distances are counted over this list.
    const ArrayList<HeroLayer*>& getHeros() const { return heroes_; }
    /// Takes a dead seat out of the list and renumbers the rest. Its panel stays on the table.
    void removeFromOrder(HeroLayer* panel);
    /// Fades out the well of the local seat's skill button, which has gone with its seat.
    void emptySkillWell();

    /// The z order that the layer takes among its siblings while a role fan is open: the fans of
    /// the top seats open over the middle of the table, and the fan in use must lie over what is
    /// there. 0, the default, leaves the layer where it is.
    void setOpenFanZ(int z) { openFanZ_ = z; }
    /// A panel's role fan opened or closed. The layer stays forward while any fan is open.
    void fanOpened();
    void fanClosed();

private:
    int findLocalEntry() const;
    void addPanel(GameStartGotResponse::GameRoomPlayerInfo player, int position, int seatCount);

    ModeType mode_;
    ArrayList<GameStartGotResponse::GameRoomPlayerInfo> players_;
    GameType gameType_;
    ArrayList<HeroLayer*> heroes_;
    WeakRef<Sprite> skillWell_;
    int openFanZ_ = 0;
    int openFans_ = 0;
    int restingZ_ = 0;
};

} // namespace grumbleton
