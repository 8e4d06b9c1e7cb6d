/*
 * Runs one seat's panel: it keeps the seat's own state, such as hero, abilities and whether it is
 * alive, and passes the drawing on to the objects in Parts. Those come into being in init, so the
 * calls that reach into parts_ have to wait for it. updatePlayerPortrait fills the seat with a
 * hero, and later calls change single parts. In the end dead breaks the panel up for good, while
 * dead1V1 clears it for another hero. Touches leave through callbacks_.
 */
#include "battle/panels/HeroLayer.h"

#include <cmath>

#include "base/Log.h"
#include "battle/panels/seat/HealthPoint.h"
#include "battle/panels/seat/SeatParts.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/panels/seat/Wreckage.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

// In the tower, a boss's list for the floor replaces both the hero's own skills and the extra
// ones. Otherwise the own skills come first and the extras after them; the order matters, as
// getAbilityId returns the front. The floor is narrowed to 8 bits, so it has to lie within 0 to
// 255.
ArrayList<SkillIDS> skillsOf(const HeroCardInfo& hero, const ShortIds& extraSkills, ModeType mode,
                             int floor) {
    const PVCPagodaBossInfo* boss =
        mode == ModeType::Tower
            ? gameData().tower().getCurrentGamePagodaDetailDataInfo()->getBossInfoForId(
                  hero.getHeroCardID())
            : nullptr;
    ArrayList<SkillIDS> skills;
    const auto add = [&skills](const auto& ids) {
        for (const auto id : ids) {
            skills.add(static_cast<SkillIDS>(id));
        }
    };
    if (boss != nullptr) {
        add(boss->getSpecifiedHeroSkillIDList(static_cast<std::uint8_t>(floor)));
    } else {
        add(hero.getHeroSkillIDList());
        add(extraSkills);
    }
    return skills;
}

// Lord and guard count as allies of each other, and so do two intruders. Two traitors do not, nor
// does a seat whose guessed role is still unknown.
bool isAlly(GameRole localRole, GameRole guess) {
    const auto isLordsSide = [](GameRole role) {
        return role == GameRoleLord || role == GameRoleGuard;
    };
    return (isLordsSide(localRole) && isLordsSide(guess)) ||
           (localRole == GameRoleIntruder && guess == GameRoleIntruder);
}

} // namespace

HeroLayer::Parts::Parts(HeroLayer& panel)
    : portrait(panel),
      phase(panel),
      rage(panel),
      counters(panel),
      equipment(panel),
      role(panel),
      skill(panel),
      status(panel),
      judgeCards(HeroBuffNode::create()) {}

// isLocal_ is settled once from the first index. The place in the list can be renumbered later
// without changing which panel is the local one.
HeroLayer::HeroLayer(GameStartGotResponse::GameRoomPlayerInfo player, int indexInList)
    : seat_(player.seat), isLocal_(indexInList == 0) {
    setPlayerId(player.playerID);
    setHeroIdInList(indexInList);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header just
// declares that type.
HeroLayer::~HeroLayer() = default;

bool HeroLayer::init() {
    still_ = addChild(Node::create(), 1);
    still_->setCachedDrawing(true);
    parts_ = std::make_unique<Parts>(*this);
    // The lambdas read callbacks_ when the touch comes, so the listener may be registered after
    // init.
    parts_->judgeCards->setHoldForTip({this, [this] { callbacks_.buffTouchBegan(this); }},
                                      {this, [this] { callbacks_.buffTouchEnd(this); }});
    still_->addChildAt(parts_->judgeCards.get(), heroPt() + kSeatLayout.judgeCards.offset,
                       kSeatLayout.judgeCards.z);
    return true;
}

Point HeroLayer::heroPt() const {
    return getContentCenter();
}

void HeroLayer::setZoom(float zoom) {
    // The sign stays on x alone, so a mirrored panel is not turned upside down: a resting scale of
    // -0.8 at zoom 1.5 gives x = -1.2 and y = 1.2.
    setScale(getHeroScaleX() * zoom, std::abs(getHeroScaleX()) * zoom);
}

void HeroLayer::releaseHeroButton() {
    setZoom(1);
    callbacks_.releaseHero(this);
}

void HeroLayer::longTouchHero() {
    setZoom(1);
    callbacks_.longTouchHero(this);
}

// Ends at scale 1 on both axes after half a second, so running it on a mirrored panel itself would
// undo the mirroring.
Action HeroLayer::heroIconAppearAnimation() {
    return sequence(easeBackOut(scaleTo(0.25F, 1.2F)), scaleTo(0.25F, 1));
}

void HeroLayer::updatePlayerPortrait(int heroId, int maxHp, std::uint16_t skinId,
                                     const ShortIds& extraSkills, int practiceLevel,
                                     GameHeroBottomFrameEnumValue bottomFrame, int bossLevel) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    // Returns before anything is changed, so the seat keeps its former hero and state.
    if (hero == nullptr) {
        logWarning("Seat {} has the unknown hero {}", seat_, heroId);
        return;
    }
    heroId_ = heroId;
    practiceLevel_ = practiceLevel;
    // A new hero may earn the rage bonus in updateRage afresh.
    rageBonusApplied_ = false;
    abilities_ = skillsOf(*hero, extraSkills, getmode(), bossLevel);

    // The label that dead1V1 put up stays until the side's next hero arrives here.
    parts_->status.removeDeathLabel();
    parts_->portrait.show(*hero, skinId);
    setSpecialFrame(bottomFrame == GameHeroBottomFrameEnumValue::Special);
    if (isLocal_) {
        parts_->skill.drawAbility(hero->getHeroCardSkillImageName());
    }
    gameData().getGameRoomAllPlayerInfoObjectPtr()->setSpecifiedPlayerUsingHeroID(
        getPlayerId(), seat_, static_cast<std::uint16_t>(heroId),
        static_cast<std::uint8_t>(practiceLevel));
    updateHp(maxHp, maxHp);
    parts_->role.invite();
    setRageAbility(kSkillNone);
}

void HeroLayer::setNouveauRicheSkin() {
    setSpecialFrame(true);
}

void HeroLayer::setSpecialFrame(bool special) {
    // Stored ahead of the refresh calls, which are not told the new value.
    specialFrame_ = special;
    parts_->rage.refreshFrame();
    parts_->counters.refreshFrame();
    parts_->role.refreshFrame();
}

void HeroLayer::Injured() {
    if (HealthPoint* health = parts_->counters.healthWidget()) {
        health->bloodShake();
    }
    parts_->portrait.flinch();
}

void HeroLayer::updateRage(std::uint16_t rageSkillId, int current, int max, bool enhanced) {
    parts_->rage.updateRage(rageSkillId, current, max, enhanced);
    // The first nonzero skill id after a hero is chosen uses up the flag, whichever skill it is;
    // an id of 0 leaves it alone. If that first one is SkillRageTower, both values rise by one,
    // say from 3 of 4 to 4 of 5. Repeated updates add nothing more.
    if (rageSkillId != 0 && !std::exchange(rageBonusApplied_, true) &&
        rageSkillId == SkillRageTower) {
        updateHp(getHealth() + 1, getMaxHealth() + 1);
    }
}

bool HeroLayer::isRageSkillEnhanced() const {
    const RageIcon* icon = parts_->rage.icon();
    return icon != nullptr && icon->getIsEnh();
}

SkillIDS HeroLayer::getAbilityId() const {
    return abilities_.empty() ? kSkillNone : abilities_.front();
}

bool HeroLayer::isAbilityButtonAvailable() const {
    const AbillityBtn* button = parts_->skill.button();
    return button != nullptr && button->getIsActived();
}

std::optional<CardId> HeroLayer::equippedCard(CardSubType slot) const {
    const Equipment* icon = parts_->equipment.icon(slot);
    return icon != nullptr ? std::optional(icon->getCardId()) : std::nullopt;
}

CardSubType HeroLayer::checkIsCardEquip(CardId id) const {
    for (const CardSubType slot : kEquipmentSlots) {
        // An empty slot gives nullopt, which equals no card id, so it is passed over without a
        // check of its own.
        if (equippedCard(slot) == id) {
            return slot;
        }
    }
    return CardSubTypeBash;
}

void HeroLayer::removeJudgeCard(CardId id) {
    parts_->judgeCards->removeJudgeCard(id);
    // With the last card gone there is nothing left to hold, so the tip is ended from here.
    if (parts_->judgeCards->getBuffList().empty()) {
        callbacks_.buffTouchEnd(this);
    }
}

CardIds HeroLayer::judgeCards() const {
    CardIds ids;
    for (const HeroBuffCardInfo& buff : parts_->judgeCards->getBuffList()) {
        ids.add(buff.getCardId());
    }
    return ids;
}

void HeroLayer::enterPhase(GamePhase phase, int seconds) {
    // The start phase just lights the seat: it gets no animation and no bar, and whatever bar is
    // there stays.
    if (phase == GamePhaseStart) {
        setOutLumia(ColorType::Green);
        return;
    }
    createProgressAnimate(phase);
    if (isTimedPhase(phase)) {
        createProcessPlant();
        createProgressBar(seconds, phase);
    } else if (phase == GamePhaseFinish) {
        setOutLumia(ColorType::Off);
        excitement(false);
        skillExcitement_ = false;
    }
}

void HeroLayer::removeProgressBar() {
    removeAndForget(getprocessAnimate());
    parts_->phase.removeProgressBar();
}

bool HeroLayer::is_PhaseAnimatioActionsing() const {
    return getprocessAnimate() && getprocessAnimate()->getNumberOfRunningActions() > 0;
}

void HeroLayer::trusteeship(bool on) {
    trusteeship_ = on;
    parts_->status.trusteeship(on);
}

void HeroLayer::setHighLight(bool on, GameRole localRole) {
    // A ring that is already there is kept, so repeated calls do not stack a second one.
    if (on && getChildByTag(kTargetHighlightTag) != nullptr) {
        return;
    }
    // These parts would take the tap meant for the ring, so they stop taking touches while it
    // shows. Entries can be null, as for an empty equipment slot.
    const std::initializer_list<TouchSprite*> covered{
        parts_->judgeCards.get(), parts_->portrait.image(),
        parts_->equipment.icon(CardSubTypeWeapon), parts_->equipment.icon(CardSubTypeArmour)};
    for (TouchSprite* part : covered) {
        if (part != nullptr) {
            part->setIsCanTouch(!on);
        }
    }
    if (on) {
        parts_->status.showTargetRing(isAlly(localRole, getGuessRole()));
    } else {
        parts_->status.removeTargetRing();
    }
}

void HeroLayer::dead(bool showLabel) {
    // A second call finds alive_ already false and leaves, so the panel breaks up once.
    if (!std::exchange(alive_, false)) {
        return;
    }
    constexpr float kStep = Wreckage::kStepSeconds;
    const Wreckage wreckage(*this);
    // Times count from the death. With a rage icon the counters wait 1 step, the role 3 and the
    // portrait 4; without one they wait 0, 2 and 3, as there is no icon to fall first.
    const float handFalls = parts_->rage.icon() != nullptr ? kStep : 0;
    const float roleFalls = handFalls + 2 * kStep;
    const float rimFalls = roleFalls + kStep;
    parts_->rage.breakApart(wreckage);
    parts_->counters.breakApart(wreckage, handFalls);
    parts_->role.breakApart(wreckage, roleFalls);
    parts_->portrait.breakApart(wreckage, rimFalls);

    parts_->phase.removeGlow();
    parts_->equipment.removeBackings();
    parts_->skill.remove();
    parts_->status.removeConnectionMarkers();
    removeAndForget(getCurrentHeroDisplayTipInfoScale9Sprite());
    removeProgressBar();
    if (showLabel) {
        parts_->status.deadPic(0.4F, rimFalls + Wreckage::kShardSeconds + 1);
    }
}

// Leaves alive_ true, unlike dead, since the same panel goes on to serve another hero. The health
// widget stays too and loses just its number, after its tip has been released.
void HeroLayer::dead1V1(bool showLabel) {
    dying(false);
    parts_->portrait.clear();
    parts_->rage.clear();
    parts_->skill.remove();
    if (HealthPoint* health = parts_->counters.healthWidget()) {
        callbacks_.releasehealthPointTip(this);
        health->removeNumb();
    }
    removeAndForget(getCurrentHeroDisplayTipInfoScale9Sprite());
    setOutLumia(ColorType::Off);
    if (showLabel) {
        parts_->status.deadPic(0.25F, 0);
    }
}

} // namespace grumbleton
