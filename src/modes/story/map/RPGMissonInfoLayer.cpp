/*
 * Shows the dialog of one task, where the player picks a difficulty, reads its conditions and
 * starts. Stage, task and chosen difficulty are the state that all parts read. The panel, the
 * difficulty buttons and the special card button are built once per update, while the lower part,
 * with title, conditions and start button, is replaced at each choice. A tap on a difficulty
 * stores its tag as the new level, and showChosenDifficulty brings the effects and the lower part
 * into line with it.
 */
#include "modes/story/map/RPGMissonInfoLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/RPGInitData.h"
#include "data/RPGSharedMemory.h"
#include "data/StoryRules.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/map/RPGMissionSelectSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kPanelRow = "vgpjxmfsuq";
constexpr const char* kOrnamentRow = "devfzbbvkm";
constexpr const char* kCloseButtonRow = "rjcfclzon";
constexpr int kButtonZ = 15;
constexpr float kDifficultyRowY = 240;
/// The conditions stay above the difficulty buttons.
constexpr float kConditionsBottom = 326;
constexpr Color kTitleColor{138, 32, 24};
constexpr Color kConditionColor{120, 23, 28};

/// Lines from `top` down, made smaller together where they would not fit.
void addConditions(Node* parent, const ArrayList<std::string>& texts, float top, float width) {
    // The block's origin is the top left corner of the text and the lines hang below it at
    // negative heights, so scaling the block pulls them up towards the top.
    Node* block = addNode(parent, Node::create(), {100, top});
    float height = 0;
    for (const std::string& text : texts) {
        ColorLabelBMFont* label = addColorLabel(block, text, {0, -height},
                                                {.font = kFontBody,
                                                 .scale = 19.0F / 14,
                                                 .color = kConditionColor,
                                                 .anchor = kAnchorTopLeft,
                                                 .width = width});
        label->setLineBreakWithoutSpace(true);
        label->setColor(kBlack);
        // The drawn height counts, not the unscaled one, plus a gap of 5 to the next line.
        height += label->getHeight() * label->getScale() + 5;
    }
    block->setScale(std::min(1.0F, (top - kConditionsBottom) / std::max(height, 1.0F)));
}

} // namespace

RPGMissonInfoLayer* RPGMissonInfoLayer::create(GameType gameType, int stage, int task,
                                               Callbacks callbacks, int priority,
                                               bool hidesSpecialCards) {
    return make<RPGMissonInfoLayer>(gameType, stage, task, std::move(callbacks), priority,
                                    hidesSpecialCards);
}

RPGMissonInfoLayer::RPGMissonInfoLayer(GameType gameType, int stage, int task, Callbacks callbacks,
                                       int priority, bool hidesSpecialCards)
    : DialogLayer(priority),
      gameType_(gameType),
      callbacks_(std::move(callbacks)),
      hidesSpecialCards_(hidesSpecialCards) {
    setStageID(stage);
    setTaskID(task);
}

bool RPGMissonInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // The level must be set before the build, which marks the button of that level and reads its
    // task file.
    setDifficultyLevel(startingDifficulty());
    updateCurrentRPGMissonInfoLayer();
    return true;
}

// Picks the lowest difficulty whose star is missing or whose reward has not been received. With
// star 1 held and paid and star 2 missing, that is 2. The loop leaves out the highest one, which
// is the answer when all the others are done.
int RPGMissonInfoLayer::startingDifficulty() const {
    for (int star = 1; star < RPGTaskInfo::kMaxStars; ++star) {
        // The id is the digits put side by side: stage 2, task 3, star 1 gives 231.
        const int rewardID = toInt(fmt::format("{}{}{}", getStageID(), getTaskID(), star));
        if (!holdsStar(gameType_, getStageID(), getTaskID(), star) ||
            !playerInfo().judgeSpecifiedRPGRewardIDWhetherReceive(
                static_cast<std::uint16_t>(rewardID))) {
            return star;
        }
    }
    return RPGTaskInfo::kMaxStars;
}

void RPGMissonInfoLayer::updateCurrentRPGMissonInfoLayer() {
    // Everything is built anew in a fixed order: the panel first, since the buttons are its
    // children, and the chosen difficulty after the buttons, since it walks through them.
    removeAllChildren();
    panel_ = addRowSprite(this, kPanelRow, winCenter());
    addRowSprite(panel_, kOrnamentRow, panel_->getContentCenter());
    addDifficultyButtons();
    showChosenDifficulty();
    if (!hidesSpecialCards_) {
        addSpecialCardButton();
    }

    const NodeCallback close{this, &RPGMissonInfoLayer::funcOnClickedClose};
    auto* button = GameBtnSpriteEffect::create(rowPicture(kCloseButtonRow), "", false,
                                               getButtonPriority(), true);
    button->setScaleFactor(1);
    button->registSubButtonClickDelegate(close);
    panel_->addChildAt(button, {panel_->getWidth() - 50, panel_->getHeight() - 40}, kButtonZ);
    // A tap beside the panel closes the dialog in the same way as the close button.
    setOutsideTap(panel_, close);
}

void RPGMissonInfoLayer::addDifficultyButtons() {
    // Drops the references to the buttons of an earlier build before new ones are collected.
    difficultyButtons_.clear();
    for (int difficulty = 1; difficulty <= RPGTaskInfo::kMaxStars; ++difficulty) {
        const DifficultyLook look = difficultyLook(difficulty);
        auto* button = RPGMissionSelectSprite::create(
            holdsStar(gameType_, getStageID(), getTaskID(), difficulty), rowPicture(look.row),
            look.name,
            NodeCallback(this,
                         &RPGMissonInfoLayer::onResponseCurrentTaskDifferentDifficultyClickedEnd),
            getButtonPriority());
        // Difficulties 1, 2 and 3 stand at -150, 0 and +150 from the middle of the panel.
        const float x = panel_->getWidth() / 2 + 150.0F * static_cast<float>(difficulty - 2);
        difficultyButtons_.emplace_back(
            panel_->addChildAt(button, {x, kDifficultyRowY}, 0, difficulty));
    }
    float factor = 1;
    // All captions are measured before one is changed, because the narrowest fit sets the size for
    // the row: factors of 1, 0.8 and 0.9 give 0.8 for all three.
    for (const auto& button : difficultyButtons_) {
        factor = std::min(factor, button->fittingCaptionFactor());
    }
    for (const auto& button : difficultyButtons_) {
        button->setCaptionFactor(factor);
    }
}

void RPGMissonInfoLayer::addSpecialCardButton() {
    // A child of the dialog and not of the panel, so its position is counted in the window.
    specialCardButton_ = addChild(GameSpecifiedCardBtnInfoLayer::create(
                                      Point{winWidth() / 2 - 305.25F, 189}, getButtonPriority(),
                                      GameSpecifiedCardBtnInfoLayer::kPicture, 1.0F),
                                  kButtonZ);
}

// Gives null when the dialog was created to hide the special cards.
GameSpecifiedCardBtnInfoLayer* RPGMissonInfoLayer::getCurrentGameSpecifiedCardBtnInfoLayer() const {
    return specialCardButton_;
}

void RPGMissonInfoLayer::showChosenDifficulty() {
    for (const auto& button : difficultyButtons_) {
        if (button->getTag() == getDifficultyLevel()) {
            button->showSelectedEffect();
        } else {
            button->hideSelectedEffect();
        }
        // The stars build up: choosing 2 previews those of 1 and 2 and hides that of 3. Stars
        // already won are not affected.
        if (button->getTag() <= getDifficultyLevel()) {
            button->showStarEffect();
        } else {
            button->hideStarEffect();
        }
    }
    showCurrentTaskAdditionalConditionRewardInfo();
}

void RPGMissonInfoLayer::showCurrentTaskAdditionalConditionRewardInfo() {
    // Removes the title, conditions and start button of the previous choice together; on the first
    // call there is nothing to remove. The difficulty buttons hang on the panel itself and keep
    // their effects.
    removeAndForget(lowerPart_);
    lowerPart_ = panel_->addChild(Node::create());
    addStartButton();

    // Read again for each choice, since the task file depends on the difficulty.
    const RPGInitData setup(gameData(), storyTaskFile(gameData().layouts(), gameType_, getStageID(),
                                                      getTaskID(), getDifficultyLevel()));
    const auto [width, height] = panel_->getContentSize();
    addLabel(
        lowerPart_, fmt::format("{}-{} {}", getStageID(), getTaskID(), setup.getGameObjectives()),
        {width / 2, height - 40}, {.scale = 1.85F, .color = kTitleColor, .fitWidth = width - 190})
        ->setOutline(Outline::Never);
    // Starts 40 below the title, which is centred at 40 under the panel's upper edge.
    addConditions(lowerPart_, setup.getAdditionalConditions(), height - 80, width - 200);
}

void RPGMissonInfoLayer::addStartButton() {
    // Hangs on the lower part, so the start button goes away with it and has to be made again for
    // each choice.
    Sprite* backing = addSprite(lowerPart_, "ui_button_shop_bg01.png", {panel_->getWidth() / 2, 75},
                                {.scale = 1.4F});
    const std::string& text = languageText().getRPGGameStartText();
    auto* start = ClickableButtonSprite::create(
        "ui_button_shop_PopUpBox_buy_gold.png",
        ClickableButtonLabelStyle{.text = text, .scale = 2, .icon = {}}, "", getButtonPriority(),
        true, true);
    start->replaceClickedLabelContent(text, kYellow, 1.4F, 1);
    start->setOnClick({this, &RPGMissonInfoLayer::funcOnClickedOK});
    backing->addChildAt(start, backing->getContentCenter(), kButtonZ);
}

// The chosen button takes no touches, so a tap that arrives here comes from one of the other
// difficulties.
void RPGMissonInfoLayer::onResponseCurrentTaskDifferentDifficultyClickedEnd(Node* button) {
    playSound(sounds::kButton);
    setDifficultyLevel(button->getTag());
    showChosenDifficulty();
}

void RPGMissonInfoLayer::funcOnClickedOK(Node* button) {
    playSound(sounds::kButton);
    // Passes the start button and not the dialog, and leaves the dialog open; what follows is up
    // to the receiver.
    callbacks_.ok(button);
}

} // namespace grumbleton
