#pragma once

#include <cstdint>
#include <string>

#include "app/StoredAccount.h"
#include "data/StoryTable.h"
#include "lobby/LobbyFlow.h"

namespace grumbleton {

class PVCPeopleNumberModeSelectLayer;

/// Settings-store keys of the forced tutorial that the lobby itself writes.
namespace GuideKeys {
inline constexpr const char* kLordshipSeen = "LordshipLevelDetailInfoLayerSeeFlag";
/// When the sign-in last opened by itself, shared with the sign-in's own flow.
inline constexpr const char* kLastSignIn = AccountKeys::kLoginTime;
} // namespace GuideKeys

/// The forced tutorial of the lobby. Each time the plain lobby is shown the main menu runs
/// `handleGameEnforcementGuideEvent`, which starts at most one step; the other steps on the top bar
/// are started by the screens that they lead into. A step's overlay calls exactly what the button
/// under its spot calls, through the lobby's entries.
class GuideFlow : public LobbyFlow {
public:
    /// The guide hero, whose purchase, practice and rage skill the tutorial walks through.
    static constexpr std::uint16_t kGuideHero = 1;
    static constexpr std::uint16_t kGuideRageSkill = 116;

    explicit GuideFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {}

    /// Picks the step that is due, if any; else, once a calendar day, the daily sign-in.
    void handleGameEnforcementGuideEvent();

    // Steps on the top bar started by the dispatcher.
    void handleForcedGuidPlayerBuyHeroKingLeoOnGameManual();
    void handleForcedGuidPlayerPracticeKingLeoHeroOnGameAcademy();
    void handleForcedGuidPlayerClickGameVarezoModeBtnSprite();
    void handleForcedGuidPlayerClickGameAsynchronous3V3ModeBtnSprite();
    void handleForcedGuidPlayerClickGameMultiPlayerModeBtnSprite();

    /// The multiplayer chooser opened while its guide is due: points at its five-player practice.
    void handleForcedGuidPlayerClickPVC5PeopleModeBtnSprite(
        PVCPeopleNumberModeSelectLayer* chooser);
    /// The profile panel came in: points at its lordship button until that has been seen. Opens
    /// the click gate either way.
    void delayShowPlayerLordShipPlayerGuideLayer();
    void removePlayerinfoGuideFingerResponse(Node* guide);

    /// Leaving the manual after buying the guide hero, or leaving the academy, sets it; the steps
    /// that send the player on to the story clear it. While it is set no sign-in opens by itself.
    bool getReturnGuideMark() const { return returnGuideMark_; }
    void setReturnGuideMark(bool mark) { returnGuideMark_ = mark; }
    /// A step of the carousel has been chosen and waits for the carousel to turn: nothing else
    /// may open over the lobby meanwhile, or the step would point through it.
    bool hasStepComing() const { return stepComing_; }
    /// The manual's way back to the story: points at the story button and clears the mark.
    void handleGameManualReturnBtnForcedGuidClickRPGBtnOnMainMenuScene();

private:
    /// Clears the click gate, turns the carousel and shows the step after `seconds`.
    void showCarouselStepLater(RPGUnlockGameModeEnum mode, float seconds,
                               void (GuideFlow::*step)());
    void openDailySignIn();

    bool returnGuideMark_ = false;
    bool stepComing_ = false;
};

/// Whether two moments, in seconds since the epoch, fall on the same local calendar day.
bool isSameLocalDay(std::int64_t first, std::int64_t second);

} // namespace grumbleton
