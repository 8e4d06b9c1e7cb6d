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

    /// Hands the callbacks to every panel.
    void registHeroEventListener(const SeatCallbacks& callbacks);

    /// The living, in turn order from the local seat; distances are counted over this list.
    const ArrayList<HeroLayer*>& getHeros() const { return heroes_; }
    /// Takes a dead seat out of the list and renumbers the rest. Its panel stays on the table.
    void removeFromOrder(HeroLayer* panel);

private:
    ArrayList<HeroLayer*> heroes_;
};

} // namespace grumbleton
