/*
 * Plays the settlement of a won tower floor as timed actions that start one another. The entry
 * method stores the rewards and shows the heroes' experience; from there two chains run side by
 * side off one common wait. One belongs to the door and carries the beaten boss, the fall, the
 * opening and the new title. The other belongs to the counters, which lead to the bonus panels and
 * at last to the buttons. They share no signal, so their order on screen rests on the delays
 * alone. Later steps find their sprites through weak references and mostly skip work when one has
 * gone.
 */
#include "base/Format.h"
#include "battle/scene/GameScene.h"
#include "battle/table/GameLayer.h"
#include "battle/table/show/TableTips.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/SkinPictures.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

// A won floor's settlement, as a chain of timed steps: the heroes' experience; the beaten boss
// crossed out while the door of the next floor falls over it, opens and shows the next boss; the
// base rewards counting up on the halo; one panel per bonus; and the buttons.

namespace grumbleton {
namespace {

using Board = PVCVarezoResultLayer;

// One below the layer's own -129. Touch priorities go lowest first, so the buttons get a touch
// before the layer that lies under them.
constexpr int kButtonPriority = -130;
constexpr int kHeroUpgradePriority = -14;
// Above all else that is added to the layer here: the door is at 1, the panels at 3, the buttons
// at 5, and the next boss and its particles at 15 and 16.
constexpr int kHeroUpgradeZ = 265;
// Used twice, for the start position and for the length of the fall, so that the door lands in the
// same place whatever the value.
constexpr float kDoorRise = 240; ///< Above the top edge at the start.
constexpr float kDoorLift = 25;  ///< Where it lands, above the middle.
constexpr float kNextBossLift = 55;
constexpr float kTitleRibbonWidth = 270; ///< The words' room on the floor title.
constexpr float kBonusMargin = 10;       ///< Between a bonus title and the window's right edge.
constexpr float kCaptionMargin = 8;      ///< Between a button's caption and its rim, on each side.
constexpr Color kGrey{125, 125, 125};
constexpr const char* kDoor = "u_devilstower_door";
constexpr const char* kDoorDust = "u_devilstower_door2";
constexpr const char* kDoorParticles = "u_devilstower_door_particle_01.plist";
// These indices pick one entry each from a list of texts, so they must follow the order of that
// list.
constexpr std::size_t kSettingsReturnText = 10;
// Of the dojo's reward texts.
constexpr std::size_t kLordshipBonusText = 8;
constexpr std::size_t kGoodsBonusText = 9;
// The tower's texts.
constexpr std::size_t kNextText = 11;
constexpr std::size_t kQuitText = 12;
constexpr std::size_t kClimbedText = 29;

// Counts the bosses in the player's progress, so the top floor's number equals this count. The
// result is narrowed to eight bits and holds only up to 255 floors.
std::uint8_t floorCount() {
    return static_cast<std::uint8_t>(
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().floorBossInfo.size());
}

// The one place shared by the beaten boss, its cross, the landed door and the stencil that clips
// it. They line up only while all of them take it from here.
Point doorPlace() {
    return winCenter() + Point{0, kDoorLift};
}

const char* rewardIcon(TowerBonusRow::Kind kind) {
    switch (kind) {
    case TowerBonusRow::Kind::Experience:
        return "ui_icon_experience.png";
    case TowerBonusRow::Kind::Gold:
        return "ui_icon_softcurrencybig.png";
    case TowerBonusRow::Kind::Diamonds:
        return "ui_icon_hardcurrencybig.png";
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return "";
}

// Level 0 means no lordship and is not looked up. A level without a record ends the same way, with
// the "00" badge, so the caller gets a picture name in both cases.
std::string lordshipBadge() {
    const int level = playerInfo().getPlayerLordShipLevel();
    const LordshipLevelRewardInfo* badge =
        level == 0
            ? nullptr
            : gameData().standing().getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(
                  level);
    return badge != nullptr ? badge->getLordshipImageName() : "ui_icon_lordship_00.png";
}

/// The panel's own icon, at its scale, and its title.
std::pair<std::string, float> bonusIcon(const TowerBonusRow& row) {
    switch (row.source) {
    case TowerBonusRow::Source::Event:
        return {"ui_icon_mode_event.png", 0.89F};
    case TowerBonusRow::Source::Lordship:
        return {lordshipBadge(), 1};
    case TowerBonusRow::Source::Goods:
        // Goods have one icon for experience and share the other among the remaining kinds, so the
        // kind matters here while the event and lordship icons ignore it.
        return {row.kind == TowerBonusRow::Kind::Experience ? "ui_icon_goods028.png"
                                                            : "ui_icon_goods026.png",
                1};
    }
    return {};
}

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

} // namespace

void PVCVarezoResultLayer::showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
    const ArrayList<GameSingleHeroGotExpInfo>& heroes, const GameRewardAssembleInfo& experience,
    const GameRewardAssembleInfo& gold, const GameRewardAssembleInfo& diamonds) {
    // The supply choice has to leave the screen before the rewards take its place. The weak
    // references are emptied along with the nodes, and the lists are cleared after that.
    for (auto& sprite : supplySprites_) {
        removeAndForget(sprite);
    }
    supplySprites_.clear();
    for (auto& line : description_) {
        removeAndForget(line);
    }
    description_.clear();
    removeAndForget(prompt_);
    removeAndForget(promptAnimation_);
    // Copied into the layer because the counters and the bonus panels read them seconds later,
    // when the arguments of this call may be gone.
    experience_ = experience;
    gold_ = gold;
    diamonds_ = diamonds;
    isPresentingRewards_ = true;
    // The portrait callback is handed on, so a touched hero card is answered by the owner of this
    // screen and not here.
    heroUpgrade_ = addChild(HeroUpgradeAnimationLayer::create(heroes, callbacks_.portrait, false,
                                                              false, kHeroUpgradePriority),
                            kHeroUpgradeZ);
    // With a level-up on show, the rest waits for the player to close it; without one nothing
    // would ever call back, so the next step is started directly. Exactly one of the two branches
    // must start it, or the door and the counters would run twice or not at all.
    if (heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->registerResultLayerNextEvent(
            [this](Node*) { showPagodaRewardAnimationOnPVCVarezoResultLayer(); });
    } else {
        showPagodaRewardAnimationOnPVCVarezoResultLayer();
    }
}

/// After the heroes' experience, or after the level-up that the player has closed.
void PVCVarezoResultLayer::showPagodaRewardAnimationOnPVCVarezoResultLayer() {
    // Seconds before the beaten boss appears. Both chains below are offset by it, which keeps the
    // door and the counters in step whatever time the heroes' cards take.
    float wait = 0;
    if (heroUpgrade_ && heroUpgrade_->getIsHaveUpgradeHero()) {
        heroUpgrade_->playHeroUpgradeMoveAnimation();
        wait = heroUpgrade_->getDelayAnimationDelta();
    } else if (heroUpgrade_) {
        // Without a level-up the door sequence starts one second before the cards' delay is over:
        // a delay of 2.5 gives a wait of 1.5.
        wait = heroUpgrade_->getDelayAnimationDelta() - 1;
    }
    // The subtraction above can fall below zero, as a delay of 0.6 gives -0.4; the sequence then
    // starts at once.
    wait = std::max(0.0F, wait);
    // The armature data must be registered before an armature is created from it. The dust is
    // registered here too, though it is created only when the door opens.
    addArmatureFileInfo("u_devilstower_door.ExportJson");
    addArmatureFileInfo("u_devilstower_door2.ExportJson");
    Armature* door =
        addNode(this, Armature::create(kDoor), {winWidth() / 2, winHeight() + kDoorRise}, {.z = 1});
    door_ = door;
    // The fall undoes the rise and half the window's height, less the lift. In a window 720 high
    // the door starts at 960, moves by -575 and lands at 385, which is 25 above the middle. It
    // lands at wait + 1.85 s, and the first door step is called there, before the short shake to
    // either side.
    door->runAction(sequence(
        delay(wait), call([this](Node*) { showCurrentDefeatBoss(); }), delay(1.35F),
        easeExponentialIn(moveBy(0.5F, {0, kDoorLift - winHeight() / 2 - kDoorRise})),
        call([this](Node*) { onResponsePlayGamePagodaFirstAnimation(); }), rotateTo(0.042F, -1),
        rotateTo(0.042F, 1), rotateTo(0.042F, -1), rotateTo(0.042F, 0)));
    // The counters are timed by a node of their own, apart from the door's actions. They start at
    // wait + 2.4 s, about half a second after the landing and well before the door stands open at
    // wait + 4.75 s. The node removes itself a second later.
    auto* clock = addChild(Node::create());
    clock->runAction(sequence(delay(wait + 2.4F), call([this](Node*) {
                                  onResponsePlayGamePagodaRewardIncreaseAnimation();
                              }),
                              delay(1), removeSelf()));
}

/// A floor's boss in its niche; held, it tells of the boss.
Node* PVCVarezoResultLayer::addBossPicture(Node* background, std::uint8_t floorNumber) {
    // Floor numbers count from 1 here, while the tower table is indexed from 0; callers pass the
    // number, not the index.
    const std::uint16_t bossID =
        playerInfo().getSingleFloorGameVarezoBossInfo(floorNumber).bossHeroID;
    auto* boss = ZoomInOutButtonSprite::create(heroPicture(bossID, SkinPicture::Tower), kPriority,
                                               false, true);
    boss->setScaleFactor(1);
    // The boss's hero id travels as the tag, so whoever is handed the button can tell which hero
    // it shows.
    return addNode(background, boss, background->getContentCenter(), {.tag = bossID});
}

void PVCVarezoResultLayer::showCurrentDefeatBoss() {
    const ArrayList<TowerFloorDetail>& floors = gameData().tower().getGameVarezoDetailInfoArray();
    // Floor 3 has its record at index 2. Without a record the boss and the cross are left out, and
    // the door and the counters go on by themselves.
    if (!floors.hasIndex(floorNumber_ - 1)) {
        return;
    }
    Sprite* niche =
        addSprite(this, floors.at(floorNumber_ - 1).bossBackgroundImageName, doorPlace());
    niche->setScale(0);
    // Lets the grey set on the niche at the end reach the boss's picture, which is its child.
    niche->setCascadeColorEnabled(true);
    addBossPicture(niche, floorNumber_);
    Sprite* cross = addSprite(this, "u_frame_devilstower_boss_x.png", doorPlace());
    cross->setColor(kGrey);
    cross->setScale(0);
    cross->setOpacity(60);
    // The cross stays at scale 0 for 0.4 s, jumps to 5.8 times its size, then slams down to 1.4
    // and settles at 1.6, the niche's own final scale. The niche needs 0.38 s to grow and turn
    // grey, so the cross strikes just after that.
    cross->runAction(sequence(delay(0.4F), scaleTo(0, 5.8F),
                              spawn(fadeTo(0.2F, 255), scaleTo(0.12F, 1.4F)),
                              scaleTo(0.06F, 1.6F)));
    niche->runAction(sequence(scaleTo(0.3F, 1.8F), scaleTo(0.08F, 1.6F),
                              call([](Node* beaten) { beaten->setColor(kGrey); })));
}

/// The door has landed: from now on only what lies within its frame is seen of it.
void PVCVarezoResultLayer::onResponsePlayGamePagodaFirstAnimation() {
    // The door may have gone with the layer's other children; then the steps that open it are not
    // scheduled either.
    Armature* door = door_.get();
    if (door == nullptr) {
        return;
    }
    // The clipping node stays at the layer's origin, so the stencil can use the same place as the
    // door, and the door keeps its position unchanged when it becomes the node's child.
    auto* frame = ClippingNode::create(Sprite::create("u_devilstower_door04.png"), 0);
    frame->getStencil()->setPosition(doorPlace());
    // Taking the door from its parent may drop the last strong reference, as door_ is weak. This
    // one keeps it alive until the clipping node owns it.
    Ref<Armature> keep(door);
    // Removed without cleanup, because this call comes from the middle of the door's own sequence:
    // a cleanup would stop the shake that still has to run.
    door->removeFromParent(false);
    frame->addChild(door);
    addChild(frame, 1);
    door->playByIndex(0);
    runAction(
        sequence(delay(0.2F), call([this](Node*) { onResponsePlayGamePagodaSecondAnimation(); })));
}

void PVCVarezoResultLayer::onResponsePlayGamePagodaSecondAnimation() {
    if (!door_) {
        return;
    }
    door_->playByIndex(1);
    // The door's second movement gets 2.7 s before the third follows. The dust lives for 2.3 s, so
    // it has cleared when the door stands open.
    runAction(
        sequence(delay(2.7F), call([this](Node*) { onResponsePlayGamePagodaThirdAnimation(); })));
    // The door is a child of the clipping node by now. Its position still fits the layer because
    // that node sits at the origin.
    Armature* dust = addNode(this, Armature::create(kDoorDust), door_->getPosition());
    dust->playByIndex(0);
    dust->runAction(sequence(delay(2.3F), removeSelf()));
}

/// The door stands open: the title names the next floor, whose boss waits inside.
void PVCVarezoResultLayer::onResponsePlayGamePagodaThirdAnimation() {
    // The old floor's words go before either new title is set, so the two never overlap.
    removeAndForget(floorLabel_);
    const int floors = floorCount();
    const int next = floorNumber_ + 1;
    if (Sprite* bar = titleBar_.get()) {
        // True only after the top floor: with 45 floors and floor 45 beaten, next is 46. The bar
        // is then emptied for the words of a climbed tower, shrunk to fit the ribbon.
        if (next > floors) {
            bar->removeAllChildren();
            addLabel(bar, towerTexts()[kClimbedText], bar->getContentCenter() + Point{0, 20},
                     {.scale = 1.9F, .fitWidth = kTitleRibbonWidth});
        } else {
            floorLabel_ = addColorLabel(bar, towerFloorTitle(next),
                                        bar->getContentCenter() + Point{0, 20}, {.scale = 2});
        }
        addParticles(this, kDoorParticles, bar->getPosition(), 3);
    }
    if (!door_) {
        return;
    }
    door_->playByIndex(2);
    if (next < floors) {
        showNextBoss(door_->getPosition());
    }
}

void PVCVarezoResultLayer::showNextBoss(Point door) {
    const ArrayList<TowerFloorDetail>& floors = gameData().tower().getGameVarezoDetailInfoArray();
    // The index of the next floor equals the number of the beaten one: after floor 3, index 3
    // holds floor 4. The boss picture takes a floor number, hence the + 1 further down.
    if (!floors.hasIndex(floorNumber_)) {
        return;
    }
    const Point place = door + Point{0, kNextBossLift};
    addParticles(this, kDoorParticles, place, 16);
    // Placed at 15, above the clipped door at 1, since it has to be seen in the doorway and is not
    // a child of the door.
    Sprite* niche =
        addSprite(this, floors.at(floorNumber_).bossBackgroundImageName, place, {.z = 15});
    // Makes the boss's picture fade in with its niche instead of standing there at once.
    niche->setCascadeOpacityEnabled(true);
    niche->setOpacity(0);
    niche->runAction(fadeTo(0.4F, 255));
    // The cast holds because addBossPicture creates just this type and returns it as a plain node.
    auto* boss = static_cast<ZoomInOutButtonSprite*>(
        addBossPicture(niche, static_cast<std::uint8_t>(floorNumber_ + 1)));
    // The first handler shows the tip for a held picture, the second takes it away. The scene and
    // its table are looked up at that moment, and nothing happens when the layer's parent is not a
    // game scene.
    boss->setHoldForTip({this,
                         [this](Node* button) {
                             if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
                                 if (GameLayer* table = scene->getGameLayer()) {
                                     table->tips().showHeroListTip(button);
                                 }
                             }
                         }},
                        {this, [this] {
                             if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
                                 if (GameLayer* table = scene->getGameLayer()) {
                                     table->tips().delHeroListTip();
                                 }
                             }
                         }});
}

// Counting

/// The base rewards side by side on the halo, each counting up in turn; then the bonuses.
void PVCVarezoResultLayer::onResponsePlayGamePagodaRewardIncreaseAnimation() {
    // Starts at scale 0. The counters are its children, so they grow into view with it.
    Sprite* halo = addSprite(this, "ui_Scoreboard_pvc_halo_reward_02.png",
                             {winWidth() / 2, winHeight() / 4}, {.scale = 0});
    const struct {
        Reward reward;
        const char* icon;
        std::uint16_t amount;
    } all[] = {{Reward::Experience, "ui_icon_experience.png", experience_.base},
               {Reward::Gold, "ui_icon_softcurrencybig.png", gold_.base},
               {Reward::Diamonds, "ui_icon_hardcurrencybig.png", diamonds_.base}};
    // Both lists are filled together, so one index means the same counter in each.
    std::vector<Node*> holders;
    std::vector<std::pair<NumCountDownLabel*, int>> targets;
    for (const auto& each : all) {
        // A reward with no base amount gets no counter and takes no room on the halo. Its entry in
        // counters_ stays empty, so a later bonus of that kind shows its panel but finds no
        // counter to raise.
        if (each.amount == 0) {
            continue;
        }
        Node* holder = halo->addChild(Node::create());
        // Indexed by the kind of reward and not by the place on the halo, so that the bonuses find
        // the right counter even when an earlier kind was left out.
        Counter& counter = counters_[static_cast<int>(each.reward)];
        counter.icon = addSprite(holder, each.icon, {0, 10});
        auto* label = NumCountDownLabel::create(kFontAmount);
        counter.label = addNode(holder, label, {0, -label->getHeight() / 2});
        holders.push_back(holder);
        targets.emplace_back(label, each.amount);
    }
    // Holds the label weakly, since the action may run after the label has gone; the sound is
    // played all the same.
    const auto countTo = [](const std::pair<NumCountDownLabel*, int>& target) {
        return call(
            [label = WeakRef<NumCountDownLabel>(target.first), value = target.second](Node*) {
                playSound("SFX_General_GetCoin.mp3");
                if (label) {
                    label->setValue(value, true);
                }
            });
    };
    // Leads on to the bonuses. It has to be scheduled once and only once: on the halo for no or
    // one counter, otherwise on the last holder. A second start would draw from the same
    // nextBonus_ and bring the buttons twice.
    const auto thenBonuses = [this] { return call([this](Node*) { createAdditionAnimation(); }); };
    std::vector<Action> grow{scaleTo(0.125F, 1.05F, 0.3F), scaleTo(0.083F, 1)};
    if (holders.empty()) {
        grow.push_back(thenBonuses());
        halo->runAction(sequence(std::move(grow)));
        return;
    }
    // Depends on how many counters are shown, so it can be worked out only after the empty rewards
    // have been dropped. One offset is needed for each holder.
    const std::vector<float> offsets = towerCounterOffsets(static_cast<int>(holders.size()));
    for (std::size_t index = 0; index < holders.size(); ++index) {
        holders[index]->setPosition(halo->getContentCenter() + Point{offsets[index], 0});
    }
    // The first counter has no pop of its own: it grows with the halo in 0.208 s and then counts
    // for 0.5 s. That sum is the 0.708 s by which the next one waits.
    grow.push_back(countTo(targets.front()));
    grow.push_back(delay(0.5F));
    if (holders.size() == 1) {
        grow.push_back(thenBonuses());
    }
    halo->runAction(sequence(std::move(grow)));
    // Each further counter pops in 0.708 s after the one before it, and the last leads on.
    for (std::size_t index = 1; index < holders.size(); ++index) {
        holders[index]->setScale(0);
        // These run from the same moment as the halo's sequence, so the delay is a multiple and
        // not a single step. The second counter starts at 0.708 s and the third at 1.416 s; each
        // takes 0.64 s, so with three the bonuses begin after about 2.06 s.
        std::vector<Action> pop{delay(0.708F * static_cast<float>(index)),
                                scaleTo(0, 1.8F),
                                scaleTo(0.1F, 1.1F),
                                scaleTo(0.04F, 1),
                                countTo(targets[index]),
                                delay(0.5F)};
        if (index + 1 == holders.size()) {
            pop.push_back(thenBonuses());
        }
        holders[index]->runAction(sequence(std::move(pop)));
    }
}

/// One panel for the next bonus, pushing the earlier ones up; the buttons once none is left.
void PVCVarezoResultLayer::createAdditionAnimation() {
    // Built before it is known whether a bonus is left. With none, the empty and invisible panel
    // only serves as the timer that brings the buttons after half a second.
    auto* panel = Node::create();
    panel->setAnchorPoint({1, 0});
    panel->setContentSize({100, 1});
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(0);
    addNode(this, panel, {0.75F * winWidth() + 130, winHeight() / 4 - 27}, {.z = 3});
    // Worked out afresh on each call from the three stored rewards, which must not change
    // meanwhile, because nextBonus_ is a position in this list.
    const std::vector<TowerBonusRow> rows = towerBonusRows(experience_, gold_, diamonds_);
    if (nextBonus_ >= rows.size()) {
        panel->runAction(sequence(
            delay(0.5F), call([this](Node*) { onResponsePlayGamePagodaBtnAppearAnimation(); })));
        return;
    }
    const TowerBonusRow row = rows[nextBonus_++];
    const auto [icon, iconScale] = bonusIcon(row);
    addSprite(panel, icon, {-12, 0}, {.scale = iconScale});
    // The column starts near the last quarter of the window; a longer title shrinks to the room
    // left of it.
    const float titleRoom = winWidth() - panel->getPositionX() + panel->getWidth() - 16;
    addLabel(panel, bonusTitle(row.source), {16, 15},
             {.font = kFontBody,
              .scale = 0.9286F,
              .anchor = kAnchorLeft,
              .fitWidth = titleRoom - kBonusMargin});
    addLabel(panel, formatText("+%u", int{row.amount}), {16, -15},
             {.font = kFontAmount, .anchor = kAnchorLeft});
    addSprite(panel, rewardIcon(row.kind), {102, -15}, {.scale = 0.9F});
    // Each earlier panel rises by 70. Their own movements are over by then, because the next panel
    // is made at the end of the previous one's sequence, so the steps add up and the column stays
    // evenly spaced.
    for (const auto& earlier : bonusPanels_) {
        if (earlier) {
            earlier->runAction(moveBy(0.25F, {0, 70}));
        }
    }
    bonusPanels_.emplace_back(panel);
    // Goes by the number, so both enumerations must list experience, gold and diamonds in the same
    // order.
    const auto reward = static_cast<Reward>(static_cast<int>(row.kind));
    const int target = row.countTo;
    // Growing, popping the icon and counting follow strictly one after another, and the last call
    // asks for the next panel. A panel takes 1 s in all, or 1.3 s when its row pauses longer.
    panel->runAction(sequence(spawn(fadeTo(0.2F, 255), scaleTo(0.3F, 1.4F), moveBy(0.3F, {0, 30})),
                              call([this, reward](Node*) { popCounterIcon(reward); }),
                              call([this, reward, target](Node*) {
                                  playSound("SFX_General_GetCoin.mp3");
                                  if (NumCountDownLabel* counter =
                                          counters_[static_cast<int>(reward)].label.get()) {
                                      counter->setValue(target, true);
                                  }
                              }),
                              delay(0.5F), scaleTo(0.2F, 1), delay(row.pausesLonger ? 0.3F : 0),
                              call([this](Node*) { createAdditionAnimation(); })));
}

void PVCVarezoResultLayer::popCounterIcon(Reward reward) {
    // No icon means that the base amount was zero; the sound is then left out too.
    Sprite* icon = counters_[static_cast<int>(reward)].icon.get();
    if (icon == nullptr) {
        return;
    }
    playSound(reward == Reward::Gold       ? "SFX_General_GetCoin.mp3"
              : reward == Reward::Diamonds ? "SFX_General_GetGem.mp3"
                                           : "SFX_General_GetHero.mp3");
    // Ends at 1.3, so a counter that has received a bonus stays larger than it was.
    icon->runAction(sequence(scaleTo(0.1F, 1.8F), scaleTo(0.1F, 1.3F)));
}

void PVCVarezoResultLayer::onResponsePlayGamePagodaBtnAppearAnimation() {
    // After the top floor there is nowhere further to go: the way out then stands alone in the
    // middle and takes its caption from the settings' texts.
    const bool hasNextFloor = floorNumber_ < floorCount();
    const ClickableButtonLabelStyle quitLabel{
        .text = hasNextFloor ? towerTexts()[kQuitText]
                             : languageText().getSettingLayerLabelInfo()[kSettingsReturnText],
        .scale = 1.7F};
    auto* quit = ClickableButtonSprite::create("ui_button_Scoreboard_return.png", quitLabel, "",
                                               kButtonPriority, true, true);
    quit->registTouchEventListener({}, {this, &Board::onQuit}, {});
    quit->setLabelPosition(quit->getWidth() / 2, quit->getHeight() / 2 - 21);
    quit->getLabel()->shrinkToFit(quit->getWidth() - 2 * kCaptionMargin);
    // Untouchable until popIn has finished, 0.29 s later, so a button cannot be pressed while it
    // is still growing.
    quit->setIsCanTouch(false);
    quit->setScale(0);
    const float y = 30 + quit->getHeight() / 2;
    addNode(this, quit,
            {hasNextFloor ? winWidth() / 2 - quit->getWidth() / 2 - 20 : winWidth() / 2, y},
            {.z = 5});
    const auto popIn = [](ClickableButtonSprite* button) {
        button->runAction(sequence(
            scaleTo(0.2F, 1.3F), scaleTo(0.05F, 1.15F), scaleTo(0.04F, 1.1F), call([](Node* ready) {
                static_cast<ClickableButtonSprite*>(ready)->setIsCanTouch(true);
            })));
    };
    popIn(quit);
    if (!hasNextFloor) {
        return;
    }
    auto* next = ClickableButtonSprite::create(
        "ui_button_Scoreboard_next.png",
        ClickableButtonLabelStyle{.text = towerTexts()[kNextText], .scale = 1.7F}, "",
        kButtonPriority, true, true);
    next->registTouchEventListener({},
                                   [this](Node*) {
                                       playSound(sounds::kButton);
                                       // The screen passes itself and stays in place; what happens
                                       // to it next is up to the receiver.
                                       callbacks_.next(this);
                                   },
                                   {});
    next->setLabelPosition(next->getWidth() / 2, next->getHeight() / 2 - 21);
    next->getLabel()->shrinkToFit(next->getWidth() - 2 * kCaptionMargin);
    next->setIsCanTouch(false);
    next->setScale(0);
    addNode(this, next, {winWidth() / 2 + next->getWidth() / 2 + 20, y}, {.z = 5});
    popIn(next);
}

} // namespace grumbleton
