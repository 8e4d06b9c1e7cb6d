/*
 * Runs the mail box as a chain of requests and replies: a press sends a request and marks it as
 * awaited, and the matching reply clears the mark and must be accepted before it changes dialogs
 * or data. The list reply opens the box, a touched row fetches one mail into a window over it, and
 * the take button there asks for the attachments, which the last reply puts into the profile. Both
 * dialogs are held weakly and cleared as soon as closing begins, so later replies see them as
 * closed. mailBeingRead_ ties the later steps to their row.
 */
#include "meta/mail/MailDesk.h"

#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "data/PlayerInfo.h"
#include "data/RunTimeFlags.h"
#include "data/Settings.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/mail/GameEmailBoxLayer.h"
#include "meta/mail/GameSpecifiedEmailDetailInfoLayer.h"
#include "meta/mail/MailRules.h"
#include "net/MailMessages.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

using Screen = GameDisplayerLayerEnum;

constexpr DropIn kMailDropIn{748, {0, 50}, {-364, 595}, {368, 595}, 1, 0.5F};
constexpr int kDetailZ = 255;
constexpr int kRewardZ = 65535;
/// Touches that begin below this, on the box's lower edge, open no mail; for notices also above
/// the second.
constexpr float kLowestRowTouch = 105;
constexpr float kHighestNoticeTouch = 581;

} // namespace

MailDesk::MailDesk(MainMenuScene& lobby, NoticeObservers& notices) : lobby_(lobby) {
    notices.on(this, &MailDesk::onReceiveClientGotCurrentMailBoxAllEmailInfoEvent);
    notices.on(this, &MailDesk::onResponseClientGotCurrentMailBoxAllSpecifiedEmailInfoEvent);
    notices.on(this, &MailDesk::onResponseClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoEvent);
}

// The box

void MailDesk::onResponseGameEmailBoxBtnClickedEndEvent() {
    playSound(sounds::kButton);
    onSendClientGotCurrentMailBoxAllEmailInfoRequestEvent();
}

// Also handed over as its own retry. The mark takes the result of the send, so after a failed one
// no list reply is expected.
bool MailDesk::onSendClientGotCurrentMailBoxAllEmailInfoRequestEvent() {
    const auto language =
        static_cast<std::uint8_t>(gameData().getSettingInfo()->CurrentLanguageType);
    listAwaited_ = lobby_.requests().send(
        ClientGotCurrentMailBoxAllEmailInfoRequest(language),
        {.retry = {this, &MailDesk::onSendClientGotCurrentMailBoxAllEmailInfoRequestEvent}});
    return listAwaited_;
}

void MailDesk::onReceiveClientGotCurrentMailBoxAllEmailInfoEvent(
    const ClientGotCurrentMailBoxAllEmailInfoResponse& reply) {
    if (!std::exchange(listAwaited_, false)) {
        return;
    }
    // The reply is checked before box_ is tested, so it is processed even when a box is already
    // open; a second box is not made.
    if (lobby_.requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep) && !box_) {
        showGameEmailBoxLayer(reply.mails);
    }
}

void MailDesk::showGameEmailBoxLayer(ArrayList<ServerSingleEmailSummaryInfo> summaries) {
    box_ = GameEmailBoxLayer::create(
        std::move(summaries),
        NodeCallback{
            this, &MailDesk::onResponseGameEmailBoxReadSpecifiedNoticeInfoEmailBtnClickedEndEvent},
        NodeCallback{
            this, &MailDesk::onResponseGameEmailBoxReadSpecifiedRewardInfoEmailBtnClickedEndEvent});
    box_->registerGameEmailBoxLayerCloseBtnClickedEndEventDelegate(
        [this](Node*) { onResponseGameEmailBoxLayerCloseBtnClickedEndEvent(); });
    box_->setOnGone({&lobby_, &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    lobby_.getCommonUILayer()->dropIn(box_, kMailDropIn);
    lobby_.setCurrentDisplayerLayerEnum(Screen::Mail);
}

// Also the answer to a touch outside an open mail, so it drops both dialogs. The references are
// cleared while the box may still be animating; a reply arriving then finds no box. taking_ stays,
// so attachments already asked for can still reach the profile.
void MailDesk::onResponseGameEmailBoxLayerCloseBtnClickedEndEvent() {
    if (box_) {
        box_->playAnimiateWhenCloseCurrentLayer();
    }
    box_ = nullptr;
    detail_ = nullptr;
    lobby_.setCurrentDisplayerLayerEnum(Screen::Lobby);
}

// One mail

void MailDesk::onResponseGameEmailBoxReadSpecifiedNoticeInfoEmailBtnClickedEndEvent(Node* row) {
    // The cast relies on this callback being given mail rows, which are TouchSprites. Where the
    // touch began counts, both limits included: 105 and 581 open the notice, 104 and 582 do not.
    const float y = static_cast<TouchSprite*>(row)->getStartPoint().y;
    if (y >= kLowestRowTouch && y <= kHighestNoticeTouch) {
        playSound(sounds::kButton);
        mailBeingRead_ = static_cast<std::uint32_t>(row->getTag());
        onSendClientGotCurrentMailBoxAllSpecifiedEmailInfoRequestEvent(mailBeingRead_);
    }
}

void MailDesk::onResponseGameEmailBoxReadSpecifiedRewardInfoEmailBtnClickedEndEvent(Node* row) {
    if (static_cast<TouchSprite*>(row)->getStartPoint().y >= kLowestRowTouch) {
        playSound(sounds::kButton);
        onSendClientGotCurrentMailBoxAllSpecifiedEmailInfoRequestEvent(
            static_cast<std::uint32_t>(row->getTag()));
    }
}

void MailDesk::onSendClientGotCurrentMailBoxAllSpecifiedEmailInfoRequestEvent(
    std::uint32_t mailID) {
    if (lobby_.requests().send(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(mailID))) {
        mailBeingRead_ = mailID;
        mailAwaited_ = true;
    }
}

// Order matters in the test: the awaited mark is cleared whatever follows, and the reply is
// checked even if the box has closed meanwhile. A mail that is already open keeps a second one
// from appearing above it.
void MailDesk::onResponseClientGotCurrentMailBoxAllSpecifiedEmailInfoEvent(
    const ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse& reply) {
    if (!std::exchange(mailAwaited_, false) ||
        !lobby_.requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep) || !box_ ||
        detail_) {
        return;
    }
    showGameEmailBoxSpecifiedEmailDetailInfo(reply.mail);
    box_->setSpecifiedEmailAlreadyViewed(mailBeingRead_);
    box_->updateCurrentAllGameEmailBoxSingleEmailSpritePosition();
    // A notice is finished by being read, so its row changes now; a row of another kind changes
    // once its attachments are taken.
    if (GameEmailBoxSingleEmailSprite* row = box_->getRow(mailBeingRead_);
        row != nullptr && row->getServerSingleEmailSummaryInfo().emailKind == kNoticeEmailKind) {
        row->updateReadRewardInfoBtnSprite();
    }
    // Counted after this mail was marked read. If it was the last unread one, the count is 0 and
    // the flag goes false.
    gameData().setMarkCurrentWhetherExistNewEmailFlag(box_->getClientNotReadEmailCountNumber() !=
                                                      0);
    refreshMailBadge();
}

// Needs an open box, which the caller has tested. The list stays hidden until the mail is closed.
// Of the three callbacks, the last closes the whole box and not just the mail.
void MailDesk::showGameEmailBoxSpecifiedEmailDetailInfo(const ServerSingleEmailDetailInfo& detail) {
    box_->setScrollViewLayerHideOrShow(false);
    detail_ = GameSpecifiedEmailDetailInfoLayer::create(detail);
    secondaryLayerAppearAnimation(detail_);
    box_->addChild(detail_, kDetailZ);
    detail_->registerGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEventDelegate(
        [this](Node*) { onResponseGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEvent(); },
        [this](Node*) { onResponseGameEmailBoxReceiveRewardBtnClickedEndEvent(); },
        [this](Node*) { onResponseGameEmailBoxLayerCloseBtnClickedEndEvent(); });
    if (GameEmailBoxSingleEmailSprite* row = box_->getRow(mailBeingRead_)) {
        row->removeNewReceiveEmailMarkSprite();
    }
}

void MailDesk::onResponseGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEvent() {
    if (detail_) {
        detail_->playAnimiateWhenCloseCurrentLayer();
    }
    // Cleared at once, since a set detail_ makes the reply handler refuse the next mail.
    detail_ = nullptr;
    if (box_) {
        box_->setScrollViewLayerHideOrShow(true);
    }
}

// Taking the attachments

void MailDesk::onResponseGameEmailBoxReceiveRewardBtnClickedEndEvent() {
    // taking_ doubles as the mark for a request under way, so a second press before the reply
    // sends nothing.
    if (!detail_ || taking_) {
        return;
    }
    if (lobby_.requests().send(
            ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(mailBeingRead_))) {
        // A copy, because the window may be closed before the reply comes and the attachments are
        // applied all the same.
        taking_ = detail_->getServerSingleEmailDetailInfo();
    }
}

void MailDesk::onResponseClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoEvent(
    const ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse& reply) {
    if (!taking_) {
        return;
    }
    // Emptied before the check, so that a refused reply does not block another attempt.
    const ServerSingleEmailDetailInfo taken = *std::exchange(taking_, std::nullopt);
    if (!lobby_.requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    applyMailAttachments(playerInfo(), gameData().medals(), taken);
    showBoostsOnThePortraitBlock(taken);
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (box_) {
        // The summary says so too, so that the row sorts with the finished mail from now on.
        box_->setSpecifiedEmailAttachmentsTaken(mailBeingRead_);
    }
    if (detail_) {
        lobby_.getCommonUILayer()->addChild(
            GameRewardAnimationLayer::create(detail_->getCurrentGameRewardSpriteInfoArray()),
            kRewardZ);
        // The grey look is applied by the scheduler and not inside this handler. Either window may
        // have closed by then, so the scheduled method tests both again.
        lobby_.scheduleOnce(
            "mail taken",
            {this, &MailDesk::deleteGameSpecifiedEmailDetailInfoLayerSubCommitRewardBtnSprite}, 0);
    }
}

// applyMailAttachments passes boosts over, so they are handed to the portrait block here. Amounts
// are capped to fit 16 bits: 70000 becomes 65535 instead of wrapping round to 4464.
void MailDesk::showBoostsOnThePortraitBlock(const ServerSingleEmailDetailInfo& taken) {
    CommonUILayer* topBar = lobby_.getCommonUILayer();
    PlayerPortraitShowLayer* block = topBar != nullptr ? topBar->getPlayerPortraitLayer() : nullptr;
    if (block == nullptr) {
        return;
    }
    for (const SingleEmailRewardInfo& attachment : taken.emailRewardList) {
        if (const auto kind = boostOfMailAttachment(attachment.kind)) {
            block
                ->updateMainMenuLayerGameBufferSpriteWhenReceiveGotServerPVP1V1RankModeCurrentAllRewardInfo(
                    *kind,
                    static_cast<std::uint16_t>(std::min<std::uint32_t>(attachment.amount, 0xFFFF)));
        }
    }
}

void MailDesk::deleteGameSpecifiedEmailDetailInfoLayerSubCommitRewardBtnSprite() {
    if (detail_) {
        detail_->deleteCurrentLayerSubCommitRewardBtnSprite();
    }
    if (box_) {
        if (GameEmailBoxSingleEmailSprite* row = box_->getRow(mailBeingRead_)) {
            row->updateReadRewardInfoBtnSprite();
        }
    }
}

void MailDesk::refreshMailBadge() {
    if (CommonUILayer* topBar = lobby_.getCommonUILayer()) {
        topBar->setMainMenuLayerGameBtnBandageVisible();
    }
}

} // namespace grumbleton
