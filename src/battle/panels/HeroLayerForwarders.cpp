// The operations of a seat panel that one of its components carries out alone.

#include <array>

#include "battle/panels/seat/HealthPoint.h"
#include "battle/panels/seat/SeatParts.h"
#include "battle/panels/seat/SeatWidgets.h"

namespace grumbleton {

void HeroLayer::drawCardNumber() {
    parts_->counters.drawCardNumber();
}

void HeroLayer::drawHealthIcon() {
    parts_->counters.drawHealthIcon();
}

void HeroLayer::drawRole() {
    parts_->role.drawRole();
}

void HeroLayer::drawUnknownRageSkill() {
    parts_->rage.showUnknownSkill();
}

std::string HeroLayer::getHeroPorptraitImageName() const {
    return parts_->portrait.pictureName();
}

Sprite* HeroLayer::getHeroImageInstance() const {
    return parts_->portrait.image();
}

Armature* HeroLayer::getHeroImageSpriteA() const {
    return parts_->portrait.armature();
}

Node* HeroLayer::getNameBarInstance() const {
    return parts_->portrait.nameBar();
}

// Joins the world boxes of six parts into the smallest box round them, leaving out a part whose
// getter gives null. If all six are null, the result is the default Rect. The box is worked out
// anew on each call, so it follows parts that have moved or grown.
Rect HeroLayer::seatBox() const {
    // The rim holds the hero, so the box is the same before a hero is seated as after.
    const std::array<const Node*, 6> parts{parts_->portrait.rim(), getNameBarInstance(),
                                           getRageBarInstance(),   getHealthPointInstance(),
                                           getCardNumbInstance(),  getRoleInstance()};
    Rect box;
    // Tells whether a box has been taken yet. Without it the default Rect would be joined in as if
    // it were one more part.
    bool first = true;
    for (const Node* part : parts) {
        if (part != nullptr) {
            // World boxes, since the parts come from several components and may hang under
            // different parents; boxes in the coordinates of different parents could not be
            // joined.
            const Rect partBox = part->getWorldBoundingBox();
            // The first part found sets the box and the later ones widen it: one from x 100 to 200
            // and one from 180 to 260 give 100 to 260.
            box = first ? partBox : box.united(partBox);
            first = false;
        }
    }
    return box;
}

void HeroLayer::HeroPlayerAnimation(std::string_view movement) {
    parts_->portrait.HeroPlayerAnimation(movement);
}

void HeroLayer::excitement(bool on) {
    parts_->portrait.excitement(on);
}

bool HeroLayer::isExcitement() const {
    return parts_->portrait.isExcited();
}

// Health and hand size live in one counters component. getHealth and getMaxHealth ask it too, so
// the seat keeps no copy here that could fall out of step.
void HeroLayer::updateHp(int current, int max) {
    parts_->counters.updateHp(current, max);
}

void HeroLayer::setHealthPoint(int change) {
    parts_->counters.setHealthPoint(change);
}

int HeroLayer::getHealth() const {
    return parts_->counters.health();
}

int HeroLayer::getMaxHealth() const {
    return parts_->counters.maxHealth();
}

Node* HeroLayer::getHealthPointInstance() const {
    return parts_->counters.healthWidget();
}

// Takes a difference, while setCardNumb takes the whole count. The present count is read from the
// counters and the sum goes back to them: 5 cards and a change of -2 set 3. The sum is passed on
// as it is, with no limit applied here.
void HeroLayer::updateCardNumber(int change) {
    parts_->counters.setCardNumb(getCardNumb() + change);
}

void HeroLayer::setCardNumb(int count) {
    parts_->counters.setCardNumb(count);
}

void HeroLayer::setLiftedCards(int count) {
    parts_->counters.setLiftedCards(count);
}

int HeroLayer::getCardNumb() const {
    return parts_->counters.cardCount();
}

Node* HeroLayer::getCardNumbInstance() const {
    return parts_->counters.hand();
}

void HeroLayer::setCurrentRage(int rage) {
    parts_->rage.setCurrentRage(rage);
}

int HeroLayer::getCurrentRage() const {
    return parts_->rage.current();
}

int HeroLayer::getMaxRage() const {
    return parts_->rage.max();
}

void HeroLayer::setRageAbility(SkillIDS skill) {
    parts_->rage.setRageAbility(skill);
}

SkillIDS HeroLayer::getRageAbility() const {
    return parts_->rage.getRageAbility();
}

void HeroLayer::setRageButton(bool on, bool enhanced) {
    parts_->rage.setRageButton(on, enhanced);
}

void HeroLayer::playTriggleRangeAnimation() {
    parts_->rage.playTriggleRangeAnimation();
}

Node* HeroLayer::getRageIconButtonInstance() const {
    return parts_->rage.icon();
}

Node* HeroLayer::getRageButton() const {
    return parts_->rage.button();
}

Node* HeroLayer::getRageBarInstance() const {
    return parts_->rage.pipe();
}

Node* HeroLayer::getRangeBarMaskSprite() const {
    return parts_->rage.fill();
}

Node* HeroLayer::getRageBarSide() const {
    return parts_->rage.rim();
}

// Touch, use and highlight are three separate calls to the skill component. None of these methods
// makes another's call, so a caller that wants two of them changed has to call both.
void HeroLayer::setAbilityButtonCanTouch(bool available) {
    parts_->skill.setAbilityButtonCanTouch(available);
}

void HeroLayer::setAbilityButtonActive(bool inUse) {
    parts_->skill.setAbilityButtonActive(inUse);
}

void HeroLayer::setAbilityButtonHighLight(bool on) {
    parts_->skill.setAbilityButtonHighLight(on);
}

Node* HeroLayer::getAbilityButtonInstance() const {
    return parts_->skill.button();
}

// The slot is the key: removeEquipment and getEquipment find the equipment by it and not by the
// card's id.
void HeroLayer::setEquipment(CardSubType slot, CardId id) {
    parts_->equipment.setEquipment(slot, id);
}

void HeroLayer::removeEquipment(CardSubType slot) {
    parts_->equipment.removeEquipment(slot);
}

Node* HeroLayer::getEquipment(CardSubType slot) const {
    return parts_->equipment.icon(slot);
}

void HeroLayer::triggleArmorEquipmentAnimate(SkillIDS armourSkill) {
    parts_->equipment.triggleArmorEquipmentAnimate(armourSkill);
}

// judgeCards is a pointer, unlike the other components, and is followed without a test, so the
// node has to exist before this method and the two queries after it are called.
bool HeroLayer::addJudgeCard(CARDDETAILTYPE kind, CardId id, bool enhanced) {
    return parts_->judgeCards->addJudgeCard(kind, id, enhanced);
}

bool HeroLayer::isHaveJudgeCard(CARDDETAILTYPE kind) const {
    return parts_->judgeCards->isContainBuffAsType(kind);
}

// Answers with a kind and not with yes or no, so the caller compares the result with a
// CARDDETAILTYPE; isHaveJudgeCard is the one that gives a bool.
CARDDETAILTYPE HeroLayer::checkIsCardJudge(CardId id) const {
    return parts_->judgeCards->getBufferTypeAsCardID(id);
}

// The very node that addJudgeCard and the two queries work on, not a copy of its contents.
HeroBuffNode* HeroLayer::getHeroBuffNode() const {
    return parts_->judgeCards;
}

void HeroLayer::updateRole(GameRole role, bool revealed) {
    parts_->role.updateRole(role, revealed);
}

void HeroLayer::updateRole1V1(GameRole role) {
    parts_->role.updateRole1V1(role);
}

void HeroLayer::setPrivateRole(GameRole role) {
    parts_->role.setPrivateRole(role);
}

// Gives the private role; the guessed one has its own getter, getGuessRole.
GameRole HeroLayer::getRole() const {
    return parts_->role.getPrivateRole();
}

void HeroLayer::setGuessRole(GameRole role) {
    parts_->role.setGuessRole(role);
}

GameRole HeroLayer::getGuessRole() const {
    return parts_->role.getGuessRole();
}

void HeroLayer::setRoleMarkerCanTouch(bool canTouch) {
    parts_->role.setCanTouch(canTouch);
}

Sprite* HeroLayer::getRoleInstance() const {
    return parts_->role.marker();
}

void HeroLayer::draw3v3FireBtn() {
    parts_->role.draw3v3FireBtn();
}

void HeroLayer::show3v3Fire() {
    parts_->role.show3v3Fire();
}

void HeroLayer::del3v3Fire() {
    parts_->role.del3v3Fire();
}

void HeroLayer::set3v3FireBig(bool big) {
    parts_->role.set3v3FireBig(big);
}

Node* HeroLayer::getFireSprite() const {
    return parts_->role.fire();
}

void HeroLayer::createProcessPlant() {
    parts_->phase.createProcessPlant();
}

void HeroLayer::createProgressBar(int seconds, GamePhase phase) {
    parts_->phase.createProgressBar(seconds, phase);
}

void HeroLayer::createProgressAnimate(GamePhase phase) {
    parts_->phase.createProgressAnimate(phase);
}

// Hides the progress layer without taking it off its parent, so getProgressLayer still gives it.
// The layer must exist by then, as the pointer is used without a test.
void HeroLayer::removeMeProgressBar() {
    parts_->phase.progressLayer()->setVisible(false);
}

Node* HeroLayer::getProgressLayer() const {
    return parts_->phase.progressLayer();
}

Node* HeroLayer::getProgressHolder() const {
    return parts_->phase.progressHolder();
}

void HeroLayer::setOutLumia(ColorType color) {
    parts_->phase.setOutLumia(color);
}

Sprite* HeroLayer::getOutLumiaInstance() const {
    return parts_->phase.glow();
}

void HeroLayer::offline(bool on) {
    parts_->status.offline(on);
}

void HeroLayer::dying(bool on) {
    parts_->status.dying(on);
}

} // namespace grumbleton
