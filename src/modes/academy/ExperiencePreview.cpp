/*
 * Animates what an experience gain would do to a hero's bar and level. attach() must hand over the
 * parts first; preview() then reads what the hero holds, starts the bar's run and either shows the
 * held level or passes on to showTargetLevel(). percent_ carries the gain's share from there to
 * the particles, which a bought gain starts from callbacks. The parts are weak references, so the
 * methods that run later test them again.
 */
#include "modes/academy/ExperiencePreview.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroExperience.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/labels/ExLabelBMFont.h"

namespace grumbleton {
namespace {

constexpr float kDropHeight = 40;
constexpr float kLevelScale = 0.95F;
constexpr float kGoalWordsGap = 4;

struct HeldExperience {
    std::uint32_t experience = 0;
    std::uint32_t most = 0;
    unsigned level = 1;
};

HeldExperience heldBy(std::uint16_t heroID) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    if (hero == nullptr) {
        return {};
    }
    return {hero->getCurrentHeroPracticeExperience(), hero->getCurrentHeroPracticeMaxExperience(),
            hero->getCurrentHeroPracticeLevel()};
}

} // namespace

float percentOf(std::uint32_t experience, std::uint32_t most) {
    return most == 0 ? 0 : static_cast<float>(experience) / static_cast<float>(most) * 100;
}

float goalWordsRoom(float barWidth) {
    const float level =
        ExLabelBMFont::create(levelText(kMaxHeroLevel), kFontAmount)->getWidth() * kLevelScale;
    const float arrow = Sprite::create("u_icon_upgradearrows.png")->getWidth();
    // The words are centred, so the room taken at the right end is taken at the left as well. With
    // a scaled level 40 wide, an arrow of 20 and a bar of 400, 272 remain.
    return barWidth - 2 * (level + arrow + kGoalWordsGap);
}

void ExperiencePreview::attach(Node* panel, ProgressTimer* bar, Armature* effect, float restY) {
    panel_ = panel;
    bar_ = bar;
    effect_ = effect;
    restY_ = restY;
}

void ExperiencePreview::setGain(std::uint32_t gain) {
    const HeldExperience held = heldBy(heroID_);
    // The fraction is cut off and the value may pass 100: 90 held plus a gain of 30 out of 100
    // gives 120.
    percent_ = static_cast<int>(percentOf(held.experience + gain, held.most));
}

void ExperiencePreview::preview(Node* owner, std::uint32_t gain, bool bought) {
    if (!panel_ || !bar_) {
        return;
    }
    // Clears the burst of an earlier choice, which would otherwise stay beside the new bar.
    panel_->removeChildByTag(tags_.barParticles);
    bar_->setDisplayFrame(
        spriteFrame(bought ? "gameui_progressbar_judge2.png" : "gameui_progressbar_draw.png"));
    const HeldExperience held = heldBy(heroID_);
    percent_ = static_cast<int>(percentOf(held.experience + gain, held.most));
    std::vector<Action> steps{progressFromTo(0.5F, bar_->getPercentage(),
                                             std::min<float>(static_cast<float>(percent_), 100))};
    // These come after the run in the sequence, so the effect and particles wait until the bar has
    // arrived.
    if (bought) {
        steps.push_back(call({owner, [this](Node*) {
                                  if (effect_) {
                                      effect_->playByIndex(0);
                                  }
                                  playBarParticles();
                              }}));
    }
    // Ends a run still under way. The new one starts from the percentage just read, so the bar
    // does not jump.
    bar_->stopAllActions();
    bar_->runAction(sequence(std::move(steps)));
    // Reaching the maximum exactly already counts as a new level; only a smaller sum keeps the
    // held level and hides the arrow.
    if (held.experience + gain < held.most) {
        panel_->getChildByTag(tags_.arrow)->setVisible(false);
        panel_->getChildByTag<ExLabelBMFont>(tags_.targetLevel)->setString(levelText(held.level));
        return;
    }
    showTargetLevel(owner, gain, bought);
}

void ExperiencePreview::showTargetLevel(Node* owner, std::uint32_t gain, bool dropsIn) {
    auto* target = panel_->getChildByTag<ExLabelBMFont>(tags_.targetLevel);
    Node* arrow = panel_->getChildByTag(tags_.arrow);
    target->setString(
        levelText(gameData().heroLevels().getHeroCanLevelUpNumberBySpecifiedHeroIDAndGotExpValue(
            heroID_, gain)));
    // Puts the arrow directly left of the number, whose position is taken as its right edge. With
    // the number at 300 and 40 wide, and an arrow 20 wide, the arrow's centre is at 252.
    arrow->setPositionX(target->getPositionX() - target->getWidth() * kLevelScale -
                        arrow->getWidth() / 2);
    // An interrupted drop may have left either node displaced or half faded, so both return to
    // rest first.
    for (Node* node : {static_cast<Node*>(target), arrow}) {
        node->stopAllActions();
        node->setPositionY(restY_);
        node->setOpacity(255);
        node->setVisible(true);
    }
    if (!dropsIn) {
        return;
    }
    for (Node* node : {static_cast<Node*>(target), arrow}) {
        node->setOpacity(0);
        node->setPositionY(restY_ + kDropHeight);
        // The moves cancel the starting height: 40 up, then -43, +6 and -3 end at restY_. Change
        // one and the others must follow.
        std::vector<Action> steps{spawn(fadeTo(0.2F, 255), moveBy(0.2F, {0, -43}))};
        // Only the number starts the burst, so it plays once for the pair.
        if (node == target) {
            steps.push_back(call({owner, [this](Node*) { playLevelUpParticles(); }}));
        }
        steps.push_back(moveBy(0.1F, {0, 6}));
        steps.push_back(moveBy(0.1F, {0, -3}));
        node->runAction(sequence(std::move(steps)));
    }
}

void ExperiencePreview::playBarParticles() {
    if (!panel_ || !bar_) {
        return;
    }
    panel_->removeChildByTag(tags_.barParticles);
    const float width = bar_->getWidth();
    const float left = bar_->getPositionX() - width / 2;
    // A gain beyond the maximum bursts at the bar's right end. At 50 percent of a bar 200 wide, it
    // bursts 100 from the left.
    const float x =
        percent_ >= 100 ? left + width : left + width * static_cast<float>(percent_) / 100;
    burstParticles(panel_.get(), "particle_magicacademy_expdiamondadd_01.plist",
                   {x, bar_->getPositionY()}, 255)
        ->setTag(tags_.barParticles);
}

void ExperiencePreview::playLevelUpParticles() {
    if (!panel_) {
        return;
    }
    panel_->removeChildByTag(tags_.levelUpParticles);
    burstParticles(panel_.get(), "particle_magicacademy_expdiamondadd_02.plist",
                   panel_->getChildByTag(tags_.targetLevel)->getPosition() - Point{30, 0}, 255)
        ->setTag(tags_.levelUpParticles);
}

} // namespace grumbleton
