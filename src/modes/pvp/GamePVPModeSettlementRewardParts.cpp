// The board's tubes, reward icons, rank, score and bonus notes.
#include "modes/pvp/GamePVPModeSettlementLayerBase.h"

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
#include "modes/pvp/SettlementBoardLook.h"
#include "modes/results/ResultBoard.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {

using namespace settlement_look;

// The tubes

void GamePVPModeSettlementLayerBase::gameFlagAnimitionAfterCallBackFunctionRunGoldProgressTimer() {
    // Starts everything that runs once the board stands: the banner's endless swing, the timer
    // that drops one reward icon per tick, the rank and score, and the gold tube.
    banner_->runAction(repeatForever(sequence(scaleTo(3, 1, 1.05F), scaleTo(3, 1.05F, 1))));
    schedule(kStepTimer,
             {this, &GamePVPModeSettlementLayerBase::accordingOrderCreateGameRewardInfoSprite},
             kStepSeconds);
    // A 1v1 game shows no rank or score, and since the profile is written in that same call, it
    // leaves both unchanged.
    if (!isOneVersusOne()) {
        showPlayerPVPModeScoreChangeAnimation();
    }
    fillGoldTube(won_);
}

void GamePVPModeSettlementLayerBase::writeTubeAmount(Node* tube, std::uint32_t amount, float rightX,
                                                     bool struck) {
    // rightX is where the figure ends, as the label is anchored at its right edge; a longer amount
    // grows to the left.
    const Size size = tube->getContentSize();
    ExLabelBMFont* label =
        addLabel(tube, amountText("+%u", amount), {rightX, 0.45F * size.height},
                 {.font = kFontAmount, .scale = 0.65F, .anchor = {1, 0.5F}, .z = 5});
    // The label's position is its right end, so the slash steps back half the drawn width to cross
    // the middle: 19.5 points for a label 60 wide at scale 0.65.
    if (struck) {
        addSprite(tube, "ui_Scoreboard_pvp_slash.png",
                  label->getPosition() - Point{label->getWidth() * 0.65F / 2, 0}, {.z = 6});
    }
}

void GamePVPModeSettlementLayerBase::fillGoldTube(bool won) {
    ZoomInOutButtonSprite* tube = goldTube_;
    const Size size = tube->getContentSize();
    const Point middle = tube->getContentCenter();
    // Filling times are counted in entries, at kEntrySeconds for each gold reward, so a tube with
    // more rewards takes longer to fill. Without gold rewards the time is 0 and the closing
    // callbacks follow at once.
    const auto entries = static_cast<float>(rewards_.gold.size());
    auto* front = engine::ProgressTimer::createBar("ui_Scoreboard_pvp_tube_gold01.png");
    addNode(tube, front, middle, {.z = 3});
    if (!won) {
        // A tube filled a little shows a small gain; one that gained nothing stays empty, its
        // "+0" where the smallest gain would end.
        const float share = std::max(static_cast<float>(rewards_.generalGold) / 500, 0.3F);
        const float fill = rewards_.generalGold == 0 ? 0 : share;
        front->runAction(sequence(progressFromTo(fill * entries * kEntrySeconds, 0, fill * 100),
                                  call(this, [this, tube, share, size] {
                                      writeTubeAmount(tube, rewards_.generalGold,
                                                      std::min(share, 1.0F) * size.width + 10,
                                                      false);
                                      tube->setIsCanTouch(true);
                                  })));
        // A lost game is done with one bar; the partition, the second bar and the step on to the
        // diamonds belong to a won one.
        return;
    }
    const float ratio = rewards_.goldRatio;
    addSprite(tube, "ui_Scoreboard_pvp_tube_partition.png", {ratio * size.width, middle.y},
              {.z = 4});
    // The second bar lies under the first and fills the whole tube. Its picture depends on whether
    // there is additional gold to show.
    auto* under = engine::ProgressTimer::createBar(rewards_.additionalGold != 0
                                                       ? "ui_Scoreboard_pvp_tube_gold03.png"
                                                       : "ui_Scoreboard_pvp_tube_exp00.png");
    addNode(tube, under, middle, {.z = 1});
    // Both bars move at the same speed, so the lower one stays hidden until the front one stops at
    // the partition. With 4 gold rewards and a ratio of 0.5 the front runs 0.9 s to 50 percent and
    // the lower one 1.8 s to 100, coming into view for the second half.
    front->runAction(sequence(progressFromTo(ratio * entries * kEntrySeconds, 0, ratio * 100),
                              call(this, [this, tube, ratio, size] {
                                  writeTubeAmount(tube, rewards_.generalGold,
                                                  ratio * size.width + 10, false);
                              })));
    under->runAction(
        sequence(progressFromTo(entries * kEntrySeconds, 0, 100), call(this, [this, tube, size] {
                     tube->setIsCanTouch(true);
                     // The far end shows the additional gold if there is any. Otherwise it repeats
                     // the general amount with a slash through it, to mark the part that was not
                     // gained.
                     const bool boosted = rewards_.additionalGold != 0;
                     writeTubeAmount(tube, boosted ? rewards_.additionalGold : rewards_.generalGold,
                                     0.98F * size.width, !boosted);
                     // The diamonds start from the end of the longer gold bar, so the two tubes
                     // fill one after the other.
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
    // The bar runs at the gold tube's pace: a ratio of 0.6 with 2 diamond rewards takes 0.54 s to
    // reach 60 percent. The figure is written when the bar stops, a little past its end, and the
    // tube takes touches from then on.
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
    // The reward table is asked for the 1v1 mode by name; the other games on this board share the
    // rows found under None.
    const GameRoomMode table = isOneVersusOne() ? GameRoomMode::OneVersusOne : GameRoomMode::None;
    const GamePVPModeRewardInfo* row =
        gameData().standing().getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(table,
                                                                                  reward.rewardID);
    // Callers have to expect null: the reward is logged and left out while the rest of the board
    // goes on.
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
    // The tag carries the reward's id, so the icon node alone tells which reward it stands for.
    icon->setTag(reward.rewardID);
    const Size size = icon->getContentSize();
    // The figure sits left of the icon's scaled middle, further left in the wide layout: an icon
    // 100 wide at grid scale 0.8 puts it at 7 when wide and at 17 otherwise.
    const float x = size.width * gridScale / 2 - (wide ? 33.0F : 23.0F);
    ExLabelBMFont* amount =
        addLabel(icon, amountText("+%u", reward.amount), {x, 0}, {.font = kFontAmount});
    // The height is known only once the label exists, so y is set afterwards. A drop of 18 with a
    // figure 30 high at 0.8 gives 6.
    amount->setPositionY(labelDrop - amount->getHeight() * gridScale / 2);
    amount->allowLayout(engine::LayoutLicence::RunOut, "a reward's figure hangs under its icon");
    Sprite* kind = addSprite(icon, kindPicture(reward.kind), {}, {.scale = 0.8F});
    // Just clear of the figure, which it would otherwise hide in part.
    kind->setPosition(amount->getPositionX() + amount->getWidth() / 2 + 2 +
                          kind->getContentSize().width * 0.8F / 2,
                      amount->getPositionY());
    return icon;
}

Point GamePVPModeSettlementLayerBase::iconPlace(std::size_t index, const RewardGrid& grid,
                                                Size iconSize) const {
    // Places run along a row first: with 5 per row, index 7 is column 2 of row 1. perRow must not
    // be 0, as it divides here.
    const auto column = static_cast<float>(index % static_cast<std::size_t>(grid.perRow));
    const auto row = static_cast<float>(index / static_cast<std::size_t>(grid.perRow));
    // Rows lie rowStep plus half a scaled icon apart. For icons 100 high at 0.8, a top of 20 and a
    // rowStep of 30, the first row's middle is 60 below the plank's upper edge and the second's
    // 130.
    const Point inPlank{grid.left + (column + 0.5F) * iconSize.width * grid.scale,
                        plank_->getContentSize().height - grid.top - row * grid.rowStep -
                            (row + 1) * iconSize.height * grid.scale / 2};
    // The place is worked out on the plank, but the icons are children of this layer, so it goes
    // through world space into the layer's own.
    return convertToNodeSpace(plank_->convertToWorldSpace(inPlank));
}

void GamePVPModeSettlementLayerBase::accordingOrderCreateGameRewardInfoSprite() {
    // The tick after the last reward ends the drop and only then opens the other players' tab; a
    // tab change during the drop would clear the area while icons still fall into it. With no
    // rewards at all the first tick does this.
    if (nextEntry_ >= rewards_.all.size()) {
        if (!isOneVersusOne()) {
            othersTab_->setIsCanTouch(true);
        }
        unschedule(kStepTimer);
        return;
    }
    // The index moves on before the icon is made, so an unknown reward costs one tick and leaves
    // its place empty instead of being tried again on each tick.
    const std::size_t index = nextEntry_++;
    const SettlementReward& reward = rewards_.all.at(index);
    const RewardGrid grid = rewardGrid(rewards_.all.size());
    const bool wide = rewards_.all.size() <= 10;
    ZoomInOutButtonSprite* icon = createRewardIcon(reward, grid.scale, wide, wide ? 18.0F : 8.0F);
    if (icon == nullptr) {
        return;
    }
    addNode(this, icon, iconPlace(index, grid, icon->getContentSize()), {.z = kPopupZ});
    // Dropped icons join the list that clearShown empties, so the next choice of a tab removes
    // them too.
    shown_.emplace_back(icon);
    // Touches wait until the icon has landed, so no tip can open on one that is still shrinking.
    // It falls from scale 4 to 0.8 in 0.15 s and settles at the grid's scale in another 0.08 s.
    icon->setIsCanTouch(false);
    // Without the cascade the figure and the kind picture would show at full strength while the
    // icon itself is still faint.
    icon->setCascadeOpacityEnabled(true);
    icon->setScale(4);
    icon->setOpacity(100);
    icon->runAction(sequence(spawn(scaleTo(0.15F, 0.8F), fadeIn(0.15F)), scaleTo(0.08F, grid.scale),
                             call(icon, [icon] { icon->setIsCanTouch(true); })));
    // Experience has no counter on the board, so its icons send no spark.
    if (reward.kind != SettlementReward::Kind::Experience) {
        flyToCounter(icon, reward.kind == SettlementReward::Kind::Gold);
    }
}

void GamePVPModeSettlementLayerBase::flyToCounter(const Node* icon, bool gold) {
    const std::string prefix = gold ? "get_gold_" : "get_exp_";
    const Sprite* counter = gold ? goldIcon_.get() : diamondIcon_.get();
    // The counter sits inside another node, while the spark moves in this layer's space, so its
    // world position is converted first.
    const Point end = convertToNodeSpace(counter->getWorldPosition());
    ParticleSystem* spark =
        addParticles(this, gold ? "goldx.plist" : "expx.plist", icon->getPosition(), kPopupZ);
    const Point control = banner_->convertToNodeSpace(icon->getWorldPosition());
    spark->runAction(sequence(bezierTo(0.25F, control, end + Point{20, 5}, end),
                              call(this, [this, spark, prefix, end] {
                                  // Only the emission stops here; sparks already in the air live
                                  // out their time while the two bursts go off at the counter.
                                  spark->stopSystem();
                                  for (const char* ending : {"01.plist", "03.plist"}) {
                                      burstParticles(this, prefix + ending, end, 100, 0.6F);
                                  }
                              })));
}

void GamePVPModeSettlementLayerBase::adjustmentGamePlayerAllRewardSpriteCoordinate(
    const std::vector<Node*>& icons) {
    // The grid is sized by all rewards, not by the icons passed in, so a return to this tab uses
    // the same scale and columns as the first drop even if some icons could not be made.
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
        // Even indexes fill the left column and odd ones the right. Row 3 with a size of 300 by
        // 100 has its middle 465 from the plank's left edge and 175 below its top; rows overlap by
        // a tenth of their height.
        const Point inPlank{15 + size.width / 2 + static_cast<float>(i % 2) * size.width,
                            plank_->getContentSize().height - 35 - size.height / 2 -
                                static_cast<float>(i / 2) * 0.9F * size.height};
        addNode(this, rows[i], convertToNodeSpace(plank_->convertToWorldSpace(inPlank)),
                {.z = kPopupZ});
        shown_.emplace_back(rows[i]);
    }
}

void GamePVPModeSettlementLayerBase::clearShown() {
    // Dropped icons, icons placed for a tab and player rows all end up in this one list, so one
    // pass empties the lower area whichever was showing.
    for (WeakRef<Node>& node : shown_) {
        removeAndForget(node);
    }
    shown_.clear();
}

// The rank and the score

void GamePVPModeSettlementLayerBase::showPlayerPVPModeScoreChangeAnimation() {
    PlayerInfo& player = playerInfo();
    // The old score has to be read before the profile is changed below; the label's starting text
    // depends on it.
    const int oldScore = player.getCurrentStandardModePlayerScore();
    // Rank 0 means unranked, and it also stands when no result carries the local player's id.
    std::uint32_t rank = 0;
    for (const auto& result : results_) {
        if (static_cast<int>(result.playerID) == player.getPlayerID()) {
            rank = result.rank;
            scoreChange_ = result.score;
        }
    }
    player.setCurrentStandardModePlayerRankInfo(rank);
    // The profile gets the final score at once and the label catches up later. A second run would
    // add the change again, so this method must run once per board.
    player.setCurrentStandardModePlayerScore(oldScore + scoreChange_);

    const Size window = winSize();
    // The left halo is anchored at its right edge and the other at its left, so the two grow
    // outwards from the window's middle. Both start at scale 0 and stay unseen until their delay
    // is over.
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
    scoreLabel_->allowLayout(engine::LayoutLicence::RunOut, "the score hangs under its cup");

    // The halos appear as the last reward is due: 5 rewards add 4 times 0.45, or 1.8 s, to the
    // base delay. Without rewards the sum can fall below zero, hence the lower limit where it is
    // used.
    const float wait = delayBase_ + kEntrySeconds * (static_cast<float>(rewards_.all.size()) - 1);
    for (Sprite* halo : {left, right}) {
        halo->runAction(sequence(delay(std::max(wait, 0.0F)), scaleTo(0.125F, 1.05F, 0.3F),
                                 scaleTo(0.083F, 1)));
    }
    // The halo needs 0.125 and 0.083 s to open, so 0.21 s more lets the score begin to count just
    // after it has reached full size.
    right->runAction(
        sequence(delay(std::max(wait, 0.0F) + 0.21F),
                 call(this, &GamePVPModeSettlementLayerBase::updateCurrentPlayerIntegralInfo)));
}

void GamePVPModeSettlementLayerBase::updateCurrentPlayerIntegralInfo() {
    Sprite* halo = scoreHalo_;
    const Point middle = halo->getContentCenter();
    const Point place{middle.x + 20, middle.y - halo->getContentSize().height / 4};
    // The number is anchored at its lower left and the sign at its lower right, so they meet at
    // one point whatever the number's length.
    ExLabelBMFont* number = addLabel(halo, formatText("%d", scoreChange_), place,
                                     {.font = kFontAmount, .color = kRaise, .anchor = {0, 0}});
    ExLabelBMFont* plus =
        addLabel(halo, scoreChange_ < 0 ? "" : "+", place,
                 {.font = kFontAmount, .scale = 1.15F, .color = kRaise, .anchor = {1, 0}});
    for (ExLabelBMFont* label : {number, plus}) {
        // The fade ends halfway through the move, so the labels vanish after rising 30 of the 60
        // points.
        label->runAction(spawn(moveBy(5, {0, 60}), fadeOut(2.5F)));
    }
    scoreStep_ = 0;
    // A change of 0 starts no timer, and the score label keeps the text it was made with.
    if (scoreChange_ != 0) {
        schedule(kScoreTimer, {this, &GamePVPModeSettlementLayerBase::updatePlayerScoreLabel},
                 kScoreStepSeconds);
    }
}

void GamePVPModeSettlementLayerBase::updatePlayerScoreLabel() {
    // The steps run from 1 so that the last one shows the score that is stored.
    ++scoreStep_;
    // This is already the new score; the value shown on the way there is derived from it, the
    // change and the step.
    const int score = playerInfo().getCurrentStandardModePlayerScore();
    ExLabelBMFont* label = scoreLabel_;
    if (label != nullptr) {
        // The label may have begun as words with neither this font nor this scale, so both are set
        // before a figure goes in.
        label->setFntFile(kFontAmount);
        label->setScale(0.7F);
        label->setString(formatText("%d", countedScore(score, scoreChange_, scoreStep_)));
    }
    // One step is made per point in either direction: a change of -12 stops after 12 ticks. The
    // count runs on even if the label is gone, so the timer still ends.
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
    // Bonuses of 0 are passed over. With 0, 30 and 20 left, the first call shows 30, the second
    // 20, and the third finds nothing and ends the chain.
    while (which < bonusesLeft_.size() && bonusesLeft_.at(which) == 0) {
        ++which;
    }
    if (which == bonusesLeft_.size()) {
        note->setVisible(false);
        addChild(note, kNoteZ);
        return;
    }
    // Taking the value out marks this bonus as shown. Left in place, it would be found again by
    // the next call and the notes would never end.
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
    Sprite* strip = addSprite(note, "gameui_playrecord_promptbg.png", {55, 0});
    strip->setScale(0.9F, 1.96F);
    addSprite(note, icon, {-12, 0});
    // A longer title gets smaller letters rather than running past the strip's end.
    constexpr float kTitleLeft = 16;
    constexpr float kStripMargin = 8;
    ExLabelBMFont* caption =
        addLabel(note, title, {kTitleLeft, 15},
                 {.font = kFontBody,
                  .scale = 13.0F / 14,
                  .anchor = {0, 0.5F},
                  .fitWidth = strip->getBoundingBox().maxX() - kStripMargin - kTitleLeft});
    ExLabelBMFont* amount = addLabel(note, amountText("+%u", value), {16, -15},
                                     {.font = kFontAmount, .anchor = {0, 0.5F}});
    for (ExLabelBMFont* words : {caption, amount}) {
        words->allowLayout(
            engine::LayoutLicence::Overlap,
            "a bonus note floats in over the board's tabs for 3 s, on a plate that covers them");
    }
    addSprite(note, "ui_icon_experience.png", {102, amount->getPositionY()}, {.scale = 0.9F});
    // The far end is that of the caption or 120, whichever is greater, so a short title still
    // leaves room for the experience icon at 102.
    const float rightEnd =
        std::max(kTitleLeft + caption->getWidth() * caption->getScaleX(), 120.0F);
    // The note floats over the board's tabs for a few seconds: a plate under its strip keeps the
    // tab's words from showing through it, and reaches low enough to cover the words of the tab
    // that the last note stands on.
    constexpr float kPlateLeft = -48;
    constexpr float kPlateTop = 34;
    constexpr float kPlateBottom = -46;
    const float plateRight = rightEnd + kStripMargin;
    // The plate is centred between its edges: with rightEnd at 120 it spans -48 to 128, so it is
    // 176 by 80 around (40, -6), behind the note's other parts.
    addPanel(note, "ui_frame_portrait_tips.png",
             {plateRight - kPlateLeft, kPlateTop - kPlateBottom},
             {(kPlateLeft + plateRight) / 2, (kPlateTop + kPlateBottom) / 2}, {.z = -1});
    keepNoteInWindow(note, rightEnd);
    playSound("SFX_General_GetHero.mp3");
    const float push = which == 0 ? 0.25F : 0.3F;
    // Earlier notes move up 70 to make room. The new note joins the list after this loop, or it
    // would be pushed along with them.
    for (WeakRef<Node>& earlier : bonusNotes_) {
        if (earlier) {
            earlier->runAction(moveBy(push, {0, 70}));
        }
    }
    bonusNotes_.emplace_back(note);
    addChild(note, kNoteZ);
    note->setOpacity(0);
    // The call at the end brings the next note, 1.15 s after the first kind appears and 1 s after
    // the others, so the notes come one by one.
    note->runAction(sequence(spawn(fadeIn(0.2F), scaleTo(0.3F, 1.3F), moveBy(0.3F, {0, 30})),
                             delay(0.5F), scaleTo(which == 0 ? 0.35F : 0.2F, 1),
                             call(this, &GamePVPModeSettlementLayerBase::createExpAddtionAnimate)));
}

// A note stands with its right edge at its place and grows to 1.3 times about it; a title that
// runs longer than the note (as some languages' do) moves the note left until it fits, 8 points
// inside the window.
void GamePVPModeSettlementLayerBase::keepNoteInWindow(Node* note, float rightEnd) {
    const float width = note->getContentSize().width;
    // In a window 1136 wide a note 100 wide with rightEnd 120 may stand at up to 1102 and keeps
    // its place at 1012; with rightEnd 220 the limit is 972 and the note moves there. It is never
    // moved to the right.
    const float limit = winSize().width - 8 - std::max(rightEnd - width, 0.0F) * 1.3F;
    note->setPositionX(std::min(note->getPositionX(), limit));
}

void GamePVPModeSettlementLayerBase::removeExpAdditionAnimate() {
    // The notes fade but stay in the tree and in the list; those whose node is already gone are
    // skipped.
    for (WeakRef<Node>& note : bonusNotes_) {
        if (note) {
            note->runAction(fadeOut(0.8F));
        }
    }
}

} // namespace grumbleton
