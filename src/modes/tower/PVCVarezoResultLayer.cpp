#include "modes/tower/PVCVarezoResultLayer.h"

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/results/ResultBoard.h"
#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

using Board = PVCVarezoResultLayer;

constexpr int kItemPriority = -130;
constexpr Color kHeadingColor{90, 166, 242};
constexpr Color kPromptColor{100, 218, 56};
constexpr Color kLineColor{142, 202, 249};
constexpr Color kFirstLineColor{255, 232, 109};
constexpr float kSupplyGap = 18;
constexpr int kSelectedTag = 22;
constexpr int kHeroUpgradePriority = -14;
constexpr int kHeroUpgradeZ = 265;
constexpr std::size_t kSettingsReturnText = 10;
// Of the dojo's reward texts.
constexpr std::size_t kLordshipBonusText = 8;
constexpr std::size_t kGoodsBonusText = 9;

// The tower's texts.
constexpr std::size_t kNextText = 11;
constexpr std::size_t kQuitText = 12;
constexpr std::size_t kSupplyHeading = 13;
constexpr std::size_t kHealTextBefore = 13; ///< 14 to 16 tell what each heal does.
constexpr std::size_t kClimbedText = 29;
constexpr std::size_t kSupplyPrompt = 30;
constexpr std::size_t kNextSupplies = 35;

std::string bonusTitle(TowerBonusRow::Source source) {
    switch (source) {
    case TowerBonusRow::Source::Event:
        return gameString("UiString_EBYGJb7edx");
    case TowerBonusRow::Source::Lordship:
        return languageText().getPVCPracticeDojoModeSelectlayerRewardText()[kLordshipBonusText];
    case TowerBonusRow::Source::Goods:
        return languageText().getPVCPracticeDojoModeSelectlayerRewardText()[kGoodsBonusText];
    }
    return {};
}

std::uint8_t floorCount() {
    return static_cast<std::uint8_t>(
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().floorBossInfo.size());
}

} // namespace

PVCVarezoResultLayer::PVCVarezoResultLayer(bool won, std::uint8_t floorIndex, Callbacks callbacks)
    : DialogLayer(kPriority),
      won_(won),
      floorNumber_(static_cast<std::uint8_t>(floorIndex + 1)),
      callbacks_(std::move(callbacks)) {}

bool PVCVarezoResultLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    auto* shade = ColorLayer::create(Rgba{0, 0, 0, 230});
    addChild(shade);
    addTitleBar();
    if (won_) {
        initWinPVCVarezoResultLayer();
    } else {
        initLosePVCVarezoResultLayer();
    }
    return true;
}

void PVCVarezoResultLayer::addTitleBar() {
    Sprite* bar = Sprite::create("ui_devilstower_titlebg.png");
    titleBar_ = addNode(this, bar, {winWidth() / 2, winHeight() + bar->getHeight() / 2}, {.z = 2});
    bar->runAction(sequence(delay(0.15F), easeExponentialIn(moveBy(0.5F, {0, -bar->getHeight()}))));
    addColorLabel(bar, towerFloorTitle(int{floorNumber_}), bar->getContentCenter() + Point{0, 14},
                  {.scale = 2});
}

void PVCVarezoResultLayer::initWinPVCVarezoResultLayer() {
    addFloodlights(this, true, winHeight() / 2, 0.3F);
    addResultTitle(this, true, winCenter() + Point{0, 245});
    if (!playerInfo().getSingleFloorGameVarezoSupplyInfo(floorNumber_).empty()) {
        addSupplyChoice();
    }
}

void PVCVarezoResultLayer::initLosePVCVarezoResultLayer() {
    addFloodlights(this, false, winHeight() / 2, 0.3F);
    addResultTitle(this, false, winCenter() + Point{0, 200});
    addGuideCards(this, winCenter() - Point{0, 40}, getButtonPriority(), [this](Node* button) {
        playSound(sounds::kButton);
        callbacks_.guide(button);
        removeFromParent();
    });
    popInResultButton(addReturnButton(this, getButtonPriority(), {this, &Board::onQuit}), 1.2F);
}

// The supplies

void PVCVarezoResultLayer::addSupplyChoice() {
    ExLabelBMFont* heading =
        addLabel(this, towerTexts()[kSupplyHeading], {winWidth() / 2, winHeight() - 236},
                 {.scale = 1.6F, .color = kHeadingColor, .z = 2});
    supplySprites_.emplace_back(heading);
    if (const std::uint8_t next =
            nextSupplyFloor(floorNumber_, playerInfo().getCurrentPlayerGameVarezoProgressInfo())) {
        supplySprites_.emplace_back(
            addLabel(this, formatText(towerTexts()[kNextSupplies], int{next}),
                     heading->getPosition() - Point{0, 0.75F * heading->getHeight() + 10},
                     {.scale = 1.3F, .color = kHeadingColor, .z = 2}));
    }
    const ArrayList<SingleFloorGameVarezoSupplyInfo> offered =
        playerInfo().getSingleFloorGameVarezoSupplyInfo(floorNumber_);
    for (int entry = 0; entry < std::min(offered.count(), 2); ++entry) {
        const SingleFloorGameVarezoSupplyInfo& supply = offered.at(entry);
        const std::string picture =
            supplyCardPicture(supply.supplyID).value_or("cards_supply_01.png");
        auto* item = ZoomInOutButtonSprite::create(picture, kItemPriority, true, true);
        item->setScaleFactor(1);
        const float offset = item->getWidth() / 2 + kSupplyGap;
        addNode(this, item,
                {winWidth() / 2 + (entry == 0 ? -offset : offset), winHeight() / 2 - 12},
                {.z = supply.amount, .tag = supply.supplyID});
        if (isHealingSupply(supply.supplyID)) {
            Sprite* icon =
                addSprite(item, formatText("u_icon_devilstower_hpadd_%02d.png", supply.supplyID),
                          item->getContentCenter() + Point{0, 30}, {.scale = 1.6F});
            addLabel(item, formatText("x%u", int{supply.amount}),
                     icon->getPosition() - Point{0, 44}, {.font = kFontAmount, .scale = 1.5F});
        } else {
            addLabel(item, formatText("x%u", int{supply.amount}), {item->getWidth() / 2, 30},
                     {.font = kFontAmount, .scale = 1.5F, .z = 1});
        }
        item->setScale(0);
        item->setIsCanTouch(false);
        item->runAction(sequence(scaleTo(0.3F, 1.2F), scaleTo(0.1F, 1), call([](Node* ready) {
                                     static_cast<ZoomInOutButtonSprite*>(ready)->setIsCanTouch(
                                         true);
                                 })));
        item->setOnClick({this, &Board::clickSupplyCardResponse});
        supplies_.emplace_back(item);
        supplySprites_.emplace_back(item);
    }
    prompt_ = addLabel(this, towerTexts()[kSupplyPrompt], {winWidth() / 2, 40},
                       {.scale = 1.65F, .color = kPromptColor, .z = 255});
}

/// The first tap on a supply tells what it does; a second one on the same takes it.
void PVCVarezoResultLayer::clickSupplyCardResponse(Node* node) {
    auto* item = static_cast<ZoomInOutButtonSprite*>(node);
    if (isConfirmed_) {
        return;
    }
    const auto supplyID = static_cast<std::uint16_t>(item->getTag());
    playSound(isHealingSupply(supplyID) ? "SFX_General_GetHero.mp3" : "SFX_General_GetItem.mp3");
    const bool isSecondTap = item->getChildByTag(kSelectedTag) != nullptr;
    for (const auto& other : supplies_) {
        if (other) {
            other->removeChildByTag(kSelectedTag);
        }
    }
    for (auto& line : description_) {
        removeAndForget(line);
    }
    description_.clear();
    if (isSecondTap) {
        isConfirmed_ = true;
        removeAndForget(prompt_);
        runAction(sequence(delay(0.3F), call([this, item](Node*) { callbacks_.supply(item); })));
        return;
    }
    addParticles(item, "ui_frame_rpg_cardsetting_selected.plist", item->getContentCenter(), 3, 1.3F)
        ->setTag(kSelectedTag);
    showDescription(supplyID, item->getZOrder());
}

void PVCVarezoResultLayer::showDescription(std::uint16_t supplyID, int amount) {
    std::vector<std::string> lines;
    if (isHealingSupply(supplyID)) {
        lines.push_back(formatText(towerTexts()[kHealTextBefore + supplyID], amount));
    } else if (const SpecialCardInfo* card =
                   gameData().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID)) {
        lines.push_back(card->getSpecialCardName());
        lines.push_back(card->getSpecialCardIntroductionInfo());
    }
    float y = 220;
    for (const std::string& line : lines) {
        ColorLabelBMFont* label =
            addColorLabel(this, line, {winWidth() / 2, y},
                          {.scale = 1.5F,
                           .color = description_.empty() ? kFirstLineColor : kLineColor,
                           .anchor = kAnchorTop,
                           .width = 500,
                           .alignment = TextAlignment::Center,
                           .z = 2});
        y -= label->getHeight() * 1.5F + 6;
        description_.emplace_back(label);
    }
}

// The rewards

void PVCVarezoResultLayer::showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
    const ArrayList<GameSingleHeroGotExpInfo>& heroes, const GameRewardAssembleInfo& experience,
    const GameRewardAssembleInfo& gold, const GameRewardAssembleInfo& diamonds) {
    for (auto& sprite : supplySprites_) {
        removeAndForget(sprite);
    }
    for (auto& line : description_) {
        removeAndForget(line);
    }
    removeAndForget(prompt_);
    experience_ = experience;
    gold_ = gold;
    diamonds_ = diamonds;
    heroUpgrade_ = addChild(HeroUpgradeAnimationLayer::create(heroes, NodeCallback{}, false, false,
                                                              kHeroUpgradePriority),
                            kHeroUpgradeZ);
    if (heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->registerResultLayerNextEvent(
            [this](Node*) { showPagodaRewardAnimationOnPVCVarezoResultLayer(); });
    } else {
        showPagodaRewardAnimationOnPVCVarezoResultLayer();
    }
}

/// After the heroes' experience, or the level-up that the player has closed.
void PVCVarezoResultLayer::showPagodaRewardAnimationOnPVCVarezoResultLayer() {
    float wait = heroUpgrade_ ? heroUpgrade_->getDelayAnimationDelta() - 1 : 0;
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->playHeroUpgradeMoveAnimation();
        wait = heroUpgrade_->getDelayAnimationDelta();
    }
    runAction(sequence(delay(std::max(0.0F, wait)),
                       call([this](Node*) { addCounters(experience_, gold_, diamonds_); })));
}

/// One counter for each base reward that is not 0, side by side; with none the bonus rows
/// follow at once.
void PVCVarezoResultLayer::addCounters(const GameRewardAssembleInfo& experience,
                                       const GameRewardAssembleInfo& gold,
                                       const GameRewardAssembleInfo& diamonds) {
    Sprite* halo = addSprite(this, "ui_Scoreboard_pvc_halo_reward_02.png",
                             {winWidth() / 2, winHeight() / 2 + 10});
    const struct {
        const char* icon;
        std::uint16_t amount;
    } all[] = {{"ui_icon_experience.png", experience.base},
               {"ui_icon_softcurrencybig.png", gold.base},
               {"ui_icon_hardcurrencybig.png", diamonds.base}};
    std::vector<std::pair<const char*, std::uint16_t>> shown;
    for (const auto& each : all) {
        if (each.amount != 0) {
            shown.emplace_back(each.icon, each.amount);
        }
    }
    const std::vector<float> offsets = towerCounterOffsets(static_cast<int>(shown.size()));
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Point place = halo->getContentCenter() + Point{offsets[index], 0};
        addSprite(halo, shown[index].first, place + Point{0, 18});
        auto* counter = NumCountDownLabel::create(kFontAmount);
        addNode(halo, counter, place - Point{0, 22});
        const int value = shown[index].second;
        counter->runAction(
            sequence(delay(0.3F + 0.7F * static_cast<float>(index)), call([counter, value](Node*) {
                         playSound("SFX_General_GetCoin.mp3");
                         counter->setValue(value, true);
                     })));
    }
    addBonusRows(experience, gold, diamonds, 0.8F + 0.7F * static_cast<float>(shown.size()));
}

void PVCVarezoResultLayer::addBonusRows(const GameRewardAssembleInfo& experience,
                                        const GameRewardAssembleInfo& gold,
                                        const GameRewardAssembleInfo& diamonds, float wait) {
    const std::vector<TowerBonusRow> rows = towerBonusRows(experience, gold, diamonds);
    float y = winHeight() / 2 - 56;
    for (const TowerBonusRow& row : rows) {
        const char* icon = row.kind == TowerBonusRow::Kind::Experience ? "ui_icon_experience.png"
                           : row.kind == TowerBonusRow::Kind::Gold ? "ui_icon_softcurrencybig.png"
                                                                   : "ui_icon_hardcurrencybig.png";
        auto* line = Node::create();
        line->setCascadeOpacityEnabled(true);
        addSprite(line, icon, {-30, 0}, {.scale = 0.8F});
        addLabel(line, bonusTitle(row.source), {-52, 0},
                 {.font = kFontBody, .scale = 0.93F, .anchor = kAnchorRight});
        addLabel(line, formatText("+%u", int{row.amount}), {0, 0},
                 {.font = kFontAmount, .anchor = kAnchorLeft});
        addNode(this, line, {winWidth() / 2, y}, {.z = 3});
        line->setOpacity(0);
        line->runAction(sequence(delay(wait), fadeTo(0.2F, 255)));
        wait += row.pausesLonger ? 0.8F : 0.5F;
        y -= 30;
    }
    runAction(sequence(delay(wait + 0.5F),
                       call([this](Node*) { onResponsePlayGamePagodaBtnAppearAnimation(); })));
}

void PVCVarezoResultLayer::onResponsePlayGamePagodaBtnAppearAnimation() {
    const bool hasNextFloor =
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount < floorCount();
    if (titleBar_ && !hasNextFloor) {
        titleBar_->removeAllChildren();
        addLabel(titleBar_.get(), towerTexts()[kClimbedText],
                 titleBar_->getContentCenter() + Point{0, 14}, {.scale = 1.9F});
    } else if (titleBar_) {
        titleBar_->removeAllChildren();
        addColorLabel(titleBar_.get(), towerFloorTitle(int{floorNumber_} + 1),
                      titleBar_->getContentCenter() + Point{0, 14}, {.scale = 2});
    }
    const ClickableButtonLabelStyle quitLabel{
        .text = hasNextFloor ? towerTexts()[kQuitText]
                             : languageText().getSettingLayerLabelInfo()[kSettingsReturnText],
        .scale = 1.7F};
    auto* quit = ClickableButtonSprite::create("ui_button_Scoreboard_return.png", quitLabel, "",
                                               kItemPriority, true, true);
    quit->registTouchEventListener({}, {this, &Board::onQuit}, {});
    quit->setLabelPosition(quit->getWidth() / 2, quit->getHeight() / 2 - 21);
    const float y = 30 + quit->getHeight() / 2;
    addNode(this, quit,
            {hasNextFloor ? winWidth() / 2 - quit->getWidth() / 2 - 20 : winWidth() / 2, y},
            {.z = 5});
    popInResultButton(quit, 0);
    if (hasNextFloor) {
        auto* next = ClickableButtonSprite::create(
            "ui_button_Scoreboard_next.png",
            ClickableButtonLabelStyle{.text = towerTexts()[kNextText], .scale = 1.7F}, "",
            kItemPriority, true, true);
        next->registTouchEventListener({},
                                       [this](Node*) {
                                           playSound(sounds::kButton);
                                           callbacks_.next(this);
                                       },
                                       {});
        next->setLabelPosition(next->getWidth() / 2, next->getHeight() / 2 - 21);
        addNode(this, next, {winWidth() / 2 + next->getWidth() / 2 + 20, y}, {.z = 5});
        popInResultButton(next, 0);
    }
}

void PVCVarezoResultLayer::onQuit(Node* /*button*/) {
    playSound(sounds::kButton);
    Ref<PVCVarezoResultLayer> keep(this); // The scene reads the screen while it leaves.
    removeFromParent();
    callbacks_.quit(this);
}

} // namespace grumbleton
