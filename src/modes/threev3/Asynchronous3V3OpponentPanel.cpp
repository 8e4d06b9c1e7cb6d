/*
 * Builds the plate of a found opponent with portrait, name and credit, and next to a caption the
 * reward that a win over them would bring. Showing an opponent rebuilds the panel from nothing and
 * keeps that opponent's credit, so that the reward can later be worked out again from a changed
 * own credit alone. Both paths end in showReward, which measures the caption and so needs it to
 * exist first.
 */
#include "modes/threev3/Asynchronous3V3OpponentPanel.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "foundation/touch/TouchSprite.h"
#include "modes/threev3/ThreeV3Team.h"

namespace grumbleton {
namespace {

constexpr int kWinCaption = 6; // Of the 3v3 screens' texts.
constexpr Color kWinGreen{24, 255, 78};
constexpr float kFadeSeconds = 0.85F;
constexpr float kPortraitScale = 0.35F;
constexpr float kCoinScale = 0.85F;

} // namespace

void Asynchronous3V3OpponentPanel::showCounterpartPlayerCreditAndGameRewardInfo(
    const Game3V3ModeCounterpartPlayerInfo& opponent, std::uint16_t ownCredit) {
    removeAllChildren();
    opponentCredit_ = static_cast<std::uint16_t>(opponent.statistics.currentScore);

    // The plate is drawn mirrored, and so is what it holds, which reads the right way round.
    Sprite* plate = addSprite(this, "ui_3v3_background_Information.png", {223, 500}, {.z = 1});
    plate->setScaleX(-1.5F);
    plate->setScaleY(1.5F);
    plate->setCascadeOpacityEnabled(true);
    const float w = plate->getWidth();
    const float h = plate->getHeight();

    auto* frame = TouchSprite::create("ui_mainmenu_portrait_frame.png", kPortraitPriority, true);
    frame->setScaleX(-kPortraitScale);
    frame->setScaleY(kPortraitScale);
    // The callback is looked up when the press happens, so registerPortraitTip may be called
    // before or after the plate is built, and a press without a callback does nothing.
    frame->setOnBegan([this](Node* pressed) {
        if (showTip_) {
            showTip_(pressed);
        }
    });
    frame->setOnClick([this](Node* pressed) {
        if (hideTip_) {
            hideTip_(pressed);
        }
    });
    // The negative scale turns the plate's local x around: x = w lies at the left on screen, and
    // offsets subtracted from w run rightwards there.
    addNode(plate, frame, {w - frame->getWidth() * kPortraitScale / 2, h / 2}, {.z = 1});
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(opponent.portraitID)) {
        addSprite(frame, portrait->getImagePath(), frame->getContentCenter() + Point{0, 8.1F},
                  {.scale = 0.9F});
    }

    auto* name = LabelTTF::create(getSpecifyLengthNickName(opponent.nickName, 400), "Arial", 15);
    name->setScaleX(-1);
    // Flipped about its right-hand anchor, the name fills the stretch from its position up to w -
    // 75. A name 120 wide sits at w - 195, so on screen names of any length start at the same
    // place.
    addNode(plate, name, {w - 75 - name->getWidth(), h * 0.75F}, {.anchor = Point{1, 0.5F}});

    addSprite(plate, "ui_icon_3v3_defensiverecords_score.png", {w - 85, h / 4});
    ExLabelBMFont* credit =
        addLabel(plate, formatText("%u", unsigned{opponentCredit_}), {w - 105, h / 4},
                 {.font = kFontAmount, .anchor = kAnchorLeft});
    credit->setScaleX(-0.85F);
    credit->setScaleY(0.85F);

    caption_ = addLabel(
        this, languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kWinCaption],
        {80, 460},
        {.font = kFontCaption, .scale = 1.6F, .color = kWinGreen, .anchor = {0, 1}, .z = 2});
    showReward(threev3::winReward(ownCredit, opponentCredit_));

    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(fadeIn(kFadeSeconds));
}

void Asynchronous3V3OpponentPanel::updateCurrentPlayerCreditInfoAndWinGotGoldInfo(
    std::uint16_t ownCredit) {
    // Before an opponent has been shown there is no caption to stand beside, and the call does
    // nothing.
    if (caption_.get() != nullptr) {
        showReward(threev3::winRewardAfterAttack(ownCredit, opponentCredit_));
    }
}

void Asynchronous3V3OpponentPanel::showReward(std::uint32_t reward) {
    removeAndForget(reward_);
    removeAndForget(coin_);
    const ExLabelBMFont* caption = caption_.get();
    // The reward starts 6 points past the scaled caption: at x = 80, a caption 100 wide at scale
    // 1.6 puts it at 80 + 160 + 6 = 246.
    const Point place{caption->getPositionX() + caption->getWidth() * caption->getScaleX() + 6,
                      caption->getPositionY()};
    ExLabelBMFont* label = addLabel(
        this, formatText("+%u", reward), place,
        {.font = kFontAmount, .scale = 1.1F, .color = kWinGreen, .anchor = {0, 1}, .z = 2});
    reward_ = label;
    const float scale = label->getScaleX();
    Sprite* coin = Sprite::create("ui_icon_softcurrencybig.png");
    coin_ = addNode(this, coin,
                    {place.x + label->getWidth() * scale + coin->getWidth() * scale / 2 - 6,
                     place.y - label->getHeight() * scale / 2},
                    {.scale = kCoinScale, .z = 2});
}

} // namespace grumbleton
