/*
 * Builds the window of one opened mail and turns its attachment records into icons, labels and a
 * list of rewards for the celebration that follows. The frame is laid down first because the take
 * button is placed relative to it; the slots with their attachments come next, then the text. One
 * table decides how an attachment is drawn and which tip a touch on it shows, and the icon's z
 * order links the two. The buttons only report to the owner, which answers by starting the closing
 * animation or by switching the window to its taken look.
 */
#include "meta/mail/GameSpecifiedEmailDetailInfoLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameTables.h"
#include "data/MailBody.h"
#include "data/MedalTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "meta/mail/MailRules.h"
#include "model/Currency.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// One below the dialog's own priority of -12, which in turn is below the mail box's -10. Keep that
// order when any of the three changes.
constexpr int kButtonPriority = -13;
constexpr float kIconScale = 1.6F;
constexpr float kIconRoom = 0.9F; ///< Of a slot's width, at most, for an icon.
constexpr Color kBodyInk{121, 23, 23};
constexpr Color kGreyDuration{189, 189, 189};
constexpr Color kBrightDuration{255, 247, 90};
// Icons use their kind number as z order, so this has to stay above every kind in kLooks for the
// labels to remain in front.
constexpr int kAmountZ = 20;
// Laid out for this frame, which is lower than the mail box: the take button rests on its lower
// edge and the slots stand above it.
constexpr float kTakeButtonLift = 14;
constexpr float kSlotRowY = 250;

/// How one kind of attachment is drawn, and what its tip says.
struct AttachmentLook {
    // Also becomes the icon's z order, from which onTipBegan gets the kind back.
    GameRewardType kind;
    const char* icon; ///< Empty for a picture of the medal or the item.
    float drop;       ///< How far below the slot's middle the icon sits.
    const char* amountFormat;
    int tipRow;
};

constexpr AttachmentLook kLooks[] = {
    {GameRewardType::Diamonds, "ui_icon_hardcurrencybig.png", 0, "+{}", 24},
    {GameRewardType::Gold, "ui_icon_softcurrencybig.png", 0, "+{}", 16},
    {GameRewardType::Experience, "ui_icon_experience.png", 0, "+{}", 17},
    {GameRewardType::Medal, "", 15, "", 25},
    {GameRewardType::ExperienceBoostGames, "ui_icon_goods027.png", 0, "x{}", 18},
    {GameRewardType::ExperienceBoostDays, "ui_icon_goods028.png", 10, "x{}", 18},
    {GameRewardType::GoldBoostGames, "ui_icon_goods025.png", 0, "x{}", 21},
    {GameRewardType::GoldBoostDays, "ui_icon_goods026.png", 10, "x{}", 22},
    {GameRewardType::SpeedUpItem, "", 0, "+{}", 26},
};

// Compares raw bytes, since the kind comes from the mail record and may match no row; callers must
// handle null. The pointer goes into the static table and stays valid.
const AttachmentLook* lookOf(std::uint8_t kind) {
    for (const AttachmentLook& look : kLooks) {
        if (static_cast<std::uint8_t>(look.kind) == kind) {
            return &look;
        }
    }
    return nullptr;
}

// The default branch serves the two gold boosts: the other kinds of kLooks have their own case,
// and onTipBegan turns away kinds outside the table.
std::string tipTitleOf(GameRewardType kind) {
    const GameManualLanguageTextInfo& texts = languageText();
    switch (kind) {
    case GameRewardType::Diamonds:
        return texts.getShopMainLayerTextContentInfo()[44];
    case GameRewardType::Gold:
        return texts.getShopMainLayerTextContentInfo()[43];
    case GameRewardType::Experience:
        return texts.getDoubleExpRewardExperienceNumberInfo();
    case GameRewardType::Medal:
        return texts.getUIStringPrifileMedal();
    case GameRewardType::ExperienceBoostGames:
    case GameRewardType::ExperienceBoostDays:
        return texts.getGamePVPModeSettlementLayerProgressBarTipInfo()[4];
    case GameRewardType::SpeedUpItem:
        return texts.getGameAcademyHeroPracticeLayerTextInfo()[44];
    default:
        return texts.getGamePVPModeSettlementLayerProgressBarTipInfo()[2];
    }
}

} // namespace

GameSpecifiedEmailDetailInfoLayer::GameSpecifiedEmailDetailInfoLayer(
    ServerSingleEmailDetailInfo detail)
    : DialogLayer(kTouchPriority), detail_(std::move(detail)) {}

void GameSpecifiedEmailDetailInfoLayer::
    registerGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEventDelegate(NodeCallback close,
                                                                             NodeCallback take,
                                                                             NodeCallback outside) {
    onClose_ = std::move(close);
    onTake_ = std::move(take);
    onOutside_ = std::move(outside);
}

bool GameSpecifiedEmailDetailInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const Size window = winSize();
    frame_ = addSprite(this, "ui_frame_style_01b.png", {window.width / 2, 352}, {.tag = kFrameTag});
    // Flag 0 gives bright slots and the button, 1 gives grey slots without it, and any other value
    // draws no slots. A mail without attachments skips the whole block.
    if (!detail_.emailRewardList.empty()) {
        if (detail_.emailRewardTakenFlag == 0) {
            addTakeButton();
            showCurrentEmailAllRewardSprite(false);
        } else if (detail_.emailRewardTakenFlag == 1) {
            showCurrentEmailAllRewardSprite(true);
        }
    }
    addBody();
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate(
        {this, &GameSpecifiedEmailDetailInfoLayer::onCloseCurrentLayerFromParent});
    addNode(this, back, {window.width / 2 + 294, 96});
    return true;
}

// Stacks the paragraphs downwards. y is the distance from 554 to the next label's top edge, while
// the label is placed by its centre, hence the half height. With y at 50 and a label 60 high, the
// centre lands at 554 - 30 - 50 = 474, and y grows to 120 for the next one.
void GameSpecifiedEmailDetailInfoLayer::addBody() {
    float y = 50;
    for (const std::string& paragraph : readMailParagraphs(detail_.emailBody)) {
        auto* label = LabelTTF::create("    " + paragraph, "Arial", 24, Size{540, 0},
                                       TextAlignment::Left, VerticalAlignment::Center);
        label->setColor(kBodyInk);
        addNode(this, label, {getWidth() * 0.5F, 554 - label->getHeight() / 2 - y},
                {.anchor = kAnchorCenter});
        y += label->getHeight() + 10;
    }
}

// Needs frame_ in place: both positions are given in the frame's space, then taken through world
// space into this dialog's, as the sprites are children of the dialog and not of the frame.
void GameSpecifiedEmailDetailInfoLayer::addTakeButton() {
    Sprite* background = Sprite::create("ui_button_shop_bg01.png");
    takeBackground_ =
        addNode(this, background,
                convertToNodeSpace(frame_->convertToWorldSpace(
                    {frame_->getWidth() / 2, kTakeButtonLift + background->getHeight() / 2})));
    auto* button = ClickableButtonSprite::create(
        "ui_button_shop_PopUpBox_buy_gold.png",
        ClickableButtonLabelStyle{.text = languageText().getSubmit(), .scale = 1.5F}, "",
        kButtonPriority, true, true);
    button->setOnClick([this](Node*) { onResponseReceiveRewardeBtnClickedEndCallBack(); });
    takeButton_ =
        addNode(this, button,
                convertToNodeSpace(frame_->convertToWorldSpace(
                    {frame_->getWidth() / 2 - 1, kTakeButtonLift + 6 + button->getHeight() / 2})));
}

// Draws kShownAttachments slot backgrounds whatever the number of attachments, so a mail with two
// leaves the others empty. Attachments beyond that count get neither an icon nor an entry in
// rewards_. The backgrounds come first, because addAttachment looks its slot up in slots_.
void GameSpecifiedEmailDetailInfoLayer::showCurrentEmailAllRewardSprite(bool grey) {
    rewards_.clear();
    const float width = winSize().width;
    for (std::size_t slot = 0; slot < kShownAttachments; ++slot) {
        auto* background = GraySprite::create("ui_mail_iconbg.png", 0, false);
        background->setIsShowGray(grey);
        addNode(this, background,
                {width / 2 - 230 + static_cast<float>(slot) * 1.1F * background->getWidth(),
                 kSlotRowY});
        slots_.emplace_back(background);
    }
    const std::size_t shown = std::min(detail_.emailRewardList.size(), kShownAttachments);
    for (std::size_t slot = 0; slot < shown; ++slot) {
        addAttachment(slot, detail_.emailRewardList[slot], grey);
    }
}

// Puts one icon on the slot and records the same attachment in rewards_. An unknown kind or a
// missing picture returns before both, so rewards_ can be shorter than the list of attachments and
// its indices need not match the slots.
void GameSpecifiedEmailDetailInfoLayer::addAttachment(std::size_t slot,
                                                      const SingleEmailRewardInfo& attachment,
                                                      bool grey) {
    const AttachmentLook* look = lookOf(attachment.kind);
    if (look == nullptr) {
        return; // Neither shown nor applied.
    }
    std::string picture = look->icon;
    std::uint32_t value = attachment.amount;
    // For a medal the amount field holds the medal's id in its low byte, so 258 would look up
    // medal 2.
    if (look->kind == GameRewardType::Medal) {
        const GameMedalInfo* medal = gameData().medals().getSingleGameMedalInfo(
            static_cast<std::uint8_t>(attachment.amount & 0xff));
        picture = medal != nullptr ? medal->getMedalImageName() : "";
    } else if (look->kind == GameRewardType::SpeedUpItem) {
        picture = gameData()
                      .academy()
                      .getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
                          attachment.extraValue)
                      .AccelerationPropsRewardImageInfo;
        // The reward entry carries the extra value, which also picks the picture and the duration
        // text, while the amount label below still shows the amount field.
        value = attachment.extraValue;
    }
    if (picture.empty()) {
        return;
    }
    Node* background = slots_.at(slot);
    const Point middle{background->getWidth() / 2, 8 + background->getHeight() / 2 - look->drop};
    auto* icon = ZoomInOutButtonSprite::create(picture, kButtonPriority, false, false);
    icon->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    icon->setIsShowGray(grey);
    icon->registTouchEventListener({this, &GameSpecifiedEmailDetailInfoLayer::onTipBegan}, {},
                                   {this, &GameSpecifiedEmailDetailInfoLayer::onTipEnded}, {});
    // A larger picture, such as a speed-up item's, is drawn no wider than its slot.
    const float scale =
        look->kind == GameRewardType::Medal
            ? 1
            : std::min(kIconScale, kIconRoom * background->getWidth() / icon->getWidth());
    const Point position = convertToNodeSpace(background->convertToWorldSpace(middle));
    addNode(this, icon, position, {.scale = scale, .z = static_cast<int>(look->kind)});
    icons_.emplace_back(icon);
    // The world position is read after addNode, once the icon has its parent and place.
    rewards_.add({look->kind, static_cast<std::int32_t>(value), icon->getWorldPosition()});

    if (*look->amountFormat != '\0') {
        // On the dialog, where the icon is, so that the icon cannot hide it.
        ExLabelBMFont* amount =
            addLabel(this, fmt::format(fmt::runtime(look->amountFormat), attachment.amount), {},
                     {.font = kFontAmount, .scale = 0.9F, .z = kAmountZ});
        amount->setPosition(convertToNodeSpace(background->convertToWorldSpace(
            {background->getWidth() / 2, 2 + amount->getHeight() * 0.9F / 2})));
    }
    if (look->kind == GameRewardType::SpeedUpItem) {
        ExLabelBMFont* duration = addLabel(this, speedUpText(attachment.extraValue), {},
                                           {.font = kFontAmount,
                                            .color = grey ? kGreyDuration : kBrightDuration,
                                            .z = kAmountZ,
                                            .tag = kDurationTag + static_cast<int>(slot)});
        duration->setPosition(convertToNodeSpace(background->convertToWorldSpace(
            {background->getWidth() - duration->getWidth() / 2,
             background->getHeight() - duration->getHeight() / 2})));
        durations_.emplace_back(duration);
    }
}

// The owner calls this once the reply to the take request has been accepted. The sprites are held
// weakly, so the loops test each one before use. Setting the flag at the end keeps the stored mail
// in line with what the window shows.
void GameSpecifiedEmailDetailInfoLayer::deleteCurrentLayerSubCommitRewardBtnSprite() {
    removeAndForget(takeButton_);
    removeAndForget(takeBackground_);
    for (const auto& sprites : {&slots_, &icons_}) {
        for (const WeakRef<GraySprite>& sprite : *sprites) {
            if (sprite) {
                sprite->setIsShowGray(true);
            }
        }
    }
    for (const WeakRef<Node>& duration : durations_) {
        if (duration) {
            duration->setColor(kGreyDuration);
        }
    }
    detail_.emailRewardTakenFlag = 1;
}

// Recovers the kind from the icon's z order, set in addAttachment; changing that order elsewhere
// would show the wrong tip or none. An earlier tip goes first, so that no more than one is up.
void GameSpecifiedEmailDetailInfoLayer::onTipBegan(Node* icon) {
    const auto kind = static_cast<GameRewardType>(icon->getZOrder());
    const AttachmentLook* look = lookOf(static_cast<std::uint8_t>(kind));
    if (look == nullptr) {
        return;
    }
    if (tip_) {
        tip_->removeFromParent();
    }
    tip_ = GameUiTip::createCustomizeTip(
        tipTitleOf(kind), "",
        {ShowTipInfo("",
                     languageText()
                         .getGamePVP1V1RankModeLatestInfoDisplayLayerContentInfo()[look->tipRow])});
    addChild(tip_, kPopupZ);
}

void GameSpecifiedEmailDetailInfoLayer::onTipEnded(Node* /*icon*/) {
    if (tip_) {
        tip_->removeFromParent();
    }
}

void GameSpecifiedEmailDetailInfoLayer::onCloseCurrentLayerFromParent() {
    playSound(sounds::kButton);
    if (onClose_) {
        onClose_(this);
    }
}

void GameSpecifiedEmailDetailInfoLayer::onResponseReceiveRewardeBtnClickedEndCallBack() {
    if (onTake_) {
        onTake_(this);
    }
}

// A touch beside the frame is reported before the base class sees it, and the base still runs
// afterwards on this object, so the callback must not destroy the dialog outright.
bool GameSpecifiedEmailDetailInfoLayer::onTouchBegan(const Touch& touch) {
    if (frame_ && takeOutsideTouch(touch, frame_->getWorldBoundingBox()) && onOutside_) {
        onOutside_(this);
    }
    return DialogLayer::onTouchBegan(touch);
}

void GameSpecifiedEmailDetailInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindowSmall);
}

} // namespace grumbleton
