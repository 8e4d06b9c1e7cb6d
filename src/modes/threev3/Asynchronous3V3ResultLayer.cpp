/*
 * Presents the outcome of a 3v3 battle as a timed sequence over a darkened screen. The constructor
 * picks the heroes to show and sets the bonuses aside in pending_; onInitDialog then builds the
 * win or the loss. A win creates the nodes of its first stages hidden and tagged. Each stage finds
 * its nodes by tag and starts the next from its own action: the opponent is crossed out, their
 * credit falls, the own credit rises, the bonuses are added, the exit button comes in. The
 * experience rows run on a separate timer beside that chain. One counter serves both credits and
 * then the gold.
 */
#include "modes/threev3/Asynchronous3V3ResultLayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

using Board = Asynchronous3V3ResultLayer;

constexpr int kUpgradeZ = 355;
constexpr int kUpgradePriority = -14;
constexpr int kCounterZ = 16;
// One above kUpgradeZ, so that the experience rows are drawn over the hero upgrade layer, which
// may still be up when they appear.
constexpr int kExperienceRowZ = 356;
constexpr Color kOpponentName{206, 63, 1};
constexpr Color kGreyed{125, 125, 125};
constexpr std::size_t kLordshipTitle = 8;
constexpr std::size_t kBoostTitle = 9;

// These index pending_, so their order must match the constructor's initialiser: experience, gold,
// diamonds, each with the lordship bonus before the boost bonus.
enum Pending {
    kLordshipExperience,
    kBoostExperience,
    kLordshipGold,
    kBoostGold,
    kLordshipGems,
    kBoostGems
};

std::string lordshipIcon() {
    const int level = playerInfo().getPlayerLordShipLevel();
    const LordshipLevelRewardInfo* row =
        gameData().standing().getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(level);
    // Level 0, or a level without a row in the table, falls back to the 00 image. The row is
    // dereferenced only after both tests have passed.
    return level > 0 && row != nullptr ? row->getLordshipImageName() : "ui_icon_lordship_00.png";
}

// The lift is in the frame's own units and is scaled along with it: 14.4 at a scale of 0.8 raises
// the portrait by 11.52. An ID without a table entry leaves the frame empty. Placing the returned
// frame is up to the caller.
Sprite* addPortrait(Node* parent, std::uint16_t portraitID, float scale, float lift) {
    Sprite* frame = Sprite::create("ui_mainmenu_portrait_frame.png");
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(portraitID)) {
        addSprite(frame, portrait->getImagePath(), frame->getContentCenter() + Point{0, lift},
                  {.scale = 0.9F});
    }
    frame->setScale(scale);
    parent->addChild(frame);
    return frame;
}

} // namespace

// The heroes and bonuses are read from result_, because the parameter of nearly the same name has
// been moved from by then. This relies on the class declaring result_ ahead of heroes_ and
// pending_, since members are initialised in declaration order. An outcome other than kWon counts
// as a loss.
Asynchronous3V3ResultLayer::Asynchronous3V3ResultLayer(Game3V3ModeGameOverServerResultInfo result,
                                                       Game3V3ModeCounterpartPlayerInfo opponent,
                                                       const Game3V3ModeSelfPlayerInfo& own,
                                                       NodeCallback portraitEvent,
                                                       std::uint8_t outcome)
    : DialogLayer(kPriority),
      result_(std::move(result)),
      opponent_(std::move(opponent)),
      heroes_(heroesToShow(result_.heroResults, own.lineUp)),
      pending_{result_.experience.lordshipBonus, result_.experience.boostBonus,
               result_.gold.lordshipBonus,       result_.gold.boostBonus,
               result_.diamonds.lordshipBonus,   result_.diamonds.boostBonus},
      won_(outcome == kWon),
      portraitEvent_(std::move(portraitEvent)) {}

// Keeps the results of heroes in the team, in their given order, except that the hero of slot 2 is
// taken out and put back in second place. With 22 in slot 2 and a team of 11, 22 and 33, the
// results 22, 11, 33, 44 become 11, 22, 33.
ArrayList<GameSingleHeroGotExpInfo> Asynchronous3V3ResultLayer::heroesToShow(
    const ArrayList<GameSingleHeroGotExpInfo>& results,
    const ArrayList<Game3V3ModeSingleHeroInfo>& team) {
    std::uint16_t led = 0;
    for (const Game3V3ModeSingleHeroInfo& hero : team) {
        if (hero.slot == 2) {
            led = hero.heroID;
        }
    }
    ArrayList<GameSingleHeroGotExpInfo> shown;
    std::optional<GameSingleHeroGotExpInfo> leader;
    for (const GameSingleHeroGotExpInfo& hero : results) {
        const bool inTeam = std::ranges::any_of(team, [&](const Game3V3ModeSingleHeroInfo& member) {
            return member.heroID == hero.heroID;
        });
        if (!inTeam) {
            continue;
        }
        // Only the first result of the slot 2 hero is held back; a repeated one joins the others,
        // so no team result is lost.
        if (hero.heroID == led && !leader) {
            leader = hero;
        } else {
            shown.add(hero);
        }
    }
    if (leader) {
        // Second place, or last when the team brought back fewer than two others.
        const int at = std::min(1, shown.count());
        shown.insert(*leader, at);
    }
    return shown;
}

bool Asynchronous3V3ResultLayer::onInitDialog() {
    // Children of equal z are drawn in the order they were added, so the shade has to go in before
    // the board.
    addChild(ColorLayer::create(Rgba{kBlack, 200}));
    Sprite* board = addSprite(this, "ui_background_Scoreboard.png", winCenter(), {.scale = 2});
    board->setRotation(90);
    playSound(won_ ? sounds::kVictory : sounds::kDefeated);
    if (won_) {
        buildWin();
    } else {
        buildLoss();
    }
    return true;
}

void Asynchronous3V3ResultLayer::addUpgrade() {
    upgrade_ = addChild(
        HeroUpgradeAnimationLayer::create(heroes_, portraitEvent_, true, false, kUpgradePriority),
        kUpgradeZ);
}

// Gives the seconds that the win's first stage must wait for the upgrade layer. When a hero has
// been upgraded, it also starts that layer's move animation and returns the whole delay. Otherwise
// the wait is a second shorter but not below 0: 2.4 becomes 1.4, and 0.6 becomes 0. Without the
// layer there is no wait.
float Asynchronous3V3ResultLayer::afterUpgrade() {
    if (upgrade_ && upgrade_->getIsHaveUpgradeHero()) {
        upgrade_->playHeroUpgradeMoveAnimation();
        return upgrade_->getDelayAnimationDelta();
    }
    return upgrade_ ? std::max(0.0F, upgrade_->getDelayAnimationDelta() - 1) : 0;
}

NumCountDownLabel* Asynchronous3V3ResultLayer::counter() const {
    return getChildByTag<NumCountDownLabel>(kCounterTag);
}

ClickableButtonSprite* Asynchronous3V3ResultLayer::returnButton() const {
    return getChildByTag<ClickableButtonSprite>(kReturnTag);
}

// Undoes the change to get the credit the counter starts from. The sum is done in int, so it
// cannot wrap: 1200 after +25 gives 1175, and 980 after -20 gives 1000. A credit of 5 after +8
// would give -3 and is raised to 0.
int Asynchronous3V3ResultLayer::creditBefore(std::uint16_t credit, std::int16_t change) {
    return std::max(0, int{credit} - change);
}

// The win

void Asynchronous3V3ResultLayer::buildWin() {
    Sprite* title = addSprite(this, "ui_label_Scoreboard_youwin.png",
                              {winWidth() / 2, winHeight() / 2 + 235}, {.scale = 2.5F, .z = 2});
    title->setOpacity(0);
    title->runAction(
        sequence(delay(0.2F), spawn(scaleTo(0.2F, 1.4F), fadeIn(0.2F)), scaleTo(0.06F, 1.55F)));

    Sprite* frame = addPortrait(this, opponent_.portraitID, 0.8F, 14.4F);
    frame->setPosition(winCenter());
    frame->setTag(kOpponentFrameTag);
    frame->setCascadeColorEnabled(true);
    frame->setCascadeOpacityEnabled(true);
    // The neighbours are placed around the frame as it will be at scale 0.8, its size once it has
    // grown, although it starts at scale 0.
    const float frameWidth = frame->getWidth() * 0.8F;
    const float frameBottom = winCenter().y - frame->getHeight() * 0.8F / 2;
    frame->setScale(0);
    Sprite* cross = addSprite(this, "u_frame_devilstower_boss_x.png", winCenter() - Point{0, 30},
                              {.scale = 0, .tag = kCrossTag});
    cross->setOpacity(60);

    auto* counter = NumCountDownLabel::create(kFontAmount);
    // Starts from the credit before the fight, so that there is a difference to show when the
    // final value is set later.
    counter->setValue(creditBefore(result_.opponentCredit, result_.opponentCreditChange), false);
    addNode(this, counter, {winWidth() / 2, frameBottom - 15},
            {.z = kCounterZ, .tag = kCounterTag});
    counter->setOpacity(0);
    Sprite* icon = addSprite(this, "ui_icon_3v3_defensiverecords_score.png",
                             {winWidth() / 2 - frameWidth / 2 + 20, frameBottom - 15},
                             {.scale = 1.3F, .z = kCounterZ, .tag = kCreditIconTag});
    icon->setOpacity(0);
    Sprite* drop =
        addSprite(this, "ui_3v3_drop.png", {winWidth() / 2 + frameWidth / 2 - 20, frameBottom - 15},
                  {.tag = kDropArrowTag});
    drop->setOpacity(0);
    auto* name = LabelTTF::create(opponent_.nickName, "Arial", 24);
    name->setColor(kOpponentName);
    addNode(this, name, {winWidth() / 2, winCenter().y + frame->getHeight() * 0.4F + 35},
            {.tag = kOpponentNameTag});
    name->setOpacity(0);

    Sprite* badge = addSprite(this, "ui_3v3_settlement_win.png", winCenter(),
                              {.scale = 0, .tag = kWinBadgeTag});
    // As a child of the badge, the own portrait is hidden with it at scale 0 and appears as the
    // badge grows.
    Sprite* own =
        addPortrait(badge, static_cast<std::uint16_t>(playerInfo().getImageIndex()), 1.18F, 21.24F);
    own->setPosition(badge->getContentCenter());
    Sprite* rise = addSprite(this, "ui_3v3_up.png", {drop->getPositionX(), winHeight() / 4 - 16},
                             {.z = kCounterZ, .tag = kRiseArrowTag});
    rise->setOpacity(0);
    addReturnButton(21);

    // The timer starts at once and does not wait for the hero upgrade, so the experience rows can
    // overlap with it.
    runAction(sequence(delay(1.3F), call([this](Node*) { addExperienceRows(); })));
    addUpgrade();
    // addUpgrade must have run, as upgrade_ is used here without a check. With an upgraded hero,
    // the win sequence is left to that layer's next event; otherwise it starts right away. Either
    // way the tagged nodes above have to exist by now, because the stages use them unchecked.
    if (upgrade_->getIsHaveUpgradeHero()) {
        upgrade_->registerResultLayerNextEvent([this](Node*) { playWinAnimationHeroUpgrade(); });
    } else {
        playWinAnimationHeroUpgrade();
    }
}

void Asynchronous3V3ResultLayer::playWinAnimationHeroUpgrade() {
    // Called once, before the actions are built, so that the three share one starting point and
    // the upgrade layer's move animation is triggered a single time.
    const float d = afterUpgrade();
    getChildByTag(kOpponentFrameTag)->runAction(sequence(delay(d + 0.1F), scaleTo(0.3F, 0.8F)));
    getChildByTag(kOpponentNameTag)->runAction(sequence(delay(d + 0.3F), fadeIn(0.3F)));
    // The cross jumps to 5.8 while still hidden by its scale of 0, then slams down to its final
    // 1.6. The spawn lasts as long as its longer part, 0.2 seconds, so the next stage starts at d
    // + 0.5 + 0.2 + 0.06 = d + 0.76.
    getChildByTag(kCrossTag)->runAction(
        sequence(delay(d + 0.5F), call([](Node* cross) { cross->setScale(5.8F); }),
                 spawn(scaleTo(0.12F, 1.4F), fadeIn(0.2F)), scaleTo(0.06F, 1.6F),
                 call([this](Node*) { playerWinPlayCounterCupAndLabelAnimation(); })));
}

/// The opponent's credit falls to what the fight left it.
void Asynchronous3V3ResultLayer::playerWinPlayCounterCupAndLabelAnimation() {
    // The tint reaches the portrait inside the frame because buildWin turned on the frame's colour
    // cascade.
    getChildByTag<Sprite>(kOpponentFrameTag)->runAction(tintTo(0.01F, kGreyed));
    getChildByTag(kCreditIconTag)->runAction(fadeIn(0.5F));
    counter()->runAction(fadeIn(0.5F));
    Node* drop = getChildByTag(kDropArrowTag);
    // Raised by 20 first, so that the later move down by 20 ends where buildWin placed the arrow.
    drop->setPositionY(drop->getPositionY() + 20);
    drop->runAction(
        sequence(delay(0.5F), fadeIn(0.2F), call([this](Node*) {
                     playSound("SFX_General_GetCoin.mp3");
                     counter()->setValue(result_.opponentCredit, true);
                 }),
                 moveBy(0.5F, {0, -20}), delay(0.5F), call([this](Node*) {
                     // The fades take 0.2 seconds and the next stage starts 0.4 after them, so the
                     // counter and its icon are out of sight when that stage moves them and gives
                     // them another value. Each tag listed must belong to a child that still
                     // exists.
                     for (int tag : {1, 2, 3, 4, int{kCreditIconTag}, int{kCounterTag}}) {
                         getChildByTag(tag)->runAction(fadeOut(0.2F));
                     }
                 }),
                 delay(0.4F), call([this](Node*) { playerWinplaySelfRewardAnimation(); })));
}

/// The player's credit rises, then the rewards.
void Asynchronous3V3ResultLayer::playerWinplaySelfRewardAnimation() {
    // The counter and icon that showed the opponent's credit are used again for the player's own,
    // moved down to the height of the rising arrow.
    NumCountDownLabel* count = counter();
    count->setValue(creditBefore(result_.ownCredit, result_.ownCreditChange), false);
    Node* rise = getChildByTag(kRiseArrowTag);
    Node* icon = getChildByTag(kCreditIconTag);
    count->setPositionY(rise->getPositionY());
    icon->setPositionY(rise->getPositionY());
    Node* badge = getChildByTag(kWinBadgeTag);
    badge->runAction(sequence(
        scaleTo(0.3F, 1.1F), scaleTo(0.1F, 1), call([this, icon, rise](Node* shown) {
            // An endless action cannot be followed by another step in a sequence, so the slow
            // pulse is started as an action of its own once the badge has settled.
            shown->runAction(repeatForever(sequence(scaleTo(3, 1.02F), scaleTo(3, 0.98F))));
            icon->runAction(fadeIn(0.5F));
            counter()->runAction(fadeIn(0.5F));
            rise->setPositionY(rise->getPositionY() - 20);
            // Counted from here, the value changes at 0.7 seconds, the arrow arrives and starts to
            // leave at 1.2, and the bonuses follow at 3.13. The arrow was lowered by 20 just
            // before, so it ends at its original height.
            rise->runAction(
                sequence(delay(0.5F), fadeIn(0.2F),
                         call([this](Node*) { counter()->setValue(result_.ownCredit, true); }),
                         moveBy(0.5F, {0, 20}), call([this](Node*) { uparrowAndCupFadeOut(); }),
                         delay(1.93F), call([this](Node*) { createAdditionAnimation(); })));
        })));
    Sprite* medal = addSprite(badge, "ui_profie_medal_04.png", badge->getContentCenter());
    medal->setOpacity(0);
    // The medal turns in jumps, 45 degrees at once every 1.5 seconds, which makes a full turn in
    // 12.
    medal->runAction(sequence(delay(0.2F), fadeIn(0.3F), call([](Node* shown) {
                                  shown->runAction(
                                      repeatForever(sequence(delay(1.5F), rotateBy(0, -45))));
                              })));
}

// The bonus rows

Node* Asynchronous3V3ResultLayer::addRow(Point place, int z, std::string_view icon, float iconScale,
                                         std::size_t title, std::uint16_t amount,
                                         const char* unit) {
    auto* row = Node::create();
    // The place given is the row's right end, and scaling keeps that point fixed, so a growing row
    // extends to the left and not towards the window's edge.
    row->setAnchorPoint({1, 0});
    row->setContentSize({100, 1});
    row->setCascadeOpacityEnabled(true);
    Sprite* back = addSprite(row, "gameui_playrecord_promptbg.png", {55, 0});
    back->setScaleX(0.9F);
    back->setScaleY(1.96F);
    addSprite(row, icon, {-12, 0}, {.scale = iconScale});
    const auto& titles = languageText().getPVCPracticeDojoModeSelectlayerRewardText();
    // A longer title gets smaller letters rather than running past the strip's end.
    constexpr float kTitleLeft = 16;
    constexpr float kStripMargin = 8;
    // A title index beyond the loaded texts gives an empty caption and still a complete row.
    ExLabelBMFont* caption =
        addLabel(row, title < titles.size() ? titles[title] : std::string(), {kTitleLeft, 15},
                 {.font = kFontBody,
                  .scale = 0.9286F,
                  .anchor = kAnchorLeft,
                  .fitWidth = back->getBoundingBox().maxX() - kStripMargin - kTitleLeft});
    addLabel(row, formatText("+%u", amount), {16, -15},
             {.font = kFontAmount, .anchor = kAnchorLeft});
    addSprite(row, unit, {102, -15}, {.scale = 0.9F});
    // The row grows to 1.3 times about its right edge; a title longer than the row (as some
    // languages' are) moves it left until it stays 8 points inside the window.
    const float overhang =
        std::max(kTitleLeft + caption->getWidth() * caption->getScaleX(), 120.0F) - 100;
    // With a caption ending at 150, the overhang is 50 and the right end may lie at most at the
    // window's width less 73. Short titles count as ending at 120, which makes that limit the
    // width less 34. A place further left than the limit is kept.
    place.x = std::min(place.x, winWidth() - 8 - overhang * 1.3F);
    addNode(this, row, place, {.z = z});
    // The row is returned invisible and the caller fades it in; the opacity cascade set above
    // takes its children along.
    row->setOpacity(0);
    return row;
}

void Asynchronous3V3ResultLayer::addExperienceRows() {
    const Point place{winWidth() * 3 / 4 + 160, winHeight() / 2 - 138};
    float wait = 0;
    for (int kind : {kLordshipExperience, kBoostExperience}) {
        // Taking the amount clears its entry, so the same bonus is not shown again. The callback
        // below carries its own copy, since by the time it runs the entry is 0.
        const std::uint16_t amount = std::exchange(pending_[kind], 0);
        if (amount == 0) {
            continue;
        }
        const bool isBoost = kind == kBoostExperience;
        runAction(sequence(delay(wait), call([this, place, amount, isBoost](Node*) {
                               playSound("SFX_General_GetHero.mp3");
                               for (const WeakRef<Node>& earlier : experienceRows_) {
                                   if (earlier) {
                                       // Each new row rises by 30 as it enters and pushes the
                                       // earlier ones up by 70. The first of two rows thus ends
                                       // 100 above the starting place and the second 30 above it,
                                       // 70 apart.
                                       earlier->runAction(moveBy(isBoost ? 0.3F : 0.25F, {0, 70}));
                                   }
                               }
                               Node* row = addRow(place, kExperienceRowZ,
                                                  isBoost ? "ui_icon_goods028.png" : lordshipIcon(),
                                                  1, isBoost ? kBoostTitle : kLordshipTitle, amount,
                                                  "ui_icon_experience.png");
                               // A lordship row is finished after 0.3 + 0.5 + 0.35 = 1.15 seconds,
                               // just before the boost row arrives at 1.2 and pushes it up.
                               row->runAction(sequence(
                                   spawn(fadeIn(0.2F), scaleTo(0.3F, 1.3F), moveBy(0.3F, {0, 30})),
                                   delay(0.5F), scaleTo(isBoost ? 0.2F : 0.35F, 1)));
                               experienceRows_.emplace_back(row);
                           })));
        // Only a bonus that is shown takes up time, so a boost without a lordship bonus appears at
        // once.
        wait += 1.2F;
    }
    // The rows fade together 3 seconds after the last slot has passed: at 5.4 seconds for two
    // rows, at 4.2 for one.
    runAction(sequence(delay(wait + 3), call([this](Node*) {
                           for (const WeakRef<Node>& row : experienceRows_) {
                               if (row) {
                                   row->runAction(fadeOut(0.8F));
                               }
                           }
                       })));
}

// The running totals start at the base rewards and must be set before the first row adds to them.
// Bonuses of 0 are skipped, and the exit button follows the last slot: with two bonuses the rows
// start at 0 and 1.75 seconds and the button at 3.5; with none it comes without a wait.
void Asynchronous3V3ResultLayer::createAdditionAnimation() {
    goldShown_ = result_.gold.base;
    diamondsShown_ = result_.diamonds.base;
    float wait = 0;
    for (int kind : {kLordshipGold, kLordshipGems, kBoostGold, kBoostGems}) {
        if (pending_[kind] == 0) {
            continue;
        }
        addBonusRow(static_cast<std::size_t>(kind), wait);
        // A row's own animation takes 0.3 + 0.5 + 0.2 + 0.3 = 1.3 seconds, so it is over before
        // the next row pushes it up.
        wait += 1.75F;
    }
    runAction(sequence(delay(wait), call([this](Node*) { playExitButtonAnimation(); })));
}

void Asynchronous3V3ResultLayer::addBonusRow(std::size_t kind, float delayBefore) {
    runAction(sequence(
        delay(delayBefore), call([this, kind](Node*) {
            // The entry is cleared when the row appears, not when it is scheduled, so until then
            // pending_ still holds the bonuses yet to come.
            const std::uint16_t amount = std::exchange(pending_[kind], 0);
            const bool isGold = kind == kLordshipGold || kind == kBoostGold;
            const bool isBoost = kind == kBoostGold || kind == kBoostGems;
            for (const WeakRef<Node>& earlier : rewardRows_) {
                if (earlier) {
                    earlier->runAction(moveBy(0.25F, {0, 70}));
                }
            }
            Node* row =
                addRow({winWidth() * 3 / 4 + 130, winHeight() / 4 - 27}, 0,
                       isBoost ? "ui_icon_goods026.png" : lordshipIcon(), 1,
                       isBoost ? kBoostTitle : kLordshipTitle, amount,
                       isGold ? "ui_icon_softcurrencybig.png" : "ui_icon_hardcurrencybig.png");
            // Stored only after the loop above, so that the new row is not pushed up along with
            // the earlier ones.
            rewardRows_.emplace_back(row);
            row->runAction(sequence(
                spawn(fadeIn(0.2F), scaleTo(0.3F, 1.4F), moveBy(0.3F, {0, 30})),
                call([this, isGold, amount](Node*) {
                    playSound(isGold ? "SFX_General_GetCoin.mp3" : "SFX_General_GetGem.mp3");
                    // Gold goes to the counter that showed the credit before, while diamonds have
                    // one of their own. If the counter is gone, the row still plays, but neither
                    // the burst nor the total follows.
                    NumCountDownLabel* shown = isGold ? counter() : diamondCounter_.get();
                    if (Node* coin = getChildByTag(kCoinHolderTag)) {
                        coin->runAction(sequence(scaleTo(0.1F, 1.8F), scaleTo(0.1F, 1.2F)));
                    }
                    if (shown != nullptr) {
                        burstParticles(this, "particle_3v3_settlement_addition.plist",
                                       shown->getPosition() + Point{0, 20}, kCounterZ);
                        // The reference makes the sum last from row to row: 100 base gold with
                        // bonuses of 20 and 50 shows 120 and then 170.
                        int& total = isGold ? goldShown_ : diamondsShown_;
                        total += amount;
                        shown->setValue(total, true);
                    }
                }),
                delay(0.5F), scaleTo(0.2F, 1), delay(0.3F)));
        })));
}

} // namespace grumbleton
