#include "modes/pvp/GamePVPModeSettlementLayers.h"

#include <cstdlib>

#include "base/Format.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/ResultBoard.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr int kRaysTag = 10;
constexpr int kReturnTag = 11;
constexpr int kBoxZ = 3;
constexpr int kHeroUpgradeZ = 355;
constexpr int kNoteZ = 355;
constexpr int kTubeChildZ = 255;
constexpr float kFadeSeconds = 0.16F;
constexpr float kStepSeconds = 0.38F;
constexpr float kScoreStepSeconds = 0.05F;
constexpr std::size_t kReturnText = 10;
constexpr std::size_t kLordshipNote = 8;
constexpr std::size_t kBoostNote = 9;
constexpr const char* kScoreTimer = "score";
constexpr const char* kStepTimer = "rewards";
constexpr Color kTabColor{252, 211, 125};
constexpr Color kRaise{0, 255, 0};
constexpr Color kStreakColor{255, 241, 119};

std::string amountText(std::string_view format, std::uint32_t amount) {
    return formatText(format, amount);
}

const char* kindPicture(SettlementReward::Kind kind) {
    switch (kind) {
    case SettlementReward::Kind::Gold:
        return "ui_icon_softcurrencybig.png";
    case SettlementReward::Kind::Diamonds:
        return "ui_icon_hardcurrencybig.png";
    case SettlementReward::Kind::Experience:
        return "ui_icon_experience.png";
    }
    return "ui_icon_experience.png";
}

const char* rankIcon(std::uint32_t rank) {
    switch (rank) {
    case 1:
        return "ui_leaderboard_icon_num01.png";
    case 2:
        return "ui_leaderboard_icon_num02.png";
    case 3:
        return "ui_leaderboard_icon_num03.png";
    default:
        return "ui_leaderboard_icon_num04.png";
    }
}

std::string_view roleBadge(GameRole role, bool oneVersusOne) {
    if (oneVersusOne && role == GameRoleGuard) {
        return "warrior_02.png";
    }
    if (oneVersusOne && role == GameRoleIntruder) {
        return "devil_02.png";
    }
    return getRoleSpriteFrameNameAsRole(role);
}

} // namespace

GamePVPModeSettlementLayerBase::GamePVPModeSettlementLayerBase(GameRoomAllPlayerInfo* room,
                                                               SettlementResults results,
                                                               GameRewardAssembleInfo bonuses,
                                                               HeroGains heroes,
                                                               NodeCallback heroClick)
    : DialogLayer(kPopupPriority),
      room_(room),
      results_(std::move(results)),
      bonuses_(bonuses),
      heroes_(std::move(heroes)),
      heroClick_(std::move(heroClick)) {}

GamePVPModeSettlementLayerBase::~GamePVPModeSettlementLayerBase() = default;

HeroUpgradeAnimationLayer* GamePVPModeSettlementLayerBase::getHeroUpgradeLayer() const {
    return heroUpgrade_;
}

void GamePVPModeSettlementLayerBase::setHeroUpgradeLayer(HeroUpgradeAnimationLayer* layer) {
    heroUpgrade_ = layer;
}

bool GamePVPModeSettlementLayerBase::isOneVersusOne() const {
    return room_->getGameCurrentRoomMode() == GameRoomMode::OneVersusOne;
}

bool GamePVPModeSettlementLayerBase::onInitDialog() {
    const auto local = static_cast<std::uint16_t>(playerInfo().getPlayerID());
    rewards_ = sortLocalRewards(results_, local, isOneVersusOne());
    const GameRoomPlayerInfo seat = room_->getSingleGameRoomPlayerInfoByPlayerID(local);
    role_ = seat.role;
    won_ = seat.gameResult == SinglePlayerGamePVPModeWinOrLoseInfo::kWon;
    for (const std::uint16_t bonus :
         {bonuses_.lordshipBonus, bonuses_.boostBonus, bonuses_.eventBonus}) {
        bonusesLeft_.add(bonus);
    }

    addFrame(won_);
    addIdentityBox(won_);
    addTabs();

    if (!heroes_.empty()) {
        heroUpgrade_ = addChild(HeroUpgradeAnimationLayer::create(heroes_, heroClick_, false, false,
                                                                  getButtonPriority() - 1),
                                kHeroUpgradeZ);
        delayBase_ = heroUpgrade_->getDelayAnimationDelta() - 1;
    }
    runAction(
        sequence(delay(1.3F), call(this, &GamePVPModeSettlementLayerBase::createExpAddtionAnimate),
                 delay(3), call(this, &GamePVPModeSettlementLayerBase::removeExpAdditionAnimate)));
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->registerResultLayerNextEvent(
            {this, &GamePVPModeSettlementLayerBase::playResultLayerAnimationHeroUpgrade});
    } else {
        playResultLayerAnimationHeroUpgrade();
    }
    return true;
}

// The frame

void GamePVPModeSettlementLayerBase::addFrame(bool won) {
    const Size window = winSize();
    addChild(ColorLayer::create(Rgba{kBlack, 150}));
    Sprite* probe = Sprite::create("ui_background_Scoreboard.png");
    NineSliceSprite* panel =
        addPanel(this, "ui_background_Scoreboard.png",
                 {window.width, probe->getContentSize().height * 2}, winCenter());
    panel->setOpacity(0);
    panel->runAction(fadeIn(kFadeSeconds));
    if (won) {
        rays_ = addVictoryRays(this, {window.width / 2, window.height / 2 + 170});
        rays_->setTag(kRaysTag);
    }
    addFloodlights(this, won, window.height / 2, kFadeSeconds);

    plank_ = addSprite(this, "ui_Scoreboard_pvp_bg.png", {}, {.anchor = Point{0.5F, 1}});
    plank_->setPosition(window.width / 2 + 10,
                        window.height / 2 + plank_->getContentSize().height / 2 - 45);
    plank_->setOpacity(0);
    banner_ = addSprite(this, won ? "ui_Scoreboard_pvp_flag01.png" : "ui_Scoreboard_pvp_flag02.png",
                        {}, {.anchor = Point{0.5F, 1}});
    banner_->setPosition(window.width / 2 + 20,
                         window.height / 2 - 40 + banner_->getContentSize().height / 2);
    banner_->setOpacity(0);

    std::vector<Node*> titled;
    titled.push_back(
        addSprite(this, resultTitlePicture(won), {window.width / 2, 0.84F * window.height + 40}));
    if (isOneVersusOne() && won &&
        gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::OneVersusOne,
                                                             0)) {
        Sprite* halo =
            addSprite(this, "ui_Scoreboard_pvc_halo_reward_01.png", {window.width / 2, 637});
        const Point middle = halo->getContentCenter();
        ExLabelBMFont* caption = addLabel(halo, gameString("UiString_xeYpYa7nTH"), middle,
                                          {.scale = 1.3F, .color = kStreakColor});
        addLabel(halo, formatText("%d", playerInfo().getPlayerPVP1V1StreakTimes()),
                 {middle.x + caption->getWidth() * 1.3F / 2 + 8, middle.y},
                 {.font = kFontAmount, .scale = 0.8F, .color = kStreakColor, .anchor = {0, 0.5F}});
        titled.push_back(halo);
    }
    for (Node* node : titled) {
        node->setCascadeOpacityEnabled(true);
        node->setScale(2);
        node->setOpacity(100);
        node->runAction(sequence(spawn(scaleTo(0.15F, 0.8F), fadeIn(0.15F)), scaleTo(0.08F, 1.3F)));
    }

    const ClickableButtonLabelStyle caption{
        .text = languageText().getSettingLayerLabelInfo()[kReturnText], .scale = 1.7F};
    returnButton_ = ClickableButtonSprite::create("ui_button_Scoreboard_return.png", caption, "",
                                                  getButtonPriority() - 1, true, true);
    const Point centre = returnButton_->getContentCenter();
    returnButton_->setLabelPosition(centre.x, centre.y - 21);
    returnButton_->setOnClick(
        {this, &GamePVPModeSettlementLayerBase::onResponseGamePVPModeReturnBtnClicked});
    returnButton_->setVisible(false);
    returnButton_->setIsCanTouch(false);
    addChildAt(returnButton_.get(), {window.width / 2, 0.2F * window.height - 85}, 0, kReturnTag);
}

void GamePVPModeSettlementLayerBase::addIdentityBox(bool won) {
    const Size window = winSize();
    box_ = addSprite(this, "ui_Scoreboard_pvp_Identitybox1.png",
                     {window.width / 2 + 10, 0.8F * window.height - 100}, {.z = kBoxZ});
    box_->setOpacity(0);
    const Size box = box_->getContentSize();
    const char* flag = won ? "ui_Scoreboard_pvp_redflag.png" : "ui_Scoreboard_pvp_blueflag.png";
    for (const float side : {-1.0F, 1.0F}) {
        Sprite* each = addSprite(this, flag, box_->getPosition() + Point{side * 295, 0});
        each->setScaleX(-side);
        each->setVisible(false);
        shownOnDrop_.emplace_back(each);
    }
    Sprite* portrait = addSprite(box_, playerInfo().getImagePath(), {}, {.scale = 0.8F});
    portrait->setPosition(-18 + portrait->getContentSize().width * 0.8F / 2, box.height / 2 + 26);
    Sprite* role = addSprite(box_, roleBadge(role_, isOneVersusOne()), {}, {.scale = 0.7F});
    Point rolePlace{box.width - role->getContentSize().width * 0.7F / 2, box.height / 2 + 35};
    if (isOneVersusOne() && (role_ == GameRoleGuard || role_ == GameRoleIntruder)) {
        rolePlace += Point{-5, -10};
    }
    role->setPosition(rolePlace);
    shownOnDrop_.emplace_back(portrait);
    shownOnDrop_.emplace_back(role);
    portrait->setVisible(false);
    role->setVisible(false);

    const auto makeTube = [this, &box](float y, NodeCallback show) {
        auto* tube = ZoomInOutButtonSprite::create("ui_Scoreboard_pvp_tube.png",
                                                   getButtonPriority() - 1, false, true);
        tube->setHoldForTip(
            std::move(show),
            {this,
             &GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginRemoveTip});
        tube->setAnchorPoint({0, 0.5F});
        tube->setIsCanTouch(false);
        tube->setOpacity(0);
        return addNode(box_.get(), tube, {box.width / 4, y}, {.z = kTubeChildZ});
    };
    Sprite* probe = Sprite::create("ui_Scoreboard_pvp_tube.png");
    const float goldY = box.height - 28 - 0.9F * probe->getContentSize().height;
    const float diamondY = 0.58F * box.height - 28;
    goldTube_ = makeTube(
        goldY,
        {this, &GamePVPModeSettlementLayerBase::onResponseGameGoldProgressBarClickedBeginShowTip});
    diamondTube_ = makeTube(
        diamondY,
        {this, &GamePVPModeSettlementLayerBase::onResponseGameExpProgressBarClickedBeginShowTip});
    goldIcon_ =
        addSprite(box_, "ui_icon_softcurrencybig.png", {box.width / 4, goldY}, {.z = kTubeChildZ});
    diamondIcon_ = addSprite(box_, "ui_icon_hardcurrencybig.png", {box.width / 4, diamondY},
                             {.z = kTubeChildZ});
    goldIcon_->setOpacity(0);
    diamondIcon_->setOpacity(0);
}

void GamePVPModeSettlementLayerBase::addTabs() {
    const Size window = winSize();
    const auto makeTab = [this](const std::string& text) {
        const ClickableButtonLabelStyle style{.text = text, .font = kFontBody, .scale = 5.0F / 7};
        auto* tab = ClickableButtonSprite::create("ui_Scoreboard_pvp_tab02.png", style, "",
                                                  getButtonPriority() - 1, true, true);
        tab->setIsCanScale(false);
        tab->getLabel()->setColor(kTabColor);
        tab->setIsCanTouch(false);
        tab->setOpacity(0);
        tab->setCascadeOpacityEnabled(true);
        tab->registTouchEventListener(
            {this, &GamePVPModeSettlementLayerBase::onResponseBtnClickedBeginButton}, {}, {});
        return tab;
    };
    scoreTab_ = addNode(this, makeTab(languageText().getAccumulatScoreTxt()),
                        {window.width / 2 + 355, 375});
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    othersTab_ = addNode(this, makeTab(languageText().getOtherPlayerTxt()),
                         {window.width / 2 + 355, 375 - scoreTab_->getContentSize().height + 5});
}

void GamePVPModeSettlementLayerBase::setCurrentLayerCutoverTabVisible(bool visible) {
    for (ClickableButtonSprite* tab : {scoreTab_.get(), othersTab_.get()}) {
        if (tab != nullptr) {
            tab->setVisible(visible);
            tab->setIsCanTouch(visible);
        }
    }
}

void GamePVPModeSettlementLayerBase::setm_GamePVPModeSettlementLayerScoringTabBtnSpriteVisible() {
    scoreTab_->setVisible(false);
    scoreTab_->setIsCanTouch(false);
}

void GamePVPModeSettlementLayerBase::setGamePVPModeSettlementLayerOtherPlayerTabBtnSpriteVisible() {
    othersTab_->setVisible(false);
    othersTab_->setIsCanTouch(false);
}

// The opening

void GamePVPModeSettlementLayerBase::dropIn(Node* node, float wait, float scaleX) const {
    const Point rest = node->getPosition();
    node->runAction(sequence(delay(wait),
                             call(node,
                                  [node, rest, scaleX] {
                                      node->setPosition(rest + Point{0, 50});
                                      node->setScale(scaleX, 0.8F);
                                      node->setOpacity(255);
                                  }),
                             spawn(moveBy(0.15F, {0, -40}), scaleTo(0.15F, scaleX, 1)),
                             moveBy(0.08F, {0, 10}), moveBy(0.08F, {0, -10}),
                             moveBy(0.08F, {0, 10})));
}

void GamePVPModeSettlementLayerBase::popIcon(Node* icon, float wait) const {
    icon->runAction(sequence(delay(wait), fadeIn(0), scaleTo(0.14F, 0.3F), scaleTo(0.08F, 1.4F),
                             scaleTo(0.08F, 1.05F)));
}

void GamePVPModeSettlementLayerBase::playResultLayerAnimationHeroUpgrade() {
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->playHeroUpgradeMoveAnimation();
        delayBase_ = heroUpgrade_->getDelayAnimationDelta();
    }
    const float d = delayBase_;
    dropIn(box_, d, 1);
    for (const WeakRef<Node>& node : shownOnDrop_) {
        node->runAction(sequence(delay(d), show()));
    }
    for (Node* node : {static_cast<Node*>(scoreTab_.get()), static_cast<Node*>(othersTab_.get()),
                       static_cast<Node*>(plank_.get())}) {
        dropIn(node, d, 1);
    }
    if (rays_) {
        rays_->runAction(sequence(delay(d), fadeIn(0.08F)));
    }
    banner_->runAction(sequence(delay(d),
                                call(banner_.get(),
                                     [banner = banner_.get()] {
                                         banner->setPosition(banner->getPosition() + Point{0, 50});
                                         banner->setScale(1, 0.3F);
                                         banner->setOpacity(255);
                                     }),
                                spawn(moveBy(0.15F, {0, -45}), scaleTo(0.15F, 1, 1.2F)),
                                spawn(moveBy(0.08F, {0, 18}), scaleTo(0.08F, 1))));
    popIcon(goldIcon_, d + 0.38F);
    popIcon(diamondIcon_, d + 0.93F);
    for (const auto& [tube, wait] :
         {std::pair{goldTube_.get(), d + 0.69F}, std::pair{diamondTube_.get(), d + 1.23F}}) {
        tube->runAction(
            sequence(delay(wait), fadeIn(0), scaleTo(0.16F, 1.1F, 1), scaleTo(0.08F, 1)));
    }
    runAction(sequence(delay(d + 1.47F),
                       call(this, &GamePVPModeSettlementLayerBase::
                                      gameFlagAnimitionAfterCallBackFunctionRunGoldProgressTimer)));
    const float returnWait =
        kReturnWait + kEntrySeconds * static_cast<float>(rewards_.all.size()) + d;
    returnButton_->runAction(sequence(delay(returnWait),
                                      call(returnButton_.get(),
                                           [button = returnButton_.get()] {
                                               button->setVisible(true);
                                               button->setIsCanTouch(true);
                                               button->setScale(4);
                                           }),
                                      scaleTo(0.14F, 0.9F), scaleTo(0.08F, 1.2F),
                                      scaleTo(0.08F, 1.1F)));
}

// The tubes

void GamePVPModeSettlementLayerBase::gameFlagAnimitionAfterCallBackFunctionRunGoldProgressTimer() {
    banner_->runAction(repeatForever(sequence(scaleTo(3, 1, 1.05F), scaleTo(3, 1.05F, 1))));
    schedule(kStepTimer,
             {this, &GamePVPModeSettlementLayerBase::accordingOrderCreateGameRewardInfoSprite},
             kStepSeconds);
    if (!isOneVersusOne()) {
        showPlayerPVPModeScoreChangeAnimation();
    }
    fillGoldTube(won_);
}

void GamePVPModeSettlementLayerBase::writeTubeAmount(Node* tube, std::uint32_t amount, float rightX,
                                                     bool struck) {
    const Size size = tube->getContentSize();
    ExLabelBMFont* label =
        addLabel(tube, amountText("+%u", amount), {rightX, 0.45F * size.height},
                 {.font = kFontAmount, .scale = 0.65F, .anchor = {1, 0.5F}, .z = 5});
    if (struck) {
        addSprite(tube, "ui_Scoreboard_pvp_slash.png",
                  label->getPosition() - Point{label->getWidth() * 0.65F / 2, 0}, {.z = 6});
    }
}

void GamePVPModeSettlementLayerBase::fillGoldTube(bool won) {
    ZoomInOutButtonSprite* tube = goldTube_;
    const Size size = tube->getContentSize();
    const Point middle = tube->getContentCenter();
    const auto entries = static_cast<float>(rewards_.gold.size());
    auto* front = engine::ProgressTimer::createBar("ui_Scoreboard_pvp_tube_gold01.png");
    addNode(tube, front, middle, {.z = 3});
    if (!won) {
        const float share = std::max(static_cast<float>(rewards_.generalGold) / 500, 0.3F);
        front->runAction(sequence(progressFromTo(share * entries * kEntrySeconds, 0, share * 100),
                                  call(this, [this, tube, share, size] {
                                      writeTubeAmount(tube, rewards_.generalGold,
                                                      std::min(share, 1.0F) * size.width + 10,
                                                      false);
                                      tube->setIsCanTouch(true);
                                  })));
        return;
    }
    const float ratio = rewards_.goldRatio;
    addSprite(tube, "ui_Scoreboard_pvp_tube_partition.png", {ratio * size.width, middle.y},
              {.z = 4});
    auto* under = engine::ProgressTimer::createBar(rewards_.additionalGold != 0
                                                       ? "ui_Scoreboard_pvp_tube_gold03.png"
                                                       : "ui_Scoreboard_pvp_tube_exp00.png");
    addNode(tube, under, middle, {.z = 1});
    front->runAction(sequence(progressFromTo(ratio * entries * kEntrySeconds, 0, ratio * 100),
                              call(this, [this, tube, ratio, size] {
                                  writeTubeAmount(tube, rewards_.generalGold,
                                                  ratio * size.width + 10, false);
                              })));
    under->runAction(
        sequence(progressFromTo(entries * kEntrySeconds, 0, 100), call(this, [this, tube, size] {
                     tube->setIsCanTouch(true);
                     const bool boosted = rewards_.additionalGold != 0;
                     writeTubeAmount(tube, boosted ? rewards_.additionalGold : rewards_.generalGold,
                                     0.98F * size.width, !boosted);
                     fillDiamondTube();
                 })));
}

void GamePVPModeSettlementLayerBase::fillDiamondTube() {
    ZoomInOutButtonSprite* tube = diamondTube_;
    const Size size = tube->getContentSize();
    auto* bar = engine::ProgressTimer::createBar("ui_Scoreboard_pvp_tube_exp01.png");
    addNode(tube, bar, tube->getContentCenter(), {.z = 3});
    const float ratio = rewards_.diamondRatio;
    const auto entries = static_cast<float>(rewards_.diamonds.size());
    bar->runAction(sequence(progressFromTo(ratio * entries * kEntrySeconds, 0, ratio * 100),
                            call(this, [this, tube, ratio, size] {
                                writeTubeAmount(tube, rewards_.diamondTotal,
                                                std::min(ratio, 1.0F) * size.width + 10, false);
                                tube->setIsCanTouch(true);
                            })));
}

// The reward icons

ZoomInOutButtonSprite* GamePVPModeSettlementLayerBase::createRewardIcon(
    const SettlementReward& reward, float gridScale, bool wide, float labelDrop) {
    const GameRoomMode table = isOneVersusOne() ? GameRoomMode::OneVersusOne : GameRoomMode::None;
    const GamePVPModeRewardInfo* row =
        gameData().standing().getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(table,
                                                                                  reward.rewardID);
    if (row == nullptr) {
        logWarning("The settlement names reward {}, which the table does not know",
                   reward.rewardID);
        return nullptr;
    }
    auto* icon =
        ZoomInOutButtonSprite::create(row->getGamePVPModeRewardImageInfo(), 0, false, true);
    icon->setHoldForTip(
        {this, &GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginShowTip},
        {this, &GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginRemoveTip});
    icon->setTag(reward.rewardID);
    const Size size = icon->getContentSize();
    const float x = size.width * gridScale / 2 - (wide ? 33.0F : 23.0F);
    ExLabelBMFont* amount =
        addLabel(icon, amountText("+%u", reward.amount), {x, 0}, {.font = kFontAmount});
    amount->setPositionY(labelDrop - amount->getHeight() * gridScale / 2);
    Sprite* kind = addSprite(icon, kindPicture(reward.kind), {}, {.scale = 0.8F});
    // Just clear of the figure, which it would otherwise hide in part.
    kind->setPosition(amount->getPositionX() + amount->getWidth() / 2 + 2 +
                          kind->getContentSize().width * 0.8F / 2,
                      amount->getPositionY());
    return icon;
}

Point GamePVPModeSettlementLayerBase::iconPlace(std::size_t index, const RewardGrid& grid,
                                                Size iconSize) const {
    const auto column = static_cast<float>(index % static_cast<std::size_t>(grid.perRow));
    const auto row = static_cast<float>(index / static_cast<std::size_t>(grid.perRow));
    const Point inPlank{grid.left + (column + 0.5F) * iconSize.width * grid.scale,
                        plank_->getContentSize().height - grid.top - row * grid.rowStep -
                            (row + 1) * iconSize.height * grid.scale / 2};
    return convertToNodeSpace(plank_->convertToWorldSpace(inPlank));
}

void GamePVPModeSettlementLayerBase::accordingOrderCreateGameRewardInfoSprite() {
    if (nextEntry_ >= rewards_.all.size()) {
        if (!isOneVersusOne()) {
            othersTab_->setIsCanTouch(true);
        }
        unschedule(kStepTimer);
        return;
    }
    const std::size_t index = nextEntry_++;
    const SettlementReward& reward = rewards_.all.at(index);
    const RewardGrid grid = rewardGrid(rewards_.all.size());
    const bool wide = rewards_.all.size() <= 10;
    ZoomInOutButtonSprite* icon = createRewardIcon(reward, grid.scale, wide, wide ? 18.0F : 8.0F);
    if (icon == nullptr) {
        return;
    }
    addNode(this, icon, iconPlace(index, grid, icon->getContentSize()), {.z = kPopupZ});
    shown_.emplace_back(icon);
    icon->setIsCanTouch(false);
    icon->setCascadeOpacityEnabled(true);
    icon->setScale(4);
    icon->setOpacity(100);
    icon->runAction(sequence(spawn(scaleTo(0.15F, 0.8F), fadeIn(0.15F)), scaleTo(0.08F, grid.scale),
                             call(icon, [icon] { icon->setIsCanTouch(true); })));
    if (reward.kind != SettlementReward::Kind::Experience) {
        flyToCounter(icon, reward.kind == SettlementReward::Kind::Gold);
    }
}

void GamePVPModeSettlementLayerBase::flyToCounter(const Node* icon, bool gold) {
    const std::string prefix = gold ? "get_gold_" : "get_exp_";
    const Sprite* counter = gold ? goldIcon_.get() : diamondIcon_.get();
    const Point end = convertToNodeSpace(counter->getWorldPosition());
    ParticleSystem* spark =
        addParticles(this, gold ? "goldx.plist" : "expx.plist", icon->getPosition(), kPopupZ);
    const Point control = banner_->convertToNodeSpace(icon->getWorldPosition());
    spark->runAction(sequence(bezierTo(0.25F, control, end + Point{20, 5}, end),
                              call(this, [this, spark, prefix, end] {
                                  spark->stopSystem();
                                  for (const char* ending : {"01.plist", "03.plist"}) {
                                      burstParticles(this, prefix + ending, end, 100, 0.6F);
                                  }
                              })));
}

void GamePVPModeSettlementLayerBase::adjustmentGamePlayerAllRewardSpriteCoordinate(
    const std::vector<Node*>& icons) {
    const RewardGrid grid = rewardGrid(rewards_.all.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setScale(grid.scale);
        addNode(this, icons[i], iconPlace(i, grid, icons[i]->getContentSize()),
                {.scale = grid.scale, .z = kPopupZ});
        shown_.emplace_back(icons[i]);
    }
}

void GamePVPModeSettlementLayerBase::adjustmentAllGamePlayerInfoSpriteCoordinate(
    const std::vector<Node*>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Size size = rows[i]->getContentSize();
        const Point inPlank{15 + size.width / 2 + static_cast<float>(i % 2) * size.width,
                            plank_->getContentSize().height - 35 - size.height / 2 -
                                static_cast<float>(i / 2) * 0.9F * size.height};
        addNode(this, rows[i], convertToNodeSpace(plank_->convertToWorldSpace(inPlank)),
                {.z = kPopupZ});
        shown_.emplace_back(rows[i]);
    }
}

void GamePVPModeSettlementLayerBase::clearShown() {
    for (WeakRef<Node>& node : shown_) {
        removeAndForget(node);
    }
    shown_.clear();
}

// The rank and the score

void GamePVPModeSettlementLayerBase::showPlayerPVPModeScoreChangeAnimation() {
    PlayerInfo& player = playerInfo();
    const int oldScore = player.getCurrentStandardModePlayerScore();
    std::uint32_t rank = 0;
    for (const auto& result : results_) {
        if (static_cast<int>(result.playerID) == player.getPlayerID()) {
            rank = result.rank;
            scoreChange_ = result.score;
        }
    }
    player.setCurrentStandardModePlayerRankInfo(rank);
    player.setCurrentStandardModePlayerScore(oldScore + scoreChange_);

    const Size window = winSize();
    Sprite* left = addSprite(this, "ui_Scoreboard_pvc_halo_reward_02.png", {},
                             {.scale = 0, .anchor = Point{1, 0.5F}});
    left->setPosition(window.width / 2, 160);
    const Point leftMiddle = left->getContentCenter();
    Sprite* icon = addSprite(left, rankIcon(rank), leftMiddle, {.scale = 1.65F});
    const float below = leftMiddle.y - icon->getContentSize().height * 1.65F / 2;
    if (rank == 0) {
        addLabel(left, languageText().getPVPResultNoRankingTip()[0], {leftMiddle.x, below - 12});
    } else {
        addLabel(left, formatText("NO.%u", rank), {leftMiddle.x, below - 10},
                 {.font = kFontAmount, .scale = 0.7F});
    }

    Sprite* right = addSprite(this, "ui_Scoreboard_pvc_halo_reward_01.png", {},
                              {.scale = 0, .anchor = Point{0, 0.5F}});
    right->setPosition(window.width / 2, 160);
    scoreHalo_ = right;
    const Point rightMiddle = right->getContentCenter();
    Sprite* cup = addSprite(right, "ui_icon_leaderboard_royalbattle_winrate.png", rightMiddle,
                            {.scale = 1.65F});
    const Point scorePlace{rightMiddle.x,
                           rightMiddle.y - cup->getContentSize().height * 1.65F / 2 - 6};
    scoreLabel_ =
        oldScore == 0
            ? addLabel(right, formatText("%d", 0), scorePlace, {.font = kFontAmount, .scale = 0.7F})
            : addLabel(right, languageText().getPVPResultNoRankingTip()[1], scorePlace);

    const float wait = delayBase_ + kEntrySeconds * (static_cast<float>(rewards_.all.size()) - 1);
    for (Sprite* halo : {left, right}) {
        halo->runAction(sequence(delay(std::max(wait, 0.0F)), scaleTo(0.125F, 1.05F, 0.3F),
                                 scaleTo(0.083F, 1)));
    }
    right->runAction(
        sequence(delay(std::max(wait, 0.0F) + 0.21F),
                 call(this, &GamePVPModeSettlementLayerBase::updateCurrentPlayerIntegralInfo)));
}

void GamePVPModeSettlementLayerBase::updateCurrentPlayerIntegralInfo() {
    Sprite* halo = scoreHalo_;
    const Point middle = halo->getContentCenter();
    const Point place{middle.x + 20, middle.y - halo->getContentSize().height / 4};
    ExLabelBMFont* number = addLabel(halo, formatText("%d", scoreChange_), place,
                                     {.font = kFontAmount, .color = kRaise, .anchor = {0, 0}});
    ExLabelBMFont* plus =
        addLabel(halo, scoreChange_ < 0 ? "" : "+", place,
                 {.font = kFontAmount, .scale = 1.15F, .color = kRaise, .anchor = {1, 0}});
    for (ExLabelBMFont* label : {number, plus}) {
        label->runAction(spawn(moveBy(5, {0, 60}), fadeOut(2.5F)));
    }
    scoreStep_ = 0;
    if (scoreChange_ != 0) {
        schedule(kScoreTimer, {this, &GamePVPModeSettlementLayerBase::updatePlayerScoreLabel},
                 kScoreStepSeconds);
    }
}

void GamePVPModeSettlementLayerBase::updatePlayerScoreLabel() {
    // The steps run from 1 so that the last one shows the score that is stored.
    ++scoreStep_;
    const int score = playerInfo().getCurrentStandardModePlayerScore();
    ExLabelBMFont* label = scoreLabel_;
    if (label != nullptr) {
        label->setFntFile(kFontAmount);
        label->setScale(0.7F);
        label->setString(formatText("%d", countedScore(score, scoreChange_, scoreStep_)));
    }
    if (scoreStep_ >= std::abs(scoreChange_)) {
        unschedule(kScoreTimer);
    }
}

// The bonus notes

void GamePVPModeSettlementLayerBase::createExpAddtionAnimate() {
    const Size window = winSize();
    Node* note = Node::create();
    note->setContentSize({100, 0});
    note->setAnchorPoint({1, 0});
    note->setCascadeOpacityEnabled(true);
    note->setPosition(0.75F * window.width + 160, window.height / 2 - 30);
    std::size_t which = 0;
    while (which < bonusesLeft_.size() && bonusesLeft_.at(which) == 0) {
        ++which;
    }
    if (which == bonusesLeft_.size()) {
        note->setVisible(false);
        addChild(note, kNoteZ);
        return;
    }
    const std::uint16_t value = std::exchange(bonusesLeft_.at(which), 0);
    std::string icon;
    std::string title;
    const auto& texts = languageText().getPVCPracticeDojoModeSelectlayerRewardText();
    if (which == 0) {
        icon = gameData().standing().lordshipImageName(playerInfo().getPlayerLordShipLevel());
        title = texts[kLordshipNote];
    } else if (which == 1) {
        icon = "ui_icon_goods028.png";
        title = texts[kBoostNote];
    } else {
        icon = "ui_icon_mode_event.png";
        title = gameString("UiString_EBYGJb7edx");
    }
    addSprite(note, "gameui_playrecord_promptbg.png", {55, 0})->setScale(0.9F, 1.96F);
    addSprite(note, icon, {-12, 0});
    addLabel(note, title, {16, 15}, {.font = kFontBody, .scale = 13.0F / 14, .anchor = {0, 0.5F}});
    ExLabelBMFont* amount = addLabel(note, amountText("+%u", value), {16, -15},
                                     {.font = kFontAmount, .anchor = {0, 0.5F}});
    addSprite(note, "ui_icon_experience.png", {102, amount->getPositionY()}, {.scale = 0.9F});
    playSound("SFX_General_GetHero.mp3");
    const float push = which == 0 ? 0.25F : 0.3F;
    for (WeakRef<Node>& earlier : bonusNotes_) {
        if (earlier) {
            earlier->runAction(moveBy(push, {0, 70}));
        }
    }
    bonusNotes_.emplace_back(note);
    addChild(note, kNoteZ);
    note->setOpacity(0);
    note->runAction(sequence(spawn(fadeIn(0.2F), scaleTo(0.3F, 1.3F), moveBy(0.3F, {0, 30})),
                             delay(0.5F), scaleTo(which == 0 ? 0.35F : 0.2F, 1),
                             call(this, &GamePVPModeSettlementLayerBase::createExpAddtionAnimate)));
}

void GamePVPModeSettlementLayerBase::removeExpAdditionAnimate() {
    for (WeakRef<Node>& note : bonusNotes_) {
        if (note) {
            note->runAction(fadeOut(0.8F));
        }
    }
}

// Touches

void GamePVPModeSettlementLayerBase::onResponseBtnClickedBeginButton(Node* tab) {
    playSound("SFX_General_Selection.mp3");
    if (tab == scoreTab_.get()) {
        onResponseScoreBtnClickedEnd(tab);
    } else {
        onResponseOtherPlayerBtnClickedEnd(tab);
    }
}

void GamePVPModeSettlementLayerBase::onResponseScoreBtnClickedEnd(Node* /*tab*/) {
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    scoreTab_->setIsCanTouch(false);
    othersTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab02.png");
    othersTab_->setIsCanTouch(true);
    clearShown();
}

void GamePVPModeSettlementLayerBase::onResponseOtherPlayerBtnClickedEnd(Node* /*tab*/) {
    othersTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab01.png");
    othersTab_->setIsCanTouch(false);
    scoreTab_->updateButtonSpriteBackGroundImage("ui_Scoreboard_pvp_tab02.png");
    scoreTab_->setIsCanTouch(true);
    clearShown();
}

void GamePVPModeSettlementLayerBase::showTip(const std::string& text, float width) {
    onResponseGameRewardSpriteClickedBeginRemoveTip(nullptr);
    const Size window = winSize();
    NineSliceSprite* box =
        addPanel(this, "ui_frame_portrait_tips.png", {0.33F * window.width, 0.11F * window.height},
                 {window.width / 2, window.height - 119}, {.z = kPopupZ});
    addLabel(box, text, box->getContentCenter(),
             {.font = kFontBody,
              .scale = 13.0F / 14,
              .width = width,
              .alignment = TextAlignment::Center});
    tip_ = box;
}

void GamePVPModeSettlementLayerBase::onResponseGameGoldProgressBarClickedBeginShowTip(Node* tube) {
    if (tip_) {
        return;
    }
    const auto& tips = languageText().getGamePVPModeSettlementLayerProgressBarTipInfo();
    std::size_t tip = 1;
    if (won_) {
        const Point inBox =
            box_->convertToNodeSpace(static_cast<TouchSprite*>(tube)->getStartPoint());
        const float split =
            tube->getPositionX() + rewards_.goldRatio * tube->getContentSize().width;
        tip = inBox.x <= split ? 1 : 3;
    }
    showTip(tips[tip - 1], 0);
}

void GamePVPModeSettlementLayerBase::onResponseGameExpProgressBarClickedBeginShowTip(
    Node* /*tube*/) {
    if (!tip_) {
        showTip(languageText().getGamePVPModeSettlementLayerProgressBarTipInfo()[3], 0);
    }
}

void GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginShowTip(Node* icon) {
    const GameRoomMode table = isOneVersusOne() ? GameRoomMode::OneVersusOne : GameRoomMode::None;
    const GamePVPModeRewardInfo* row =
        gameData().standing().getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(
            table, static_cast<std::uint32_t>(icon->getTag()));
    if (row != nullptr) {
        showTip(gameString(row->getGamePVPModeRewardTipInfo()), 0.3F * winSize().width);
    }
}

void GamePVPModeSettlementLayerBase::onResponseGameRewardSpriteClickedBeginRemoveTip(
    Node* /*node*/) {
    removeAndForget(tip_);
}

void GamePVPModeSettlementLayerBase::onResponseGamePVPModeReturnBtnClicked() {
    unschedule(kStepTimer);
    if (back_) {
        back_(this);
    }
}

// The concrete boards

void GamePVPStandardModeSettlementLayer::onResponseScoreBtnClickedEnd(Node* tab) {
    GamePVPModeSettlementLayerBase::onResponseScoreBtnClickedEnd(tab);
    const SettlementRewards& own = rewards();
    const float drop = own.experience.size() + own.gold.size() <= 10 ? 18.0F : 8.0F;
    const RewardGrid grid = rewardGrid(own.all.size());
    std::vector<Node*> icons;
    for (const auto* list : {&own.experience, &own.gold, &own.diamonds}) {
        for (const SettlementReward& reward : *list) {
            if (Node* icon = createRewardIcon(reward, grid.scale, true, drop)) {
                icons.push_back(icon);
            }
        }
    }
    adjustmentGamePlayerAllRewardSpriteCoordinate(icons);
}

void GamePVPStandardModeSettlementLayer::onResponseOtherPlayerBtnClickedEnd(Node* tab) {
    GamePVPModeSettlementLayerBase::onResponseOtherPlayerBtnClickedEnd(tab);
    ArrayList<GameRoomPlayerInfo> seats = room()->getGameRoomAllPlayerInfo();
    std::sort(seats.begin(), seats.end(),
              [](const auto& a, const auto& b) { return a.seatNumber < b.seatNumber; });
    std::vector<Node*> rows;
    for (const GameRoomPlayerInfo& seat : seats) {
        if (static_cast<int>(seat.playerID) == playerInfo().getPlayerID()) {
            continue;
        }
        if (auto* row = GamePVPModeSettlementPlayerInfoSprite::create(seat)) {
            rows.push_back(row);
        }
    }
    adjustmentAllGamePlayerInfoSpriteCoordinate(rows);
}

bool GamePVP1V1FreeModeSettlementLayer::onInitDialog() {
    const bool built = GamePVPModeSettlementLayerBase::onInitDialog();
    setCurrentLayerCutoverTabVisible(false);
    return built;
}

// A player's row

bool GamePVPModeSettlementPlayerInfoSprite::init() {
    if (!Sprite::init() || getContentSize().width <= 0) {
        return false; // without its background picture
    }
    showPlayerPortraitAndNameInfo();
    return true;
}

void GamePVPModeSettlementPlayerInfoSprite::showPlayerPortraitAndNameInfo() {
    const Size size = getContentSize();
    auto* window = ClippingNode::create(Sprite::create("ui_Scoreboard_pvp_playerheromask.png"));
    window->setAlphaThreshold(0.5F);
    addNode(this, window, {size.width / 2 + 65, size.height / 2});
    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(seat_.heroID)) {
        std::string name = hero->getHeroCardImageName();
        constexpr std::size_t kEnding = 11;
        name =
            name.size() > kEnding ? name.substr(0, name.size() - kEnding) + "cardsmall.png" : name;
        addSprite(window, name, {}, {.scale = 1.2F});
    }
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(seat_.portraitID)) {
        Sprite* face = addSprite(this, portrait->getImagePath(), {}, {.scale = 0.35F, .z = 1});
        face->setPosition(12 + face->getContentSize().width * 0.35F / 2, size.height / 2);
        addSprite(this, "ui_frame_portrait_unlocked.png", face->getPosition(), {.scale = 0.7F});
    }
    auto* name = LabelTTF::create(getSpecifyLengthNickName(seat_.nickName, 96), "Arial", 18);
    name->setColor({253, 228, 135});
    addNode(this, name, {0.45F * size.width + 20, 0.75F * size.height}, {.z = 100});
    const char* badges[] = {"ui_Scoreboard_pvp_playerflee.png", "ui_Scoreboard_pvp_playerlose.png",
                            "ui_Scoreboard_pvp_playerwin.png"};
    addSprite(this, badges[std::min<std::size_t>(seat_.gameResult, 2)],
              {0.45F * size.width, 0.4F * size.height});
    addSprite(this, getRoleSpriteFrameNameAsRole(seat_.role),
              {0.91F * size.width, 0.34F * size.height}, {.scale = 0.2F});
    addSprite(this, "ui_icon_softcurrencybig.png", {0.75F * size.width, 0.9F * size.height},
              {.scale = 0.6F});
    addLabel(this, formatText("+ %d", seat_.rewardGold), {0.85F * size.width, 0.9F * size.height},
             {.font = kFontAmount, .scale = 0.6F});
}

} // namespace grumbleton
