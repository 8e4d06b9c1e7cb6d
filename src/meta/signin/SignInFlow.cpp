/*
 * Runs the daily sign-in from the lobby: it requests the calendar, opens the dialog on the reply,
 * sends the request for today's reward and, once that is accepted, updates the local profile, the
 * lobby and the dialog. Each of the two requests has an awaited flag that its reply clears, and a
 * reply that finds the flag down is ignored. A calendar that comes while another screen is in
 * front is held until onLobbyShown(). pendingClose_ carries the offers from
 * openWithTheOffersToFollow() across the request to the dialog, as its close callback.
 */
#include "meta/signin/SignInFlow.h"

#include <ctime>

#include "app/RequestFrame.h"
#include "app/StoredAccount.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/RunTimeFlags.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/guide/GuideFlow.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"
#include "meta/signin/SignInRules.h"
#include "net/ProgressionMessages.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr float kHeroPopupDelay = 1;
constexpr float kGuideLook = 0.2F;
/// The finger of a forced tutorial step on the top bar.
constexpr int kGuideTag = 1012;

// The four boosts are passed on to the portrait layer; for other rewards nullopt makes the caller
// skip it. GoldBoostDays with a number of 3, for example, arrives there as DoubleGoldTime and 3.
std::optional<GameBufferMarkEnumType> boostOf(GameRewardType type) {
    switch (type) {
    case GameRewardType::ExperienceBoostGames:
        return GameBufferMarkEnumType::DoubleExperienceGames;
    case GameRewardType::ExperienceBoostDays:
        return GameBufferMarkEnumType::DoubleExperienceTime;
    case GameRewardType::GoldBoostGames:
        return GameBufferMarkEnumType::DoubleGoldGames;
    case GameRewardType::GoldBoostDays:
        return GameBufferMarkEnumType::DoubleGoldTime;
    default:
        return std::nullopt;
    }
}

bool isInForcedTutorial() {
    const GameConfigDataManage& data = gameData();
    return data.getMarkCurrentWhetherForcedGuidToSeeHeroFlag() ||
           data.getMarkCurrentWhetherForcedGuidToBoughtSpecifiedCardFlag() ||
           data.getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag() ||
           data.getMarkCurrentWhetherForcedGuidToSeePVCVarezoModeFlag();
}

} // namespace

SignInFlow::SignInFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    // Both entries lead to the same dialog; only the one of the day lets the offers follow its
    // closing.
    lobby.offer(LobbyEntry::DailySignIn, [this](Node*) { onResponseGameRegisterBtnClickedEnd(); });
    lobby.offer(LobbyEntry::DailySignInOfTheDay, [this](Node*) { openWithTheOffersToFollow(); });
    notices().on(this, &SignInFlow::onReceiveGameRegisterInfoEvent);
    notices().on(this, &SignInFlow::onReceiveGameRegisterRewardInfoEvent);
}

// Opening

void SignInFlow::onResponseGameRegisterBtnClickedEnd() {
    onSendGotGameRegisterInfoRequestEvent();
}

bool SignInFlow::onSendGotGameRegisterInfoRequestEvent() {
    // A retry comes through here again, so the flag is set afresh for the repeated request.
    calendarAwaited_ = lobby().requests().send(
        ClientSendGotGameRegisterInfoRequest(),
        {.retry = {this, [this] { onSendGotGameRegisterInfoRequestEvent(); }}});
    return calendarAwaited_;
}

void SignInFlow::onReceiveGameRegisterInfoEvent(
    const ClientSendGotGameRegisterInfoResponse& reply) {
    if (!std::exchange(calendarAwaited_, false)) {
        return;
    }
    // accept() stands first so that it sees the reply even when a dialog is already open. Either
    // way the follow-up is dropped, or the next dialog would take it over.
    if (!lobby().requests().accept(reply, {ErrorId::kRequestRefused, ErrorId::kGeneralFailure}) ||
        dialog_) {
        pendingClose_ = {};
    } else if (lobby().getCurrentDisplayerLayerEnum() != GameDisplayerLayerEnum::Lobby) {
        // A screen has come in front of the lobby meanwhile: the dialog waits for the lobby.
        heldCalendar_ = reply.signIn;
    } else {
        showGameRegisterDetailInfoLayer(reply.signIn);
    }
}

void SignInFlow::showGameRegisterDetailInfoLayer(const GameServerPlayerRegisterInfo& state) {
    // The follow-up is taken out of the member, so it belongs to this dialog alone and not to one
    // opened later.
    auto* dialog = GameRegisterDetailInfoLayer::create(state, std::exchange(pendingClose_, {}));
    dialog->registerGameRegisterDetailInfoLayerBtnClickedEndEventDelegate(
        [this](Node*) { onResponseGameRegisterRewardReceiveBtnClickedEnd(); });
    dialog->registerClosedDelegate([this](Node*) { lobby().deleteBlackBackImageOnCommonLayer(); });
    lobby().showPopup(dialog);
    dialog_ = dialog;
}

// Taking today's reward

void SignInFlow::onResponseGameRegisterRewardReceiveBtnClickedEnd() {
    onSendGotGameRegisterRewardInfoRequestEvent();
}

bool SignInFlow::onSendGotGameRegisterRewardInfoRequestEvent() {
    // Not sent again after a reconnection: the fresh profile tells whether it was taken.
    rewardAwaited_ = lobby().requests().send(ClientSendGotGameRegisterRewardInfoRequest());
    return rewardAwaited_;
}

void SignInFlow::onReceiveGameRegisterRewardInfoEvent(
    const ClientSendGotGameRegisterRewardInfoResponse& reply) {
    if (!std::exchange(rewardAwaited_, false)) {
        return;
    }
    if (!lobby().requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    // The dialog may have gone while the request was under way. The day is still marked as taken
    // and the lobby refreshed.
    GameRegisterDetailInfoLayer* dialog = dialog_;
    if (dialog != nullptr) {
        if (const SingleRegisterRewardInfo* reward = dialog->getTakenReward()) {
            applySignInReward(*reward);
            if (const auto boost = boostOf(reward->rewardType)) {
                lobby()
                    .getCommonUILayer()
                    ->getPlayerPortraitLayer()
                    ->updateMainMenuLayerGameBufferSpriteWhenReceiveGotServerPVP1V1RankModeCurrentAllRewardInfo(
                        *boost, reward->rewardNumber);
            }
        }
    }
    // Set before updateMark(), which reads it to hide the mark.
    playerInfo().setMarkTodayWhetherAlreadyRegisterFlag(true);
    updateMark();
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (dialog == nullptr) {
        return;
    }
    // The dialog is updated before showTakenToday() reads the target from it, so the update must
    // leave the reached hero in its state.
    showTakenToday(dialog->updateGameRegisterDetailInfoLayerWhenRegister());
    lobby().getCommonUILayer()->addChild(
        GameRewardAnimationLayer::create(dialog->getCurrentGameRewardSpriteInfoArray()),
        GameRewardAnimationLayer::kZ);
}

void SignInFlow::showTakenToday(bool reachedHero) {
    const std::uint16_t target = dialog_->getCurrentGameServerPlayerRegisterInfo().targetHeroId;
    HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(target);
    // An owned hero is not celebrated a second time, and a target missing from the table ends here
    // as well.
    if (!reachedHero || hero == nullptr || hero->getHeroBoughtStatus()) {
        return;
    }
    hero->setHeroBoughtStatus(true);
    // Kept in a member because the popup comes a second later, when the dialog may be gone.
    grantedHero_ = target;
    lobby().scheduleOnce("signInHero", {this, &SignInFlow::callFuncRigsterGetHeroAnimation},
                         kHeroPopupDelay);
}

void SignInFlow::callFuncRigsterGetHeroAnimation() {
    lobby().getCommonUILayer()->addChild(GameHeroOrModeAnimationLayer::create(grantedHero_),
                                         kPopupZ);
}

/// After a lost reply the server may have counted today already: the dialog shows what the fresh
/// profile says.
void SignInFlow::catchUpWithTheProfile() {
    updateMark();
    GameRegisterDetailInfoLayer* dialog = dialog_;
    // A dialog whose state already includes today is left alone, or the count would move on twice.
    // The result of the update is dropped: this path neither marks a hero as owned nor schedules
    // its popup.
    if (dialog != nullptr && playerInfo().getMarkTodayWhetherAlreadyRegisterFlag() &&
        !dialog->getCurrentGameServerPlayerRegisterInfo().todayRegistered) {
        dialog->updateGameRegisterDetailInfoLayerWhenRegister();
    }
}

// The lobby

void SignInFlow::updateMark() {
    MainMenuLayer* menu = lobby().getMainMenuLayer();
    MenuButton* button = menu != nullptr ? menu->getButton(LobbyEntry::DailySignIn) : nullptr;
    if (button == nullptr) {
        return;
    }
    // Created when first needed, then found by its tag and merely shown or hidden. It sits in the
    // upper left corner: on a button 100 high, a mark 30 by 30 is placed at 15, 85.
    Node* mark = button->getChildByTag(kMarkTag);
    if (mark == nullptr) {
        mark =
            addSprite(button, "ui_icon_push_exclamationmark.png", {}, {.z = 255, .tag = kMarkTag});
        mark->setPosition(mark->getWidth() / 2, button->getHeight() - mark->getHeight() / 2);
    }
    mark->setVisible(!button->getIsBtnLock() &&
                     !playerInfo().getMarkTodayWhetherAlreadyRegisterFlag());
}

void SignInFlow::onLobbyShown() {
    if (heldCalendar_ && !dialog_) {
        showGameRegisterDetailInfoLayer(*std::exchange(heldCalendar_, std::nullopt));
    }
    // A held calendar can be shown on any return to the lobby, but the automatic opening is
    // scheduled the first time only.
    if (std::exchange(shownBefore_, true)) {
        return;
    }
    // After the other flows have had their turn, so that a tutorial step shown now counts.
    lobby().scheduleOnce("signInOfTheDay", {this, &SignInFlow::handleGameEnforcementGuideEvent},
                         kGuideLook);
}

// Opens the dialog by itself at most once per local day. When a tutorial, another screen or a
// missing entry prevents it, the stored time stays as it is, so a later check on the same day can
// still succeed.
void SignInFlow::handleGameEnforcementGuideEvent() {
    SettingsStore& store = SettingsStore::shared();
    const std::int64_t now = Clock::current().calendarSeconds();
    // The whole local date: the same day of a later month is another day too.
    const bool anotherDay = !isSameLocalDay(now, store.getIntegerForKey(AccountKeys::kLoginTime));
    const GuideFlow* guide = lobby().flow<GuideFlow>();
    // A tutorial shows itself in three ways: a forced flag in the game data, a step that GuideFlow
    // has on its way, or a finger already on the common layer.
    const bool guided = isInForcedTutorial() || (guide != nullptr && guide->hasStepOnItsWay()) ||
                        lobby().getCommonUILayer()->getChildByTag(kGuideTag) != nullptr;
    if (!anotherDay || guided ||
        lobby().getCurrentDisplayerLayerEnum() != GameDisplayerLayerEnum::Lobby ||
        !lobby().isOffered(LobbyEntry::DailySignIn)) {
        return;
    }
    // The last time that the dialog opened by itself.
    store.setIntegerForKey(AccountKeys::kLoginTime, now);
    // Stored before the request goes out, so the attempt uses up the day even if no dialog comes
    // of it.
    store.flush();
    openWithTheOffersToFollow();
}

void SignInFlow::openWithTheOffersToFollow() {
    // The offers open only once the sign-in has closed, never beneath it.
    pendingClose_ = {this, [this] { lobby().open(LobbyEntry::Promotions); }};
    // With nothing sent, no reply will use or clear the follow-up; left in place, it would attach
    // itself to a dialog opened later from the menu.
    if (!onSendGotGameRegisterInfoRequestEvent()) {
        pendingClose_ = {};
    }
}

} // namespace grumbleton
