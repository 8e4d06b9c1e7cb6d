#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Engine.h"

namespace grumbleton {

class AchievementItemSprite;
class AchievementLayer;
class MainMenuScene;
class NoticeObservers;
struct AchievementGotResponse;
struct GetAchievementInfoTeleResponse;
struct GetAchievementRewardTeleResponse;

/// The lobby's side of the achievements: fetches the player's steps and opens the dialog, claims a
/// step and pays it into the profile, and keeps an open dialog in step with the server's news. A
/// claim's reply pays the step that was claimed, whether or not its dialog is still open.
class AchievementDesk : public Trackable {
public:
    static constexpr const char* kTrophySound = "SFX_MainMenu_Trophy.mp3";

    AchievementDesk(MainMenuScene& lobby, NoticeObservers& notices);

    /// The trophy button.
    void onAchievementClickBaseScene();
    bool sendGetAchievementInfoRequest();

    /// Null while closed.
    AchievementLayer* getDialog() const { return dialog_; }

private:
    void onReceivedAhievementInfoReturnEvent(const GetAchievementInfoTeleResponse& reply);
    void showPlayerAchievementLayer();
    void onResponseAchievementLayerCloseBtnClickedEndEvent();
    void onAchieveSubmitClickMainMenuScene(Node* item);
    void onReceivedAhievementRewardReturnEvent(const GetAchievementRewardTeleResponse& reply);
    void onReceivedAchievementFinishedEvent(const AchievementGotResponse& push);
    void refreshCounts();

    MainMenuScene& lobby_;
    WeakRef<AchievementLayer> dialog_;
    WeakRef<AchievementItemSprite> pressed_;
    std::optional<std::uint16_t> claiming_;
    bool listAwaited_ = false;
};

} // namespace grumbleton
