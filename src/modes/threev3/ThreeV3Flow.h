#pragma once

#include <cstdint>
#include <optional>

#include "base/ArrayList.h"
#include "lobby/LobbyFlow.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

struct BuyProductResponse;
struct ClientAsynchronous3V3SearchOppenentInfoResponse;
struct ClientSendAsynchronous3V3GotFightRecordInfoResponse;
struct GotServerAsynchronous3V3ModeInfoResponse;
struct SendAsynchronous3V3GameStartInfoResponse;
struct SendAsynchronous3V3ReplaceHeroResponse;
struct ServerNoticeSelfBeAttackedInfoResponse;

/// The 3v3 sign on the carousel, locked until the story's stars reach the mode's, with the
/// player's credit, best score and best rank; and the mode's requests, which keep the player's
/// record, the opponent found and the fight records as the server last told them. The mode's
/// screens are still to come, so nothing offers to open the sign yet.
class ThreeV3Flow : public LobbyFlow {
public:
    explicit ThreeV3Flow(MainMenuScene& lobby);
    void onMenuBuilt() override;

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
    std::uint16_t shieldID_ = 0;
    bool isFightStarted_ = false;
};

} // namespace grumbleton
