#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <map>

#include "lobby/LobbyFlow.h"
#include "model/Currency.h"
#include "modes/academy/AcademyState.h"

namespace grumbleton {

struct BuyProductResponse;
struct ClientGotServerAcademyInfoResponse;
struct ClientSendAccelerationPropsConsumeInfoResponse;
struct ClientSendServerBookRoomUpgradeInfoResponse;
struct ClientSendServerGetFinishedReadBookHeroInfoResponse;
struct ClientSendServerHeroInstantlyFinishReadBookInfoResponse;
struct ClientSendServerHeroStartReadBookInfoResponse;
struct ServerSendClientBookRoomUpgradedResponse;
struct ServerSendClientHeroLevelUpInfoResponse;
class GameAcademyHeroLevelUpLayer;
class ManualScreens;
struct ServerSendClientHeroFinishedReadBookResponse;

/// The academy: its button, its screen and its requests. The button is locked until the story's
/// stars reach the academy's; beside it stand the heroes who are practising there, or else, on an
/// open button, the figure that calls for one. It opens the screen behind a curtain once the
/// slots have come and the pictures are loaded.
///
/// Each action tests its price, sends its request, and on success takes off that price, changes
/// the profile's heroes and lordship, and the academy's state. Replies carry no balance, except
/// the finish-now reply, which carries what the server charged.
class GameAcademyHeroPracticeLayer;
class GameAcademyHeroSlotSprite;
enum class GameAcademyHeroPracticeLayerClickResponseEventEnum : std::uint8_t;

class AcademyFlow : public LobbyFlow {
public:
    static constexpr int kAcademyFigureTag = 20;

    explicit AcademyFlow(MainMenuScene& lobby);

    void onMenuBuilt() override;
    void onMenuUpdated() override { updateAcademyHeroPracticeStatus(); }
    void onSecondPassed() override { onTimeAway(1); }
    void onTimeAway(std::int64_t seconds) override;
    void chooseReturnView(GameDisplayerLayerEnum& view) override;

    /// The open screen, or null.
    GameAcademyHeroPracticeLayer* screen() const { return screen_.get(); }

    /// The heroes who are at the academy, or else the figure that calls for one.
    void updateAcademyHeroPracticeStatus();

    const AcademyState& state() const { return state_; }
    /// The academy has answered since it was last asked.
    bool isKnown() const { return isKnown_; }

    /// Asks for the slots and items; a failed send is offered again after a reconnection.
    void onSendClientGotCurrentGameAcademyInfoRequestEvent();
    void upgradeSlot(std::uint8_t slotID);
    void unlockSlot(std::uint8_t slotID);
    void startPractice(std::uint8_t slotID, std::uint16_t heroID, std::uint8_t hours,
                       GameRewardType currency);
    void finishNow(std::uint8_t slotID);
    /// `currency` is Gold for the free, normal experience, else the extra entry's currency.
    void collect(std::uint8_t slotID, GameRewardType currency);
    void useSpeedUpItem(std::uint8_t slotID, std::uint16_t minutes);

    /// Leaving the academy during its tutorial holds the daily sign-in back until the player has
    /// been led to the story; the lobby's tutorial reads it.
    static bool isReturnGuidePending();

private:
    /// The action under way, which its reply completes.
    struct Pending {
        std::uint8_t slotID = 0;
        std::uint16_t heroID = 0;
        std::uint8_t hours = 0;
        GameRewardType currency{};
        std::uint16_t minutes = 0;
        SingleRewardInfo price;
    };

    void onResponseGameAcademyModeBtnSpriteClickedEnd();
    void showGameAcademyHeroPracticeLayer();
    /// The click map of the screen.
    std::map<GameAcademyHeroPracticeLayerClickResponseEventEnum, NodeCallback> clickMap();
    /// The slot that the screen is about, or 0.
    std::uint8_t currentSlotID() const;
    /// The screen's record of the slot is replaced by the state's.
    GameAcademyHeroSlotSprite* syncSlot(std::uint8_t slotID);
    void animitionAfterEnteGameAcademyHeroPracticeLayer(Node* curtain);
    void onResponseGameAcadmyQuitBtnClickedEnd();
    void exitGameAcademyHeroPracticeLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain);

    /// Empty when the lobby has no manual to open a hero's page from.
    std::function<void(std::uint16_t)> heroPageOpener();
    bool canPay(SingleRewardInfo price);
    /// The screen's money bar shows the profile's balances.
    void refreshCounters();
    bool send(const TelegramBase& request, Pending pending);
    void changed();

    void onReceiveClientGotCurrentGameAcademyInfoEvent(
        const ClientGotServerAcademyInfoResponse& reply);
    void onResponseGameAcademyHeroSlotUpgradeInfoEvent(
        const ClientSendServerBookRoomUpgradeInfoResponse& reply);
    void handleClientGotServerGameAcademyRMBUnlockHeroSlotEvent(const BuyProductResponse& reply);
    void onResponseGameAcadmyHeroStartPracticeInfoEvent(
        const ClientSendServerHeroStartReadBookInfoResponse& reply);
    void onResponseGameAcadmyHeroImmediatePracticeCompleteInfoEvent(
        const ClientSendServerHeroInstantlyFinishReadBookInfoResponse& reply);
    void onResponseGameAcadmyGotAlreadyPracticeCompleteHeroInfoEvent(
        const ClientSendServerGetFinishedReadBookHeroInfoResponse& reply);
    void onResponseClientUseAccelerationPropsConsumeInfoEvent(
        const ClientSendAccelerationPropsConsumeInfoResponse& reply);
    void onResponseServerNoticeClientHeroPracticeCompleteInfoEvent(
        const ServerSendClientHeroFinishedReadBookResponse& message);
    void onResponseServerNoticeClientHeroSlotUnlockInfoEvent(
        const ServerSendClientBookRoomUpgradedResponse& message);

    // The news of practice levels, over whatever is in front (AcademyLevelUp.cpp).
    void onReceivedHeroLevelUp(const ServerSendClientHeroLevelUpInfoResponse& message);
    /// A portrait of the news, whose tag is its hero: opens that hero's page.
    void onResponseHeroLevelUpProtraitClickedEnd(Node* portrait);
    void onResponseGameAcademyHeroLevelUpLayerContinueBtnClickedEnd(Node* sender);
    /// Null when the lobby has no manual.
    ManualScreens* manualScreens() const;

    // The tutorial's steps in and out of the academy.
    void handleForcedGuidPlayerToGameAcademyPracticeHeroOnGameAcademy();
    void handleForcedGuidClickGameAcademyKingLeoHerPracticeGotExpBtnOnGameAcademy();
    void handleGameAcademyReturnBtnForcedGuidClickRPGBtnOnMainMenuScene();
    /// Over the news: points at King Leo's portrait, which opens his page.
    void handleForcedGuidClickRageSkillKingOnMainMenuScene();
    /// His page from the news is open: points at his rage skill's buy button.
    void guideToTheRageSkillOnThePage();

    AcademyState state_;
    bool isKnown_ = false;
    /// The info reply is to open the screen.
    bool isOpening_ = false;
    WeakRef<GameAcademyHeroPracticeLayer> screen_;
    WeakRef<GameAcademyHeroLevelUpLayer> levelUp_;
    std::vector<std::string> sheets_;
    Pending pending_;
};

} // namespace grumbleton
