/*
 * Carries the achievements between the server's notices, the shared tables and the dialog. A press
 * on the trophy requests the list; its reply updates the table and the counts, then opens the
 * dialog or refreshes the open one. A press on a row's button sends a claim, whose reply is paid
 * into the profile first and shown second, so the payment does not depend on the dialog. The flag
 * listAwaited_ and the step held in claiming_ tell an awaited reply from one that nobody here
 * asked for.
 */
#include "meta/achievements/AchievementDesk.h"

#include "data/AchievementTable.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/RunTimeFlags.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "meta/achievements/AchievementLayer.h"
#include "meta/achievements/AchievementRules.h"
#include "net/ProfileMessages.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

using Screen = GameDisplayerLayerEnum;

constexpr int kDialogTag = 1006;
constexpr int kRewardZ = 65535;
constexpr const char* kPortraitSound = "SFX_General_AchievementComplete.mp3";

/// The tag of the item that shows a step: the id of its achievement's first step.
std::optional<std::uint16_t> itemTagOf(std::uint16_t stepID) {
    const AchievementTable& table = gameData().achievements();
    // Looks up the achievement that owns the step, then takes its first step's id. For an
    // achievement with steps 21, 22 and 23, a push for 22 gives 21, the tag that
    // AchievementItemSprite::build sets. An unknown step or an achievement without steps gives no
    // tag.
    const AchievementInfo* achievement =
        table.getSingleAchievementInfo(table.getSpecifiedAchievementIDbySubAchievementID(stepID));
    if (achievement == nullptr || achievement->getStepIDs().empty()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(achievement->getStepIDs().front());
}

} // namespace

AchievementDesk::AchievementDesk(MainMenuScene& lobby, NoticeObservers& notices) : lobby_(lobby) {
    notices.on(this, &AchievementDesk::onReceivedAhievementInfoReturnEvent);
    notices.on(this, &AchievementDesk::onReceivedAhievementRewardReturnEvent);
    notices.on(this, &AchievementDesk::onReceivedAchievementFinishedEvent);
}

void AchievementDesk::onAchievementClickBaseScene() {
    playSound(kTrophySound);
    sendGetAchievementInfoRequest();
}

bool AchievementDesk::sendGetAchievementInfoRequest() {
    // Holds what send returned, so a request that did not go out leaves no reply awaited. A retry
    // comes through here again and sets the flag anew.
    listAwaited_ =
        lobby_.requests().send(GetAchievementInfoTeleRequest(),
                               {.retry = {this, &AchievementDesk::sendGetAchievementInfoRequest}});
    return listAwaited_;
}

void AchievementDesk::onReceivedAhievementInfoReturnEvent(
    const GetAchievementInfoTeleResponse& reply) {
    // Clearing the flag here also makes a second reply to the same request do nothing.
    if (!std::exchange(listAwaited_, false)) {
        return;
    }
    lobby_.requests().finish();
    if (reply.failed()) {
        // The dialog still opens, from what is known.
        if (gameData().getMarkWhetherGotPlayerAchievementInfoFromServerFlag()) {
            lobby_.showNotice(ErrorId::kRequestNotSent);
        }
    } else {
        applyAchievementList(gameData().achievements(), reply.achievements);
    }
    refreshCounts();
    // An open dialog is kept and refreshed, since making another would lay two over each other.
    if (dialog_) {
        lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
        lobby_.showCurrentSceneRefreshAnimation();
        return;
    }
    showPlayerAchievementLayer();
    gameData().setMarkWhetherGotPlayerAchievementInfoFromServerFlag(true);
}

void AchievementDesk::showPlayerAchievementLayer() {
    dialog_ = AchievementLayer::create(gameData().achievements().getAllLargeAchievementInfo());
    dialog_->setTag(kDialogTag);
    dialog_->registSubmitClickDelegate({this, &AchievementDesk::onAchieveSubmitClickMainMenuScene});
    dialog_->registerAchievementLayerCloseBtnClickedEndEventDelegate(
        [this](Node*) { onResponseAchievementLayerCloseBtnClickedEndEvent(); });
    // The backdrop is removed through this callback rather than in the close handler, which merely
    // starts the closing animation.
    dialog_->setOnGone({&lobby_, &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    lobby_.getCommonUILayer()->dropIn(dialog_, kAchievementsDropIn);
    lobby_.setCurrentDisplayerLayerEnum(Screen::Achievements);
}

void AchievementDesk::onResponseAchievementLayerCloseBtnClickedEndEvent() {
    if (dialog_) {
        dialog_->playAnimiateWhenCloseCurrentLayer();
    }
    // Forgotten while the animation may still be running, so a claim's reply that arrives now pays
    // the step but draws nothing.
    dialog_ = nullptr;
    lobby_.setCurrentDisplayerLayerEnum(Screen::Lobby);
}

// Claims

void AchievementDesk::onAchieveSubmitClickMainMenuScene(Node* node) {
    auto* item = static_cast<AchievementItemSprite*>(node);
    const SmallAchievement* step = item->getSmallAchievementObject();
    // One claim at a time: claiming_ holds a single step, and a second claim would overwrite the
    // one whose reply is due. A row without a claimable step gives null.
    if (step == nullptr || claiming_) {
        return;
    }
    const auto tier = static_cast<std::uint16_t>(step->getAchievement_ID());
    if (lobby_.requests().send(GetAchievementRewardTeleRequest(tier))) {
        claiming_ = tier;
        pressed_ = item;
    }
}

void AchievementDesk::onReceivedAhievementRewardReturnEvent(
    const GetAchievementRewardTeleResponse& reply) {
    if (!claiming_) {
        return;
    }
    // Released before the reply is judged, so that a refusal does not block later claims.
    const std::uint16_t tier = *std::exchange(claiming_, std::nullopt);
    if (!lobby_.requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    SmallAchievement* step = gameData().achievements().getSingleSubAchievementInfo(tier);
    // A step already marked as rewarded must not be paid a second time.
    if (step == nullptr || step->getAch_IsRewarded()) {
        return;
    }
    // Pays the step into the profile and the tables, and returns which portraits it unlocked and
    // which rows now look different.
    const ClaimEffects effects = applyAchievementClaim(playerInfo(), gameData().achievements(),
                                                       gameData().portraits(), *step);
    if (!effects.unlockedPortraits.empty()) {
        audio().pauseAllEffects();
        playSound(kPortraitSound);
        gameData().writeProtraitInfoXML();
    }
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (!dialog_) {
        return;
    }
    for (const std::uint16_t item : effects.itemsToRedraw) {
        dialog_->rebuildItems(item);
    }
    if (pressed_) {
        // The starting points of the flying rewards are read from the row before its own animation
        // begins, because that animation ends by rebuilding the row.
        lobby_.getCommonUILayer()->addChild(
            GameRewardAnimationLayer::create(
                dialog_->getCurrentGameRewardSpriteInfoArray(*pressed_)),
            kRewardZ);
        pressed_->achivementSubmitSuccessPlayAnimition(*step);
    }
    dialog_->updateAreadyReceiveRewardSmallAchieveCountNumberLabel();
    dialog_->showAchievementBtnTabReceiveRewardMarkSprite();
}

// News

void AchievementDesk::onReceivedAchievementFinishedEvent(const AchievementGotResponse& push) {
    // The scene has recorded the step, counted it and queued its banner.
    if (push.failed()) {
        return;
    }
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (dialog_ && lobby_.getCurrentDisplayerLayerEnum() == Screen::Achievements) {
        // Without a tag no row is redrawn, but the count and the tab badges below are still
        // brought up to date.
        if (const std::optional<std::uint16_t> tag = itemTagOf(push.subAchievementID)) {
            dialog_->rebuildItems(*tag);
        }
        dialog_->updateAreadyReceiveRewardSmallAchieveCountNumberLabel();
        dialog_->showAchievementBtnTabReceiveRewardMarkSprite();
    }
}

void AchievementDesk::refreshCounts() {
    // Counts the whole table again instead of adjusting the old number, so the badge agrees with
    // whatever the list reply changed.
    playerInfo().setPlayerGameCanReceiveRewardSubAchivementNumber(
        countClaimableSteps(gameData().achievements()));
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
}

} // namespace grumbleton
