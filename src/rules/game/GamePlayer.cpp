/*
 * Carries a seat through a game: it takes a hero, gains and loses skills, life and rage, is
 * guessed at by role, and measures distances. The setters report changes through `countLiving`,
 * `livingChanged`, `sidesChanged` and `livesChanged`, so a new write to `hp_`, `role_` or `alive_`
 * needs the matching report. The role must be set before the hero, since `setGeneral` reads it for
 * the lord's bonus, and the rage skill after it, since taking a hero drops the old one. The
 * storage of a seat's lists passes from destroyed seats to new ones on the same thread.
 */
#include "rules/game/GamePlayer.h"

#include "rules/cards/EquipCard.h"
#include "rules/game/LocalGame.h"
#include "rules/game/ThreadRoom.h"
#include "rules/skills/ViewAsSkill.h"

namespace grumbleton {
namespace {

/// Room for the marks and counts that a seat most often keeps at once.
constexpr std::size_t kUsualNamedCounts = 8;
/// Room for the cards that a hand holds at most times, taken once.
constexpr std::size_t kUsualHand = 16;
/// Room for a hero's skills, its equipment's and its rage skills.
constexpr std::size_t kUsualSkills = 8;

// Extra life for the lord by table size: 5 or 6 seats give 1, 7 give 2, any other count none.
int lordLifeBonus(int seatCount) {
    if (seatCount == 5 || seatCount == 6) {
        return 1;
    }
    return seatCount == 7 ? 2 : 0;
}

} // namespace

General General::createFromID(HeroId id, const GamePlayer& seat) {
    const HeroRules& rules = seat.getLocalGame().tables().hero(id);
    General general;
    general.setGeneralID(id);
    general.setGeneralSkinID(seat.getHeroProfile(id).skin);
    // The tables' life, not the profile's: `heroMaxHp` falls back on it for a computer seat in
    // rage practice below full ability.
    general.setGeneralHP(rules.maxHp);
    general.skills_ = rules.skills;
    return general;
}

int NamedCounts::get(std::string_view name) const {
    for (const auto& [key, count] : counts_) {
        if (sameName(key, name)) {
            return count;
        }
    }
    return 0;
}

void NamedCounts::set(std::string_view name, int count) {
    if (int* stored = find(name)) {
        *stored = count;
    } else {
        append(name, count);
    }
}

void NamedCounts::add(std::string_view name, int count) {
    if (int* stored = find(name)) {
        *stored += count;
    } else {
        append(name, count);
    }
}

void NamedCounts::resetKnown(std::string_view name) {
    if (int* stored = find(name)) {
        *stored = 0;
    }
}

int* NamedCounts::find(std::string_view name) {
    for (auto& [key, stored] : counts_) {
        if (sameName(key, name)) {
            return &stored;
        }
    }
    return nullptr;
}

void NamedCounts::append(std::string_view name, int count) {
    // The first name takes room for eight at once. The counts live in a monotonic arena, which
    // does not reuse what a growing vector gives back, so growing step by step would waste it.
    if (counts_.capacity() == 0) {
        counts_.reserve(kUsualNamedCounts);
    }
    counts_.emplace_back(name, count);
}

namespace {

/// The room of the lists of the seats last destroyed on the thread, for the next seats made on
/// it: enough for a full table of two games that overlap. More is freed.
struct KeptListRooms {
    std::array<GamePlayer::ListRoom, 2 * kMaxSeats> rooms;
    // How many entries of `rooms`, from the front, hold storage to hand out. They are used as a
    // stack: the last one left is the first one taken.
    std::size_t count = 0;
};

using ThreadListRooms = ThreadRoom<KeptListRooms>;

} // namespace

GamePlayer::GamePlayer(LocalGame& game, int seatNumber, const PlayerProfile& profile)
    : game_(game), seatNumber_(seatNumber), profile_(&profile) {
    KeptListRooms* kept = ThreadListRooms::get();
    if (kept == nullptr || kept->count == 0) {
        hand_.reserve(kUsualHand);
        return;
    }
    // The kept lists are empty; the ones left in their place have no room.
    ListRoom& room = kept->rooms[--kept->count];
    hand_.swap(room.hand);
    judgeZone_.swap(room.judgeZone);
    skills_.swap(room.skills);
    victims_.swap(room.victims);
}

GamePlayer::~GamePlayer() {
    KeptListRooms* kept = ThreadListRooms::peek();
    // With no store on the thread, or a full one, the lists are freed with the seat as usual.
    if (kept == nullptr || kept->count == kept->rooms.size()) {
        return;
    }
    ListRoom& room = kept->rooms[kept->count++];
    // Clearing keeps the capacity, which is what is passed on. The constructor swaps the lists in
    // without clearing them, so they must be empty here or a new seat would start with old cards
    // and skills.
    hand_.clear();
    judgeZone_.clear();
    skills_.clear();
    victims_.clear();
    room.hand.swap(hand_);
    room.judgeZone.swap(judgeZone_);
    room.skills.swap(skills_);
    room.victims.swap(victims_);
}

// The walk also ends on coming back to this seat, even when it is dead itself, so a ring without
// living seats cannot loop for ever.
GamePlayer* GamePlayer::getNextAlive() {
    GamePlayer* seat = next_;
    while (seat != this && seat->isDead()) {
        seat = seat->next_;
    }
    return seat;
}

const HeroProfile& GamePlayer::unlistedHero(HeroId hero) const {
    // One record per seat is overwritten, so a reference from an earlier call shows the newer
    // hero. Hero 12 gets skin 1201; the fields not named here take their defaults, such as not
    // owned and level 1.
    unlistedHero_ = {.inPool = false,
                     .skin = static_cast<std::uint16_t>(hero * 100 + 1),
                     .maxHp = game_.tables().hero(hero).maxHp};
    return unlistedHero_;
}

// Enters the seat under its present role, a dead one as 0. Until then `setRole` and `setAlive`
// leave the counts alone. To be called once: a second call would add the seat again.
void GamePlayer::joinCounts() {
    counted_ = true;
    game_.countLiving(role_, alive_ ? 1 : 0);
}

void GamePlayer::setAlive(bool alive) {
    // Setting the state that the seat already has must not count it twice; `setGeneral` sets a
    // living seat alive again. While these calls run, `alive_` still holds the old state.
    if (counted_ && alive != alive_) {
        game_.countLiving(role_, alive ? 1 : -1);
    }
    if (alive != alive_) {
        game_.livingChanged();
        game_.sidesChanged();
    }
    alive_ = alive;
}

void GamePlayer::setRole(GameRole role) {
    // Moves a living seat from the old role's count to the new one's, so it must come before
    // `role_` is overwritten. A dead seat has already left the counts.
    if (counted_ && alive_) {
        game_.countLiving(role_, -1);
        game_.countLiving(role, 1);
    }
    role_ = role;
    game_.sidesChanged();
    if (role == GameRoleTraitor) {
        sidesWithLordFirst_ = game_.random().percent() < 50;
    }
}

void GamePlayer::setHP(int hp) {
    // Neither bounds the life nor touches `alive_`: a seat at 0 or below counts as living until
    // `setAlive(false)`.
    hp_ = hp;
    game_.livesChanged();
}

void GamePlayer::setAiRoleCheat(bool cheat) {
    aiRoleCheat_ = cheat;
    game_.sidesChanged();
}

// Evidence counts towards the sides only through the role it makes a seat look like, which most
// points leave as it was.

void GamePlayer::addDrunkPoint(int points) {
    // From 3 points on each side, one more drunk point turns "none" into intruder and the game is
    // told; the next one changes nothing and is not reported.
    const GameRole before = roleByEvidence();
    drunkPoints_ += points;
    if (roleByEvidence() != before) {
        game_.sidesChanged();
    }
}

void GamePlayer::addBouncerPoint(int points) {
    // The look can change in other ways than by the lead: at 25 drunk points, going from 20 to 21
    // bouncer points turns an intruder into a traitor, as both are then above 20.
    const GameRole before = roleByEvidence();
    bouncerPoints_ += points;
    if (roleByEvidence() != before) {
        game_.sidesChanged();
    }
}

GameRole GamePlayer::roleByElimination(const LocalGame& game, GameRole viewpoint) {
    const int guards = game.aliveRolePlayerCount(GameRoleGuard);
    // The counts include the viewer's own seat while it lives, so a guard or an intruder compares
    // its own side with 1, the others with 0. The answer holds for every seat but the lord, whose
    // role `guessRoleGiven` returns before looking at it.
    switch (viewpoint) {
    case GameRoleLord:
        return guards == 0 && game.aliveRolePlayerCount(GameRoleTraitor) == 0 ? GameRoleIntruder
                                                                              : GameRoleNone;
    case GameRoleGuard:
        // The last guard takes every seat but the lord for an intruder, a living traitor included.
        return guards == 1 ? GameRoleIntruder : GameRoleNone;
    case GameRoleIntruder:
        return game.aliveRolePlayerCount(GameRoleIntruder) == 1 ? GameRoleGuard : GameRoleNone;
    case GameRoleTraitor:
        // Guards are asked about first: when neither guards nor intruders are left, the answer is
        // intruder.
        if (guards == 0) {
            return GameRoleIntruder;
        }
        return game.aliveRolePlayerCount(GameRoleIntruder) == 0 ? GameRoleGuard : GameRoleNone;
    default:
        return GameRoleNone;
    }
}

GameRole GamePlayer::getGuessRole(GameRole viewpoint) const {
    return guessRoleGiven(roleByElimination(game_, viewpoint));
}

bool GamePlayer::isStoryGame() const {
    return game_.playedType() == GameTypeStory;
}

int GamePlayer::heroMaxHp() const {
    // Outside rage practice even a computer seat uses its profile, which is the host's. In
    // practice it gets the table's life for its level at full ability, else the hero's base life.
    if (!isAI() || !game_.isRagePractice()) {
        return getHeroProfile(getHeroID()).maxHp;
    }
    return game_.isComputerAtFullAbility()
               ? game_.tables().computerHero(getHeroID(), getHeroLevel()).maxHp
               : general_.getGeneralHP();
}

int GamePlayer::heroStartRage() const {
    if (!isAI() || !game_.isRagePractice()) {
        return getHeroProfile(getHeroID()).startRage;
    }
    return game_.isComputerAtFullAbility()
               ? game_.tables().computerHero(getHeroID(), getHeroLevel()).startRage
               : 0;
}

int GamePlayer::adjusted(TriggerEvent event, int value) {
    // Listeners change the record in place, and what is left in it is the answer. A skill has to
    // be acquired before this call to have a say in it.
    IntGameObject record{value};
    game_.trigger(event, this, &record);
    return record.value;
}

void GamePlayer::setGeneral(General general) {
    // Begins with the bare takeover at 0 life and 0 rage, which drops the old rage skill and
    // revives the seat; the real numbers follow once the skills are there.
    setGeneral(std::move(general), 0, 0);
    for (const SkillId id : general_.getSkillList()) {
        acquireSkill(id);
    }
    // The bonus goes in before the adjustment: a lord with a hero of 4 life at a table of 6 sends
    // 5 through `MaxHpAdjust`.
    const int bonus = role_ == GameRoleLord ? lordLifeBonus(game_.getSeatCount()) : 0;
    setMaxHP(heroMaxHp() + bonus);
    setMaxHP(adjusted(TriggerEvent::MaxHpAdjust, getMaxHP()));
    hp_ = getMaxHP();
    game_.livesChanged();
}

void GamePlayer::setGeneral(General general, int maxHp, int rage) {
    general_ = std::move(general);
    // A rage skill belongs to the hero it was chosen for.
    if (rageSkill_ != nullptr) {
        // The field is emptied before the skill is detached, so whatever asks for the rage skill
        // during the removal finds none.
        detachSkill(*std::exchange(rageSkill_, nullptr));
    }
    setAlive(true);
    setMaxHP(maxHp);
    hp_ = maxHp;
    game_.livesChanged();
    // The maximum has to come first, because `setRage` cuts to it: a rage of 5 is stored as 3.
    setMaxRage(kBaseMaxRage);
    setRage(rage);
}

void GamePlayer::setRageSkill(GameSkill* skill) {
    rageSkill_ = skill;
    if (skill == nullptr) {
        return;
    }
    // Acquired before the two adjustments below, so that the new skill can itself answer them.
    acquireSkill(*skill);
    setMaxRage(adjusted(TriggerEvent::MaxRageAdjust, getMaxRage()));
    if (getMaxRage() > 0) {
        setRage(heroStartRage());
    }
    // The lost life is kept, not the current life: a seat at 3 of 4 whose maximum becomes 5 goes
    // to 4 of 5. It must be read before the maximum changes.
    const int lost = getLostHP();
    setMaxHP(adjusted(TriggerEvent::MaxHpAdjust, getMaxHP()));
    hp_ = getMaxHP() - lost;
    game_.livesChanged();
}

int GamePlayer::getRageSkillLevel(SkillId id) const {
    return rageSkill_ != nullptr && rageSkill_->getSkillID() == id ? rageSkill_->getLevel() : 0;
}

void GamePlayer::addNamedHistory(std::string_view name) {
    history_.add(name);
    // Both names draw on the same allowance, and both are still in the history under their own
    // name.
    if (name == "BashCard" || name == "RageBashCard") {
        ++bashes_;
    }
}

bool GamePlayer::bashAllowanceLasts() const {
    // The extras add up: 3 with the named skill, 4 with enhanced `SkillStrength` at a rage of 3 or
    // more, 6 with `TRASH` worn as well. Without any of them the limit is 1.
    int limit = hasSkill("DarkAssassinSkill") ? 3 : 1;
    if (getRageSkillLevel(SkillStrength) == GameSkill::kEnhanced && rage_ > 2) {
        limit += 1;
    }
    if (wears(TRASH)) {
        limit += 2;
    }
    return getBashCount() < limit;
}

void GamePlayer::acquireSkill(GameSkill& skill) {
    // A skill already held here is left as it is, so it is neither listed nor registered with the
    // game twice.
    if (skill.getHolder() == this) {
        return;
    }
    if (skills_.capacity() == 0) {
        skills_.reserve(kUsualSkills);
    }
    skills_.push_back(&skill);
    ++skillsVersion_;
    // `hasSkill` answers no at once when this bit is missing, so it must be set for every skill in
    // the list.
    heldNameBits_ |= nameBit(skill.skillName());
    skill.setHolder(this);
    game_.skills().addSkill(skill);
}

GameSkill* GamePlayer::acquireSkill(SkillId id) {
    GameSkill* skill = game_.skills().createSkill(id);
    if (skill != nullptr) {
        acquireSkill(*skill);
    }
    return skill;
}

void GamePlayer::detachSkill(GameSkill& skill) {
    // A skill that the seat does not hold changes nothing, not even the version.
    if (eraseFirst(skills_, &skill)) {
        ++skillsVersion_;
        // Built anew from the skills that remain, because several names can share a bit, such as
        // two of equal length with the same first two letters. Clearing just the bit of the lost
        // skill could hide another that is still held.
        heldNameBits_ = 0;
        for (const GameSkill* held : skills_) {
            heldNameBits_ |= nameBit(held->skillName());
        }
        skill.setHolder(nullptr);
        game_.skills().removeSkill(skill);
    }
}

void GamePlayer::detachAllSkills() {
    if (skills_.empty()) {
        return;
    }
    ++skillsVersion_;
    heldNameBits_ = 0;
    for (GameSkill* skill : skills_) {
        skill->setHolder(nullptr);
    }
    // The game removes them in one call that reads this list, so the list is cleared afterwards.
    game_.skills().removeSkills(skills_);
    skills_.clear();
}

bool GamePlayer::holdsSkillNamed(std::string_view name) const {
    // A plain loop: the seat holds few skills, and the comparison is inlined.
    for (const GameSkill* skill : skills_) {
        if (sameName(skill->skillName(), name)) {
            return true;
        }
    }
    return false;
}

GameSkill* GamePlayer::findSkillByID(SkillId id) const {
    const auto found = std::ranges::find(skills_, id, &GameSkill::getSkillID);
    return found != skills_.end() ? *found : nullptr;
}

GameCard* GamePlayer::makeSkillCard(SkillId id, const CardList& cards, CallList<GamePlayer> targets,
                                    bool strength) {
    // Null both when the seat lacks the skill and when the skill is not a view-as skill.
    auto* skill = dynamic_cast<ViewAsSkill*>(findSkillByID(id));
    if (skill == nullptr) {
        return nullptr;
    }
    GameCard* card = skill->getViewAsCard(cards, *this);
    // Making the card can cost the seat its skills, and detaching one resets its holder. The skill
    // is read after that, so detaching must not destroy it.
    if (skill->getHolder() != this) {
        return nullptr;
    }
    card->setIsStrength(strength);
    // The targets shown: on the stack, not copied.
    const TableSeats others =
        skill->getTargeting() == Targeting::AllOthers ? game_.getOtherPlayers(*this) : TableSeats{};
    GamePlayer* const self = this;
    if (skill->getTargeting() == Targeting::AllOthers) {
        targets = std::span<GamePlayer* const>(others);
    }
    // With nobody to show, the caster is shown as its own target; an `AllOthers` skill at a table
    // with no other seat ends here too. `targets` may now point at `self` or `others`, which have
    // to last until the broadcast is done.
    if (targets.empty()) {
        targets = std::span<GamePlayer* const>(&self, 1);
    }
    game_.broadcaster().broadcastPlayerCastedAbility(*this, *skill, cards, targets, strength);
    return card;
}

namespace {

/// The rest of `distanceTo` where the ring is to be counted again or distance skills are in
/// force. Apart, so that the usual count makes no call and saves no registers.
[[gnu::noinline]] int countedDistance(const GamePlayer& from, const GamePlayer& to, int distance) {
    const LocalGame& game = from.getLocalGame();
    distance += game.ringDistance(from.getPlace(), to.getPlace());
    distance += game.skills().correctDistance(from, to);
    return std::max(distance, 1);
}

} // namespace

int GamePlayer::distanceTo(const GamePlayer& other, int extra) const {
    if (&other == this) {
        return 0;
    }
    // Counts this seat's attack horse and the other's defense horse, so the way back can have a
    // different length.
    int distance = extra;
    if (const EquipCard* horse = getAttackHorse()) {
        distance += horse->getCorrect();
    }
    if (const EquipCard* horse = other.getDefenseHorse()) {
        distance += horse->getCorrect();
    }
    if (!game_.isRingCounted() || game_.skills().correctsDistances()) {
        return countedDistance(*this, other, distance);
    }
    // The floor is applied after everything is added: a ring distance of 1 with corrections of -2
    // gives 1, not -1. `countedDistance` ends in the same way, and `placesWithin` must agree with
    // both.
    return std::max(distance + game_.ringDistance(place_, other.place_), 1);
}

std::uint32_t GamePlayer::placesWithin(std::uint32_t places, int reach) const {
    // Bit n stands for the seat at place n. The own place is settled here and taken out, because
    // it is at distance 0 whatever the horses and skills say.
    const std::uint32_t own = 1U << place_;
    std::uint32_t within = reach >= 0 ? places & own : 0;
    places &= ~own;
    // Any other seat is at least 1 away.
    if (places == 0 || reach < 1) {
        return within;
    }
    // What `distanceTo` adds to the ring for this seat is the same whichever seat it counts to.
    const SeatList& seats = game_.getAllPlayers();
    // Any remaining seat will do for this question, so the lowest is asked about. `seats` is
    // indexed by place, which needs the game's list to be in table order.
    int added = game_.skills().correctDistance(
        *this, *seats[static_cast<std::size_t>(std::countr_zero(places))]);
    if (const EquipCard* horse = getAttackHorse()) {
        added += horse->getCorrect();
    }
    const std::int8_t* const ring = game_.ringDistancesFrom(place_);
    // Each pass handles the lowest bit left and then clears it: 0b10100 gives place 2, then place
    // 4.
    for (; places != 0; places &= places - 1) {
        const auto place = static_cast<std::size_t>(std::countr_zero(places));
        // The floor of 1 can be left out, since `reach` is at least 1 here: a sum of -1 passes
        // just as 1 would.
        int distance = ring[place] + added;
        if (const EquipCard* horse = seats[place]->getDefenseHorse()) {
            distance += horse->getCorrect();
        }
        // Which seats are near follows no pattern: a mask, not a branch.
        within |= places & -places & (0U - static_cast<std::uint32_t>(distance <= reach));
    }
    return within;
}

int GamePlayer::getAttackRange() const {
    return getWeapon() != nullptr ? getWeapon()->getRange() : 1;
}

bool GamePlayer::isCanPlayedPickpocket() const {
    return isHaveCards() || std::ranges::any_of(game_.getAllPlayers(), [&](GamePlayer* seat) {
               return seat->isHaveCards() && distanceTo(*seat) <= 1;
           });
}

void GamePlayer::skip() {
    // During phase 5 this marks 5, 6 and 7. A seat that has had no turn yet has its index at 8, so
    // nothing is marked.
    for (int index = phaseIndex_; index < kPhaseCount; ++index) {
        skip(static_cast<GamePhase>(index));
    }
}

void GamePlayer::skip(GamePhase phase) {
    // A phase already past is not marked, so `wasSkipped` does not report a phase that was in fact
    // run.
    if (static_cast<int>(phase) >= phaseIndex_) {
        skipped_.set(static_cast<std::size_t>(phase));
    }
}

void AIPlayer::setMyAlly(SeatList allies) {
    allies_ = std::move(allies);
    // Reported once the new list is in place, so that anything that reads the sides again finds
    // it.
    getLocalGame().sidesChanged();
}

void AIPlayer::setMyEnemy(SeatList enemies) {
    enemies_ = std::move(enemies);
    getLocalGame().sidesChanged();
}

} // namespace grumbleton
