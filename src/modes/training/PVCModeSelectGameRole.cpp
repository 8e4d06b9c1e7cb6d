#include "modes/training/PVCModeSelectGameRole.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "data/DojoTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "modes/dojo/RoleMedallion.h"
#include "modes/results/RewardPreview.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

// Entries of the main menu's labels.
constexpr int kTitleText = 41;
constexpr int kLaterTitleText = 42;
/// What the title bar's folded ends take beside the title.
constexpr float kTitleBarMargins = 24;
constexpr int kClosedText = 43;
constexpr int kRewardHeaderText = 27;
constexpr int kCardButtonText = 53;
/// The progress from which the special cards open and the start closes.
constexpr std::uint8_t kLastOpenProgress = 7;
constexpr int kScreenZ = 2;
constexpr float kClosedTextShift = 60;
constexpr float kClosedTextWidth = 300;
constexpr float kClosedTextHeight = 100;
constexpr float kCardCaptionScale = 1.3F;
constexpr float kCardCaptionDrop = -28;

const std::string& menuText(int index) {
    return languageText().getMainMenuLayerLabelInfo()[index];
}

} // namespace

PVCModeSelectGameRole::PVCModeSelectGameRole(GameRoomMode mode)
    : DialogLayer(kPriority), progress_(static_cast<std::uint8_t>(mode)) {}

bool PVCModeSelectGameRole::onTouchBegan(const Touch& touch) {
    DialogLayer::onTouchBegan(touch);
    if (paper_ && takeOutsideTouch(touch, paper_->getBoundingBox()) && callbacks_.close) {
        callbacks_.close(this);
    }
    return true;
}

bool PVCModeSelectGameRole::onInitDialog() {
    paper_ = addSprite(this, "ui_bg_rpgai_paper.png", winCenter());
    const Size paper = paper_->getContentSize();
    const bool later = progress_ > kLastOpenProgress;
    // The title's light letters stand on the title bar of the later practice dialog, not on
    // the bare paper.
    const Point titlePlace{paper.width / 2, paper.height - 70};
    Sprite* bar = addSprite(paper_, kTitleRibbon, titlePlace);
    ExLabelBMFont* title =
        addLabel(paper_, formatText(menuText(later ? kLaterTitleText : kTitleText), int{progress_}),
                 titlePlace, {.scale = 2, .fitWidth = paper.width - 200, .z = 1});
    // A long title widens the bar until its band, between the folded ends, holds the words.
    bar->setScaleX(std::max(1.0F, (title->getBoundingBox().size.width + kTitleBarMargins) /
                                      titleRibbonBand(*bar).size.width));
    addSprite(paper_, "ui_bg_pvc5p_award.png", paper_->getContentCenter() - Point{0, 58});
    addLabel(paper_, menuText(kRewardHeaderText), {60, paper.height / 2 - 19},
             {.font = kFontBody, .color = {68, 58, 21}, .anchor = Point{0, 0.5F}});
    addRoleButtons();
    addCardPanel();
    addStartPanel();
    showReward();
    return true;
}

void PVCModeSelectGameRole::addRoleButtons() {
    // The four roles, none drawn at random.
    for (int role = 0; role < GameRoleNone; ++role) {
        auto* button = createRoleMedallion(static_cast<GameRole>(role), kButtonPriority);
        const float spacing = 60 + button->getWidth() * kRoleMedallionScale / 2;
        addNode(paper_.get(), button,
                paper_->getContentCenter() +
                    Point{spacing * (static_cast<float>(role) - 1.5F), button->getHeight()},
                {.scale = kRoleMedallionScale, .z = 1, .tag = role});
        button->registSubButtonClickDelegate({this, &PVCModeSelectGameRole::onRoleChosen});
    }
    Node* first = paper_->getChildByTag(role_);
    // A glow around the picked medallion, behind it: in front it would hide the role's name.
    mark_ = addSprite(paper_.get(), "ui_button_pvc5p_role_selscted.png", first->getPosition(),
                      {.scale = first->getScale(), .z = 0});
}

void PVCModeSelectGameRole::onRoleChosen(Node* button) {
    playSound(sounds::kButton);
    role_ = static_cast<GameRole>(button->getTag());
    mark_->setPosition(button->getPosition());
    showReward();
}

void PVCModeSelectGameRole::showReward() {
    const auto entries = rewardPreviewEntries(gameData().dojo().reward(progress_, role_));
    restartRewardPreview(preview_, *paper_);
    rewards_.clear();
    const Size paper = paper_->getContentSize();
    const auto count = static_cast<float>(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const RewardPreviewEntry& entry = entries[index];
        const Point place{paper.width / 2 + 130 * (static_cast<float>(index) - (count - 1) / 2),
                          paper.height / 4 + 90};
        addSprite(preview_.get(), "ui_mail_iconbg.png", place - Point{0, 5}, {.scale = 0.85F});
        Sprite* icon = addSprite(preview_.get(), entry.picture, place, {.scale = 1.3F, .z = 1});
        addLabel(icon, std::to_string(entry.amount), icon->getContentCenter() - Point{0, 20},
                 {.font = kFontAmount, .scale = 0.65F})
            ->allowLayout(engine::LayoutLicence::RunOut,
                          "the amount is a badge over the icon's lower rim");
        rewards_.add({entry.kind, static_cast<std::int32_t>(entry.amount),
                      paper_->getBoundingBox().origin + place});
    }
}

void PVCModeSelectGameRole::addCardPanel() {
    addSprite(this, "ui_bg_rpgai_paper4.png", {winCenter().x - 132, 188});
    auto* button = ZoomInOutPlusLabelButtonSprite::create(
        "ui_button_rpg_cardall.png", menuText(kCardButtonText), true, kButtonPriority, true);
    // Its name is a caption across the medallion's lower rim, as on the other special-card
    // buttons, and no wider than the medallion.
    button->setLabelSpritePosition(kCardCaptionScale, 0, kCardCaptionDrop);
    button->getZoomInOutPlusButtonLabel()->shrinkToFit(button->getWidth() - 8);
    button->setIsCanTouch(progress_ > kLastOpenProgress);
    button->setIsShowGray(progress_ <= kLastOpenProgress);
    button->registSubButtonClickDelegate(
        {this, [this] { handleConfigurationCanIntoGameCardEvent(); }});
    cardButton_ = addNode(this, button, {winCenter().x - 297, 198}, {.z = 3});
}

void PVCModeSelectGameRole::addStartPanel() {
    const Point place{winCenter().x + 228, 195};
    Sprite* panel = addSprite(this, "ui_bg_rpg_startgame.png", place);
    auto* start = ClickableButtonSprite::create(
        "ui_button_rpg_startgame.png",
        ClickableButtonLabelStyle{.text = languageText().getRPGGameStartText(), .scale = 2}, "",
        kButtonPriority, true, true);
    // Registered for the start first and then for the reward, the release claims the reward.
    start->setOnClick(
        {this, [this] { onResposeGamePVCPVCPracticeDojoModeReceiveRewardBtnSpriteClickedEnd(); }});
    start_ = panel->addChildAt(start, panel->getContentCenter());
    if (progress_ > kLastOpenProgress) {
        start->setIsCanTouch(false);
        start->setIsShowGray(true);
        // Beside the special cards, which are now the way through, on the card panel's free
        // part: over the closed start it would cover the button and run past the paper.
        addLabel(this, menuText(kClosedText), {winCenter().x - 132 + kClosedTextShift, 188},
                 {.font = kFontCaption,
                  .scale = 2,
                  .color = kRed,
                  .alignment = TextAlignment::Center,
                  .fitWidth = kClosedTextWidth,
                  .fitHeight = kClosedTextHeight,
                  .z = 4});
    }
}

void PVCModeSelectGameRole::onResposeGamePVCPVCPracticeDojoModeReceiveRewardBtnSpriteClickedEnd() {
    playSound(sounds::kButton);
    if (callbacks_.reward) {
        callbacks_.reward(this);
    }
}

void PVCModeSelectGameRole::handleConfigurationCanIntoGameCardEvent() {
    playSound(sounds::kButton);
    if (cardScreen_) {
        return;
    }
    auto* screen = SpecialCardConfigLayer::create(callbacks_.buyCard, callbacks_.money);
    screen->setVisible(false);
    cardScreen_ = addNode(this, screen, {}, {.z = kScreenZ});
    auto* fade = DialogLayer::create(-131);
    fade->setOpacity(0);
    addChild(fade, 255, kFadeTag);
    fade->runAction(sequence(
        fadeTo(0.27F, 255), tintTo(0.3F, kBlack),
        call(this, &PVCModeSelectGameRole::animitionAfterEnterSpecialCardConfigLayerCallBack),
        fadeOut(0.27F), removeSelf()));
}

void PVCModeSelectGameRole::animitionAfterEnterSpecialCardConfigLayerCallBack() {
    if (SpecialCardConfigLayer* screen = cardScreen_.get()) {
        screen->setVisible(true);
    }
}

} // namespace grumbleton
