#pragma once

#include <memory>
#include <string>

#include "base/Property.h"
#include "battle/table/TableComponent.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

/// The battle table. It owns the shared state and the components, which do the work; a scene
/// reaches them through TableAccess, as in `table->events().phaseChange(seat, phase)`.
class GameLayer : public CommonDisplayrLayer, public TableAccess {
public:
    using Players = ArrayList<GameStartGotResponse::GameRoomPlayerInfo>;

    CREATABLE(GameLayer);

    /// `create` gives null unless there are two to eight players. Without a background record the
    /// table takes a plain one.
    GameLayer(TableHost* host, int answerTime, ModeType mode, Players players, GameType gameType,
              const GameBackgroundInfo* background);
    ~GameLayer() override;
    bool init() override;

    int getPlayerSeatId() const { return state().localSeat; }
    std::uint16_t getMyHeroId() const { return state().localHeroId; }
    GameRole getMyRoleType() const { return state().localRole; }
    GameType getType() const { return state().gameType; }
    int getTaskId() const { return state().taskId; }
    int getDifficultLevel() const { return state().difficulty; }
    void setDifficultLevel(int level) { state().difficulty = level; }
    /// The open choice popup, or null.
    Node* getTempInterface() const { return state().choicePopup; }

    /// The special cards that the player holds, one id per copy.
    void setExCards(CardIds ids);
    /// False, as when the game is over, hides and disables the quick menu and the history tabs.
    void setAllButtonOnQuickMenuLayerWetherEnable(bool enabled);
    /// For the end of the game: takes the local seat's prompt, one still to come, every time bar
    /// and the knocked-out notice off the table, so that none of them shows through the result
    /// board.
    void hideAnswerBar();

    PROPERTY(std::string, BackPic)

private:
    friend class TableAccess;
    struct Parts;

    TableHost& host_;
    Players players_;
    std::unique_ptr<Parts> parts_;
};

} // namespace grumbleton
