#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "lobby/LobbyFlow.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class GameAsynchronous3V3InfoLayer;
struct BuyProductResponse;
struct ClientAsynchronous3V3SearchOppenentInfoResponse;
struct ClientSendAsynchronous3V3GotFightRecordInfoResponse;
struct GotServerAsynchronous3V3ModeInfoResponse;
struct SendAsynchronous3V3GameStartInfoResponse;
struct SendAsynchronous3V3ReplaceHeroResponse;
struct ServerNoticeSelfBeAttackedInfoResponse;

/// The 3v3 sign on the carousel, locked until the story's stars reach the mode's, with the
/// player's credit, best score and best rank. Behind it the mode's screen, and the mode's
/// requests, which keep the player's record, the opponent found and the fight records as the
/// server last told them; a started fight goes on in the 3v3 battle scene.
class ThreeV3Flow : public LobbyFlow {
public:
    explicit ThreeV3Flow(MainMenuScene& lobby);
    void onMenuBuilt() override;
    void onMenuUpdated() override { showFightMark(); }
    void onAccountRefreshed() override { showFightMark(); }
    void onLoggedInAgain() override;
    void onSecondPassed() override;
    void onTimeAway(std::int64_t seconds) override;
    void onPromptDismissed() override;
    void onRequestTimedOut() override;

    /// The 3v3 sign: the mode's pages on a first visit, a nickname if there is none, then the
    /// mode's state and its screen.
    void open();
    /// Null while the screen is closed.
    GameAsynchronous3V3InfoLayer* screen() const { return screen_.get(); }

    // What the mode screen's buttons ask for. Each returns false when nothing went out.
    bool askModeInfo();
    /// Saves the team of the three cards when it differs, slot by slot, from the saved one.
    bool saveTeam(const ArrayList<Game3V3ModeSingleHeroInfo>& cards);
    /// Pays the search price of the credit, after testing the balance against that same price.
    bool searchOpponent();
    /// A search for the player of a fight record, at no cost.
    bool takeRevenge(std::uint16_t playerID);
    bool startFight();
    bool askFightRecords();
    bool buyShield(std::uint16_t shieldID);

    const Game3V3ModeSelfPlayerInfo& record() const { return record_; }
    const std::optional<Game3V3ModeCounterpartPlayerInfo>& opponent() const { return opponent_; }
    const ArrayList<Game3V3ModeSinglFightRecordInfo>& defenceRecords() const {
        return defenceRecords_;
    }
    const ArrayList<Game3V3ModeSinglFightRecordInfo>& attackRecords() const {
        return attackRecords_;
    }
    /// Whether a started fight is waiting for the battle.
    bool isFightStarted() const { return isFightStarted_; }

    /// Whether two teams put the same hero, with the same rage skill, in each slot.
    static bool isSameTeam(const ArrayList<Game3V3ModeSingleHeroInfo>& cards,
                           const ArrayList<Game3V3ModeSingleHeroInfo>& saved);

private:
    // The screen (ThreeV3FlowScreen.cpp).
    void showScreen();
    void revealScreen(Node* curtain);
    void onQuit(Node* sender);
    void leave(Node* curtain);
    void onSearchPressed(Node* screen);
    void onRevengePressed(Node* screen);
    void onStartPressed(Node* screen);
    void onSaveTeamPressed(Node* screen);
    void onShieldPressed(Node* screen);
    void onStartMovement(Armature* armature, MovementEventType event, const std::string& name);
    void enterBattle();
    void showCounters();
    /// The carousel's mark of fight records that the player has not seen.
    void showFightMark();
    void closeAfterSeasonEnd();

    void onModeInfo(const GotServerAsynchronous3V3ModeInfoResponse& reply);
    void onTeamSaved(const SendAsynchronous3V3ReplaceHeroResponse& reply);
    void onOpponentFound(const ClientAsynchronous3V3SearchOppenentInfoResponse& reply);
    void onFightStarted(const SendAsynchronous3V3GameStartInfoResponse& reply);
    void onFightRecords(const ClientSendAsynchronous3V3GotFightRecordInfoResponse& reply);
    void onShieldBought(const BuyProductResponse& reply);
    void onAttacked(const ServerNoticeSelfBeAttackedInfoResponse& push);
    void storeCredit(std::uint16_t credit);
    bool sendSearch(std::uint16_t target, std::uint16_t price);

    Game3V3ModeSelfPlayerInfo record_;
    std::optional<Game3V3ModeCounterpartPlayerInfo> opponent_;
    ArrayList<Game3V3ModeSinglFightRecordInfo> defenceRecords_;
    ArrayList<Game3V3ModeSinglFightRecordInfo> attackRecords_;
    ArrayList<Game3V3ModeSingleHeroInfo> pendingTeam_;
    /// The price that was tested before the search went out, and so the one to pay.
    std::uint16_t searchPrice_ = 0;
    /// A search went out and its answer has not come.
    bool isSearchUnanswered_ = false;
    /// A search was unanswered at a login, which brought its price if the server took it: the
    /// server answers the same search sent again without taking it twice, so the next answer is
    /// paid from the account as the server has it, not from the price.
    bool isSearchPaidUnknown_ = false;
    std::uint16_t shieldID_ = 0;
    bool isFightStarted_ = false;
    bool isRevengeSearch_ = false;
    std::vector<std::string> sheets_;
    WeakRef<GameAsynchronous3V3InfoLayer> screen_;
};

} // namespace grumbleton
