/*
 * Plays a timed chain of actions that pops in two counters, runs them up to their base amounts and
 * then adds the bonuses row by row. showRewardAnimate starts both counters, and the later one,
 * gold, ends by calling createAdditionAnimation. That method shows one row and schedules itself
 * again until rows_ is as long as bonuses_.
 */
#include "modes/results/RewardTally.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/labels/NumCountDownLabel.h"

namespace grumbleton {
namespace {

constexpr int kLordshipCaption = 8;
constexpr int kBoostCaption = 9;
constexpr float kIconScale = 1.3F;
constexpr Point kDrop{0, 20};
constexpr Size kRowSize{100, 1};

} // namespace

RewardTally::RewardTally(GameRewardAssembleInfo experience, GameRewardAssembleInfo gold)
    : experience_{"ui_icon_experience.png", sounds::kGetHero, experience.base},
      gold_{"ui_icon_softcurrencybig.png", sounds::kGetCoin, gold.base} {
    const std::string emblem =
        gameData().standing().lordshipImageName(playerInfo().getPlayerLordShipLevel());
    // The order here is the order of the rows. Entries point at the members gold_ and experience_,
    // and running actions hold references into this list, so it must not change once the animation
    // has begun.
    bonuses_ = {{&gold_, gold.lordshipBonus, emblem, kLordshipCaption, 0.3F},
                {&experience_, experience.lordshipBonus, emblem, kLordshipCaption, 0},
                {&gold_, gold.boostBonus, "ui_icon_goods026.png", kBoostCaption, 0},
                {&experience_, experience.boostBonus, "ui_icon_goods028.png", kBoostCaption, 0}};
    // The 0.3 second pause goes with the first gold row if that bonus is zero.
    std::erase_if(bonuses_, [](const Bonus& bonus) { return bonus.amount == 0; });
}

void RewardTally::showRewardAnimate(float wait, NodeCallback done) {
    done_ = std::move(done);
    const Point centre{winCenter().x, winHeight() / 4 + 33};
    Sprite* halo = addSprite(this, "ui_Scoreboard_pvc_halo_reward_01.png", centre, {.scale = 0});
    halo->runAction(sequence(delay(wait + 1.7F), scaleTo(0.125F, 1.05F, 0.3F), scaleTo(0.083F, 1)));

    addCounter(experience_, centre - Point{40, 0}, wait + 1.9F, delay(0));
    // With a wait of 0, gold appears at 2.25 s and counts from 2.75 s, after 0.1 s of scaling, 0.1
    // s of moving and a 0.3 s delay. The first bonus row follows at 3.35 s.
    addCounter(gold_, centre + Point{40, 0}, wait + 2.25F,
               sequence(delay(0.6F), call(this, &RewardTally::createAdditionAnimation)));
}

// `counter` is captured by reference and must be one of the members, as the actions run after this
// call has returned.
void RewardTally::addCounter(Counter& counter, Point place, float wait, Action then) {
    counter.holder = addNode(this, Node::create(), place + kDrop, {.scale = 0, .z = 1});
    counter.icon = addSprite(counter.holder, counter.picture, {}, {.scale = kIconScale});
    counter.label = addNode(counter.holder, NumCountDownLabel::create(kFontAmount), {0, -36});
    const auto burst = [this, place] {
        burstParticles(this, "particle_ui_game_scoreboard_pvc_reward_exploding.plist", place);
    };
    counter.holder->runAction(sequence(delay(wait), scaleTo(0, 1.8F), scaleTo(0.1F, 1.1F),
                                       call(this, burst),
                                       spawn(scaleTo(0.04F, 1), moveTo(0.1F, place)), delay(0.3F),
                                       call(this, [this, &counter] { count(counter); }), then));
}

void RewardTally::count(const Counter& counter) {
    playSound(counter.sound);
    counter.label->setValue(counter.total, true);
}

// The size of rows_ is also the index of the next bonus. Without bonuses the first call goes
// straight to done_.
void RewardTally::createAdditionAnimation() {
    if (rows_.size() == bonuses_.size()) {
        done_(this);
        return;
    }
    // When a third row appears, the first has been lifted by 140 in all, besides the 30 of its own
    // entrance.
    for (Node* earlier : rows_) {
        earlier->runAction(moveBy(0.25F, {0, 70}));
    }
    const Bonus& bonus = bonuses_[rows_.size()];
    Node* row = addRow(bonus);
    rows_.emplace_back(row);
    row->runAction(sequence(spawn(fadeIn(0.2F), scaleTo(0.3F, 1.4F), moveBy(0.3F, {0, 30})),
                            call(this, [this, &bonus] { addToCounter(bonus); }), delay(0.5F),
                            scaleTo(0.2F, 1), delay(bonus.pause),
                            call(this, &RewardTally::createAdditionAnimation)));
}

Node* RewardTally::addRow(const Bonus& bonus) {
    constexpr Point kLeftMiddle{0, 0.5F};
    constexpr float kEmblemSize = 48;
    // The anchor is the right end, so the left end lies at three quarters of the window's width
    // plus 30.
    Node* row = addNode(this, Node::create(),
                        {winWidth() * 0.75F + kRowSize.width + 30, winHeight() / 4 + 13},
                        {.anchor = Point{1, 0}});
    row->setContentSize(kRowSize);
    Sprite* emblem = addSprite(row, bonus.icon, {-12, 0});
    // Shrinks but does not enlarge: a picture 96 wide gets 0.5, one 40 wide stays at 1.
    emblem->setScale(kEmblemSize / std::max(kEmblemSize, emblem->getContentSize().width));
    addLabel(row, languageText().getPVCPracticeDojoModeSelectlayerRewardText()[bonus.caption],
             {16, 15},
             {.font = kFontBody, .scale = 0.9285714F, .anchor = kLeftMiddle, .fitWidth = 190});
    addLabel(row, fmt::format("+{}", bonus.amount), {16, -15},
             {.font = kFontAmount, .anchor = kLeftMiddle});
    addSprite(row, bonus.counter->picture, {102, -15}, {.scale = 0.9F});
    row->setCascadeOpacityEnabled(true);
    row->setOpacity(0);
    return row;
}

void RewardTally::addToCounter(const Bonus& bonus) {
    Counter& counter = *bonus.counter;
    const auto burst = [this, &counter] {
        burstParticles(this, "particle_3v3_settlement_addition.plist",
                       counter.holder->getPosition());
    };
    counter.icon->runAction(
        sequence(scaleTo(0.1F, 1.8F), call(this, burst), scaleTo(0.1F, kIconScale)));
    // Raised before count, which runs the label to the total: 100 with a bonus of 20 goes on to
    // 120.
    counter.total += bonus.amount;
    count(counter);
}

} // namespace grumbleton
