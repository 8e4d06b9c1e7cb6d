/*
 * Builds the practice set-up dialog: a role picker with a reward preview, a special-card panel and
 * a start panel with an energy gauge. A click on a role changes `role_` and redraws the preview,
 * while card counts are read from shared data at each redraw. Energy is the dialog's own copy,
 * replaced through the setter and counted up locally in between. The start click sends no request
 * here but calls back to whoever opened the dialog.
 */
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/DojoTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "modes/dojo/PracticeSettlement.h"
#include "modes/dojo/RoleMedallion.h"
#include "modes/results/RewardPreview.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -1;
constexpr int kSpecialCardButtonZ = 15;

// Entries of the dojo's texts.
constexpr int kRewardHeaderText = 0;
constexpr int kTitleText = 2;

// Entries of the main menu's labels.
constexpr int kCardsLeftText = 50;
constexpr int kUsesText = 51;
constexpr int kNoteText = 54;

// The index is used as it is, here and in `menuText`, so it has to be one of the constants above
// and to match the order of the language list.
const std::string& dojoText(int index) {
    return languageText().getPVCPracticeDojoModeSelectlayerRewardText()[index];
}

const std::string& menuText(int index) {
    return languageText().getMainMenuLayerLabelInfo()[index];
}

} // namespace

PVCPracticeDojoModeSelectlayer::PVCPracticeDojoModeSelectlayer(GameRoomMode mode, GameRole role,
                                                               PlayerEnergyInfo energy)
    : DialogLayer(kPriority), mode_(mode), role_(role), energy_(energy) {}

void PVCPracticeDojoModeSelectlayer::registerCurrentLayerClickedResponseDelegate(
    NodeCallback close, NodeCallback start) {
    // Both have to be registered before the dialog can be clicked, as the start handler calls
    // `start_` without testing it.
    close_ = std::move(close);
    start_ = std::move(start);
}

GameSpecifiedCardBtnInfoLayer*
PVCPracticeDojoModeSelectlayer::getCurrentGameSpecifiedCardBtnInfoLayer() const {
    return specialCardButton_;
}

bool PVCPracticeDojoModeSelectlayer::onTouchBegan(const Touch& touch) {
    if (!DialogLayer::onTouchBegan(touch)) {
        return false;
    }
    // Touches are measured against the paper alone. The result is true even when the touch closes
    // the dialog.
    if (takeOutsideTouch(touch, paper_->getBoundingBox())) {
        onResponseCloseCurrentLayerFromParent();
    }
    return true;
}

// The layout

bool PVCPracticeDojoModeSelectlayer::onInitDialog() {
    // Made first, because the heading, the reward area and the role buttons are all its children.
    paper_ = addSprite(this, "ui_bg_rpgai_paper.png", winCenter());
    const Point centre = paper_->getContentCenter();
    addHeading();
    addSprite(paper_, "ui_bg_pvc5p_award.png", centre - Point{0, 58});
    addLabel(paper_, dojoText(kRewardHeaderText), centre - Point{0, 19},
             {.font = kFontBody, .scale = 0.9285714F, .color = {68, 58, 21}, .fitWidth = 560});
    addRoleButtons();
    addSpecialCardPanel();
    addStartPanel();
    // Must come last: it writes to the card and energy labels, which the panels above create
    // empty.
    updateCurrentPVCPracticeDojoModeSelectlayer();
    return true;
}

// Redraws from the stored role and energy, so a refreshed account changes the figures but not the
// player's selection.
void PVCPracticeDojoModeSelectlayer::updateCurrentPVCPracticeDojoModeSelectlayer() {
    showCurrentPlayerSpecifiedRoleRewardInfoSprite();
    updateSpecifiedCardAvailableNumberLabel();
    updatePVEGameEnergyTimesLabel();
}

void PVCPracticeDojoModeSelectlayer::addHeading() {
    const Size paper = paper_->getContentSize();
    Sprite* bar = addSprite(paper_, "ui_label_manual_heronamebg.png", {});
    bar->setPosition({paper.width / 2, paper.height - bar->getHeight() / 4 + 10});
    addLabel(bar, formatText(dojoText(kTitleText), practiceSeatCount(mode_)),
             bar->getContentCenter() + Point{0, 6}, {.scale = 1.9F, .fitWidth = 290});

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              getButtonPriority(), true);
    close->setScaleFactor(1);
    close->registSubButtonClickDelegate(
        {this, &PVCPracticeDojoModeSelectlayer::onResponseCloseCurrentLayerFromParent});
    paper_->addChildAt(close, {paper.width - close->getWidth() * 0.9F + 28,
                               paper.height - close->getHeight() * 1.5F + 65});
}

void PVCPracticeDojoModeSelectlayer::addRoleButtons() {
    // Looks up `selectionMark_` at the press, not now: the mark is made after the buttons because
    // it is placed on one of them.
    const auto mark = [this](Node* button) { selectionMark_->setPosition(button->getPosition()); };
    // The four roles and the random one.
    for (int role = 0; role <= GameRoleNone; ++role) {
        auto* button = createRoleMedallion(static_cast<GameRole>(role), getButtonPriority());
        // Role 2 sits in the centre. With a spacing of 130 the five buttons stand at -260, -130,
        // 0, 130 and 260 from it. Each button's tag is its role, which the click handler and the
        // mark's placement rely on.
        const float spacing = 60 + button->getWidth() * kRoleMedallionScale / 2;
        addNode(paper_, button,
                paper_->getContentCenter() +
                    Point{spacing * static_cast<float>(role - 2), button->getHeight()},
                {.scale = kRoleMedallionScale, .z = 1, .tag = role});
        // The mark follows the finger at once, so the role must follow wherever that is lifted.
        button->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        button->setOnBegan({this, mark});
        button->registSubButtonClickDelegate(
            {this,
             &PVCPracticeDojoModeSelectlayer::onResponseCurrentTaskDifferentPlayerRoleClickedEnd});
    }
    // `role_` has to be one of the tags given above, as the mark takes its place from that button.
    selectionMark_ =
        addParticles(paper_, "Selected05.plist", paper_->getChildByTag(role_)->getPosition());
}

void PVCPracticeDojoModeSelectlayer::addSpecialCardPanel() {
    Sprite* panel = addSprite(this, "ui_bg_rpgai_paper4.png", {winCenter().x - 132, 188});
    const LabelOptions counter{.scale = 1.5F, .anchor = {0, 0}, .fitWidth = 245};
    ExLabelBMFont* cardsLeft = addLabel(panel, "", {180, 75}, counter);
    // Short of cards, the count blinks in red: its letters fade into their dark outline.
    cardsLeft->setSteadyOutline(true);
    cardsLeftLabel_ = cardsLeft;
    usesLabel_ = addLabel(panel, "", {180, 32}, counter);
    specialCardButton_ = addChild(
        GameSpecifiedCardBtnInfoLayer::create(Point{winCenter().x - 297, 198}, getButtonPriority(),
                                              GameSpecifiedCardBtnInfoLayer::kPicture, 1.0F),
        kSpecialCardButtonZ);
    // The labels show the counts as of the last redraw, so closing the card screen has to bring
    // about another.
    specialCardButton_->setOnScreenClosed(
        {this, &PVCPracticeDojoModeSelectlayer::updateSpecifiedCardAvailableNumberLabel});
}

void PVCPracticeDojoModeSelectlayer::addStartPanel() {
    const Point place{winCenter().x + 228, 195};
    Sprite* panel = addSprite(this, "ui_bg_rpg_startgame.png", place);
    const ClickableButtonLabelStyle caption{.text = languageText().getRPGGameStartText(),
                                            .scale = 2};
    auto* start = ClickableButtonSprite::create("ui_button_rpg_startgame.png", caption, "",
                                                getButtonPriority(), true, true);
    panel->addChildAt(start, panel->getContentCenter());
    start->setLabelPosition(start->getWidth() / 2, start->getHeight() / 2 - 5);
    start->setOnClick({this, &PVCPracticeDojoModeSelectlayer::
                                 onResposeGamePVCPVCPracticeDojoModeStartGameBtnSpriteClickedEnd});

    // Hangs 66 below the start panel's centre, at height 129, and belongs to the layer, not to the
    // panel.
    Sprite* gauge = addSprite(this, "ui_bg_pvc5p_energy.png", place - Point{0, 66});
    addSprite(gauge, "ui_vigor_cost_pveai.png", {16, gauge->getHeight() / 2});
    energyLabel_ = addLabel(gauge, "", gauge->getContentCenter() + Point{14, 0},
                            {.font = kFontAmount, .scale = 0.9F});
}

// The role and its rewards

void PVCPracticeDojoModeSelectlayer::onResponseCurrentTaskDifferentPlayerRoleClickedEnd(
    Node* button) {
    playSound(sounds::kButton);
    // The tag holds the role. The mark has already moved on the press, and neither cards nor
    // energy depend on the role, so only the rewards are redrawn.
    role_ = static_cast<GameRole>(button->getTag());
    showCurrentPlayerSpecifiedRoleRewardInfoSprite();
}

BattleReward PVCPracticeDojoModeSelectlayer::getReward() const {
    // Looked up by `practicePlayerNumber`, the number that the game scene also reports, not by the
    // seat count in the title.
    return gameData().dojo().reward(practicePlayerNumber(mode_), role_);
}

void PVCPracticeDojoModeSelectlayer::showCurrentPlayerSpecifiedRoleRewardInfoSprite() {
    const auto entries = rewardPreviewEntries(getReward());
    restartRewardPreview(preview_, *paper_);
    // The records belong to the role shown before; if they stayed, the reward animation would be
    // handed both sets.
    rewards_.clear();
    const Size paper = paper_->getContentSize();
    const auto count = static_cast<int>(entries.size());
    for (int index = 0; index < count; ++index) {
        const RewardPreviewEntry& entry = entries[index];
        const bool isThird = index == 2;
        Sprite* icon = addSprite(preview_, entry.picture, {}, {.scale = 1.3F, .z = 1});
        const float spacing = 40 + icon->getWidth() * 1.5F / 2;
        // Centres the row and sets the third entry apart. For icons 80 wide the spacing is 40 + 60
        // = 100: one icon stands at 0, two at -50 and 50, three at -120, -20 and 120 from the
        // middle.
        const float shift = count < 3 ? 0.0F : (isThird ? 20.0F : -20.0F);
        const Point place{
            paper.width / 2 + spacing * static_cast<float>(2 * index - (count - 1)) / 2 + shift,
            paper.height / 4 + icon->getHeight() + 25};
        icon->setPosition(place);
        addLabel(icon, std::to_string(entry.amount), icon->getContentCenter() - Point{0, 20},
                 {.font = kFontAmount, .scale = 0.65F})
            ->allowLayout(engine::LayoutLicence::RunOut,
                          "the amount is a badge over the icon's lower rim");
        // Added after the icon, whose z of 1 keeps it in front of this plate.
        addSprite(preview_, isThird ? "ui_mail_iconbg2.png" : "ui_mail_iconbg.png",
                  place - Point{0, 5}, {.scale = 0.85F});
        // `place` is relative to the paper, while the animation is not its child, so the paper's
        // origin is added: origin (100, 50) and place (300, 200) give (400, 250).
        rewards_.add({entry.kind, static_cast<std::int32_t>(entry.amount),
                      paper_->getBoundingBox().origin + place});
    }
}

// The special cards

void PVCPracticeDojoModeSelectlayer::updateSpecifiedCardAvailableNumberLabel() {
    const int cardsLeft = gameData().cards().getCurrentSpecifiedCardSurplusNumber();
    const int uses = playerInfo().getPlayerSpecifiedCardCanUseTimes();
    cardsLeftLabel_->setString(formatText(menuText(kCardsLeftText), cardsLeft));
    usesLabel_->setString(formatText(menuText(kUsesText), uses));

    // This runs again at every redraw. An earlier blink has to be stopped, or several would run at
    // once, and the opacity reset, as the blink may have stopped half faded.
    cardsLeftLabel_->stopAllActions();
    cardsLeftLabel_->setOpacity(255);
    // With 2 cards left and 3 uses the count turns red and blinks; with 3 and 3 it is white and
    // steady.
    cardsLeftLabel_->setColor(cardsLeft < uses ? Color{255, 0, 0} : kWhite);
    if (cardsLeft < uses) {
        cardsLeftLabel_->runAction(repeatForever(sequence(fadeTo(0.8F, 80), fadeTo(0.8F, 255))));
    }

    // The note contains the count, so it is built afresh each time; the old one has to go first or
    // the two would overlap.
    removeAndForget(note_);
    note_ = addColorLabel(paper_, formatText(menuText(kNoteText), cardsLeft),
                          {paper_->getWidth() / 2, paper_->getHeight() - 81},
                          {.font = kFontBody,
                           .scale = 1.0714285F,
                           .color = {131, 1, 1},
                           .anchor = {0.5F, 1},
                           .alignment = TextAlignment::Center,
                           .fitWidth = 660});
}

// The energy

void PVCPracticeDojoModeSelectlayer::setPlayerPVEModeEnergyInfo(const PlayerEnergyInfo& energy) {
    // Replaces the whole record, including the seconds to the next point, so the passed figures
    // override whatever was counted locally.
    energy_ = energy;
    updatePVEGameEnergyTimesLabel();
}

void PVCPracticeDojoModeSelectlayer::updatePVEGameEnergyTimesLabel() {
    energyLabel_->setString(formatText("%u/%u", energy_.remainingEnergy, energy_.maxEnergy));
}

void PVCPracticeDojoModeSelectlayer::handlePVEGameRegularlyRefreshCurrentEnergy(
    std::int64_t elapsedSeconds) {
    const int secondsPerPoint =
        gameData().modes().getLevelClockInfo()->getPlayerPVEModeEnergyBuyInfo().recoveryTime;
    // Signed and 64 bits wide, so it can fall below zero after a long absence. A negative elapsed
    // time counts as none.
    std::int64_t wait = energy_.secondsToNextPoint - std::max<std::int64_t>(elapsedSeconds, 0);
    // Say 3 of 5 points, 100 seconds to the next, 300 per point. After 250 seconds the wait is
    // -150, so one point is added and 150 remain. After 450 it is -350, two points fill the gauge
    // and the leftover 250 is dropped.
    while (wait <= 0 && energy_.remainingEnergy < energy_.maxEnergy) {
        ++energy_.remainingEnergy;
        wait += secondsPerPoint;
    }
    const bool isFull = energy_.remainingEnergy >= energy_.maxEnergy;
    // Below the maximum the loop ends only with a positive wait, so the cast does not meet a
    // negative number.
    energy_.secondsToNextPoint = isFull ? 0 : static_cast<std::uint32_t>(wait);
    updatePVEGameEnergyTimesLabel();
}

void PVCPracticeDojoModeSelectlayer::
    onResposeGamePVCPVCPracticeDojoModeStartGameBtnSpriteClickedEnd() {
    playSound(sounds::kButton);
    // The energy is not checked here; even at zero the request goes out, and the server's reply
    // decides.
    start_(this);
}

} // namespace grumbleton
