/*
 * Prepares a match from empty table to first turn: it seats the players, then settles buffs,
 * roles, heroes, rage skills and starting hands, and fires the start triggers. The steps depend on
 * each other. Roles must be set before heroes are offered, since the lord is asked apart from the
 * rest and a role can widen the offer, and the hero and its level must be set before rage skills
 * are looked up. Accepted buffs and the average hero level are kept in members between steps. Each
 * question first tells the controller to expect an answer, then broadcasts, then reads the answer.
 */
#include "rules/game/GameSetup.h"

#include <algorithm>
#include <stdexcept>

#include "rules/game/LocalGame.h"
#include "rules/game/StandGameRules.h"

namespace grumbleton {
namespace {

constexpr int kRoleSwaps = 10;
constexpr int kHeroesForOneBuff = 15;
constexpr int kHeroesForTwoBuffs = 20;

/// How many heroes a player must own to open each slot of the hero choice. The last slot is only
/// for the lord and the traitor.
constexpr std::array kSmallTableSlots{1, 10, 15, 20, 22};
constexpr std::array kLargeTableSlots{1, 14, 21, 28, 30};
constexpr int kLargeTable = 6;

/// The lists of the hero choice, kept on the thread from one set-up to the next: a set-up
/// borrows them, empty, and hands them back emptied.
thread_local GameSetup::HeroChoiceRoom keptHeroChoiceRoom;

// The flag is a pointer to a member, so one walk serves both the bought and the unlocked skills.
// The ids keep the order of the options.
IdList skillsWhere(const RageSkillOptions& options,
                   bool PlayerPossibleSelectRageAbilityInfo::*flag) {
    IdList skills;
    skills.reserve(options.size());
    for (const auto& option : options) {
        if (option.*flag) {
            skills.push_back(option.rageSkillID);
        }
    }
    return skills;
}

} // namespace

// Seats are numbered from 0, and a count outside 2 to kMaxSeats is pulled into that range. A seat
// with a profile in the environment is human even when it is not `humanSeat`.
void GameSetup::initPlayers(int seatCount, int humanSeat) {
    for (int number = 0; number < std::clamp(seatCount, 2, kMaxSeats); ++number) {
        const bool human = number == humanSeat || game_.environment().seatProfiles.contains(number);
        game_.addSeat(human ? LocalGame::SeatKind::Human : LocalGame::SeatKind::Computer, number);
    }
}

// Needs the seats in place. Without a human host the owned count is 0, which ends the offer before
// the null pointer could be used. Accepted skills are only noted here; selectGeneral gives them to
// the seats.
void GameSetup::initGameBuffType() {
    GamePlayer* host = game_.getPlayerNotAI();
    const int owned = host != nullptr ? host->getProfile().ownedHeroCount() : 0;
    if (owned < kHeroesForOneBuff) {
        return;
    }
    const std::vector<RuleTables::Buff>& buffs = game_.tables().buffs();
    KeptList<IdList, RuleTables::Buff> positions;
    positions.reserve(buffs.size());
    for (std::size_t position = 0; position < buffs.size(); ++position) {
        if (buffs[position].offered) {
            // The list holds places in the buff table, not skill ids, so the table must stay small
            // enough for 16 bits. The skill is looked up only once the offer is accepted.
            positions.push_back(static_cast<std::uint16_t>(position));
        }
    }
    if (positions.empty()) {
        return;
    }
    game_.random().shuffle(positions);
    // An owner of 15 to 19 heroes is offered one buff, and from 20 on two. The minimum stops the
    // resize from padding a one-entry list with a made-up place 0.
    positions.resize(std::min<std::size_t>(positions.size(), owned < kHeroesForTwoBuffs ? 1 : 2));

    host->getController().expectAnswer();
    game_.broadcaster().broadcardGameBuffListResponse(positions);
    // One answer covers the whole offer: both buffs are taken or neither.
    if (host->getController().acceptBuffs(*host)) {
        for (const std::uint16_t position : positions) {
            acceptedBuffs_.push_back(buffs[position].skill);
        }
    }
}

void GameSetup::addStandardRules() {
    game_.addStandardRules();
}

// In a game with a fixed seed the reseeding does nothing, so the sequence simply runs on.
void GameSetup::beginDealing() {
    addStandardRules();
    game_.random().reseedFromClock();
    game_.broadcaster().broadcastWashCard();
}

std::vector<GameRole> GameSetup::rolesFor(int seatCount) {
    std::vector<GameRole> roles;
    addRolesFor(seatCount, roles);
    return roles;
}

// Appends without clearing, so the list must come empty for its length to match the seats. Each
// case starts with the lord and ends with an intruder, which assignRole's shuffle builds on.
void GameSetup::addRolesFor(int seatCount, std::vector<GameRole>& roles) {
    constexpr GameRole lord = GameRoleLord;
    constexpr GameRole guard = GameRoleGuard;
    constexpr GameRole traitor = GameRoleTraitor;
    constexpr GameRole intruder = GameRoleIntruder;
    switch (seatCount) {
    case 2:
        roles.insert(roles.end(), {lord, intruder});
        return;
    case 3:
        roles.insert(roles.end(), {lord, traitor, intruder});
        return;
    case 4:
        roles.insert(roles.end(), {lord, traitor, intruder, intruder});
        return;
    case 5:
        roles.insert(roles.end(), {lord, guard, traitor, intruder, intruder});
        return;
    case 6:
        roles.insert(roles.end(), {lord, guard, traitor, intruder, intruder, intruder});
        return;
    case 7:
        roles.insert(roles.end(), {lord, guard, guard, traitor, intruder, intruder, intruder});
        return;
    default:
        roles.insert(roles.end(),
                     {lord, guard, guard, traitor, intruder, intruder, intruder, intruder});
        return;
    }
}

void GameSetup::assignRole(GameRole wanted) {
    KeptList<std::vector<GameRole>, GameSetup> roles;
    addRolesFor(game_.getSeatCount(), roles);
    // The exchanges leave out the last place, so an intruder stays there at this point. With two
    // seats only place 0 is left, and nothing moves.
    game_.random().shuffle(roles, countOf(roles) - 1, kRoleSwaps);
    // The first seat gets the wanted role by trading with its first holder. A role that this table
    // size lacks, such as a guard among four, leaves the shuffled order as it is.
    if (const auto found = std::ranges::find(roles, wanted); found != roles.end()) {
        std::iter_swap(roles.begin(), found);
    }
    assignRoles(roles);
}

// Roles go to seats by position. Too few roles make `at` throw std::out_of_range; spare ones are
// ignored.
void GameSetup::assignRoles(const std::vector<GameRole>& roles) {
    const SeatList& seats = game_.getAllPlayers();
    for (std::size_t index = 0; index < seats.size(); ++index) {
        seats[index]->setRole(roles.at(index));
    }
    game_.broadcaster().broadcastRoles();
}

IdList GameSetup::getHeroPool() const {
    return getHeroPoolList();
}

// Returns the profile's own list, not a copy. Throwing on an empty pool lets randomSelectGeneral
// divide by the pool's size after refilling it.
const IdList& GameSetup::getHeroPoolList() const {
    const IdList& pool = game_.environment().profile->heroPool();
    if (pool.empty()) {
        throw std::runtime_error("there are no heroes to deal");
    }
    return pool;
}

// Expects `room.owned` and `offer` empty. Only the offers of seats handled earlier can push a hero
// back, so the order of the calls decides who has first claim on a shared hero.
void GameSetup::ownedHeroOffer(const GamePlayer& seat, HeroChoiceRoom& room, IdList& offer) {
    IdList& owned = room.owned;
    const IdList& heroes = seat.getProfile().ownedHeroes();
    owned.insert(owned.end(), heroes.begin(), heroes.end());
    game_.random().shuffle(owned);
    // People at one table own many of the same heroes, and two seats must not play one hero: what
    // another seat is offered goes to the back, so this seat's slots open by all that it owns and
    // are filled with others' heroes only when it owns no other.
    // The iterators' form: the ranges' one does not build under every compiler of the project.
    std::partition(owned.begin(), owned.end(), [&room](HeroId hero) {
        return std::ranges::none_of(
            room.offers, [hero](const IdList& other) { return listContains(other, hero); });
    });
    const auto& thresholds =
        game_.getSeatCount() >= kLargeTable ? kLargeTableSlots : kSmallTableSlots;
    const bool extraSlot = seat.getRole() == GameRoleLord || seat.getRole() == GameRoleTraitor;
    // A guard with 16 heroes at a table of five gets four slots: 1, 10 and 15 are reached, 20 is
    // not, so three heroes and one lock. Every threshold is greater than its slot's index, which
    // keeps `owned[slot]` in range; new thresholds must keep to that.
    for (std::size_t slot = 0; slot < thresholds.size() - (extraSlot ? 0 : 1); ++slot) {
        offer.push_back(countOf(owned) >= thresholds[slot] ? owned[slot] : kLockedHero);
    }
    owned.clear();
}

// Works in two passes: human seats get offers from their own heroes, which leave the pool, and
// then locked first slots are filled from what remains.
void GameSetup::randomSelectGeneral(HeroChoiceRoom& room) {
    IdList& pool = room.pool;
    const IdList& dealt = getHeroPoolList();
    pool.insert(pool.end(), dealt.begin(), dealt.end());
    game_.random().shuffle(pool);
    int levelSum = 0;
    int levelCount = 0;
    for (const GamePlayer* seat : game_.getAllPlayers()) {
        IdList& offer = room.offers[static_cast<std::size_t>(seat->getSeatNum())];
        if (seat->isAI()) {
            // The lock holds the place until the second pass puts a pool hero there.
            offer.push_back(kLockedHero);
            continue;
        }
        ownedHeroOffer(*seat, room, offer);
        for (const HeroId hero : offer) {
            if (hero != kLockedHero) {
                eraseFirst(pool, hero);
                levelSum += seat->getHeroProfile(hero).level;
                ++levelCount;
            }
        }
    }
    if (levelCount > 0) {
        // Whole-number division: levels 3, 4 and 4 give 3. When no human owns a hero, the member
        // keeps its earlier value.
        averageHeroLevel_ = levelSum / levelCount;
    }
    // Computer seats, and a player who owns no hero, are dealt one from the pool.
    if (pool.empty()) {
        pool = getHeroPoolList();
    }
    std::size_t next = 0;
    for (IdList& offer : room.offers) {
        // The first threshold is 1, so a human's first slot is locked only when that player owns
        // nothing. Empty offers belong to seat numbers not in play.
        if (!offer.empty() && offer.front() == kLockedHero) {
            // The index wraps, so with two heroes left for three seats the third gets the first
            // hero again.
            offer.front() = pool[next++ % pool.size()];
        }
    }
}

void GameSetup::selectGeneral() {
    // Borrowed from the set-up before on the thread, and handed back emptied.
    HeroChoiceRoom room = std::move(keptHeroChoiceRoom);
    // Fills the offers of all seats before anyone is asked, as each offer depends on the others.
    randomSelectGeneral(room);
    const GamePlayer& lord = *game_.getBoss();
    for (GamePlayer* seat : game_.getPlayersFrom(lord)) {
        askPlayerSelectGeneral(*seat, room.offers[static_cast<std::size_t>(seat->getSeatNum())]);
        // Each seat gets the accepted buffs, computers included, and only after its hero is set.
        for (const SkillId buff : acceptedBuffs_) {
            seat->acquireSkill(buff);
        }
        if (seat == &lord) {
            game_.broadcaster().broadcastBossSelectedHero(lord);
            game_.wait(0.5f);
        }
    }
    game_.broadcaster().broadcastOtherPlayerSelectedHero();
    // Clearing empties the lists but keeps their memory for the next set-up. `owned` is already
    // emptied by ownedHeroOffer.
    room.pool.clear();
    for (IdList& offer : room.offers) {
        offer.clear();
    }
    keptHeroChoiceRoom = std::move(room);
}

// Rage practice gives computers the average that randomSelectGeneral worked out, so heroes must be
// dealt first. Otherwise a human, or a computer at full ability, plays at the profile's level, and
// other computers at 1.
int GameSetup::heroLevelFor(const GamePlayer& seat, HeroId hero) const {
    if (seat.isAI() && game_.isRagePractice()) {
        return averageHeroLevel_;
    }
    return !seat.isAI() || game_.isComputerAtFullAbility() ? seat.getHeroProfile(hero).level : 1;
}

void GameSetup::askPlayerSelectGeneral(GamePlayer& seat, const IdList& heroes) {
    seat.getController().expectAnswer();
    game_.broadcaster().broadcastHeroSelectList(seat, heroes);
    game_.broadcaster().broadcastAskPlayerSelectGeneral(seat);
    // A list without locked slots is offered as it is; the open slots are listed in kept room.
    HeroId hero = kLockedHero;
    // The broadcast carries the locked slots too, but the controller must choose among open ones.
    // There is at least one, since the dealing replaces a locked first slot.
    if (listContains(heroes, kLockedHero)) {
        KeptList<IdList, HeroChoiceRoom> open;
        std::ranges::copy_if(heroes, std::back_inserter(open),
                             [](HeroId offered) { return offered != kLockedHero; });
        hero = seat.getController().chooseHero(seat, open);
    } else {
        hero = seat.getController().chooseHero(seat, heroes);
    }
    seat.setHeroLevel(heroLevelFor(seat, hero));
    if (game_.playedType() != GameTypeStory) {
        seat.setHeroBottomFrameEnumValue(seat.getHeroProfile(hero).frame);
    }
    seat.setGeneral(General::createFromID(hero, seat));
}

void GameSetup::selectRageSkill() {
    for (GamePlayer* seat : game_.getPlayersFrom(*game_.getBoss())) {
        if (!seat->isAI()) {
            if (!offerBoughtRageSkills(*seat)) {
                // Starting rage makes up for having no skill to choose. A player who was asked and
                // picked nothing does not get it.
                seat->setRage(seat->getHeroProfile(seat->getHeroID()).startRage);
            }
        } else if (game_.isComputerAtFullAbility()) {
            const RageSkillOptions& options =
                game_.tables().computerHero(seat->getHeroID(), seat->getHeroLevel()).rageSkills;
            askPlayerSelectRageSkill(
                *seat, skillsWhere(options, &PlayerPossibleSelectRageAbilityInfo::unlocked));
        }
    }
    game_.broadcaster().broadcastAllPlayersSelectedRageSkills();
}

// The result tells whether there was anything to offer, not whether a skill was chosen.
bool GameSetup::offerBoughtRageSkills(GamePlayer& seat) {
    // Read in place: a hero that the profile does not list has no rage skills to offer.
    const RageSkillOptions& options = seat.getHeroProfile(seat.getHeroID()).rageSkills;
    const IdList bought = skillsWhere(options, &PlayerPossibleSelectRageAbilityInfo::bought);
    askPlayerSelectRageSkill(seat, bought, options);
    return !bought.empty();
}

// `skills` is what may be chosen, while `options` is what is broadcast. With nothing to choose, no
// question is sent.
void GameSetup::askPlayerSelectRageSkill(GamePlayer& seat, const IdList& skills,
                                         const RageSkillOptions& options) {
    if (skills.empty()) {
        return;
    }
    seat.getController().expectAnswer();
    game_.broadcaster().broadcastRageSkillSelectList(seat, options);
    if (const std::optional<SkillId> skill = seat.getController().chooseRageSkill(seat, skills)) {
        giveRageSkill(
            seat, *skill,
            seat.isAI() ? game_.getComputerRageLevel(seat, *skill) : earnedRageLevel(seat, *skill));
    }
}

void GameSetup::giveRageSkill(GamePlayer& seat, SkillId id, int level) {
    if (GameSkill* skill = game_.skills().createSkill(id)) {
        skill->setLevel(level);
        seat.setRageSkill(skill);
    }
}

// The level comes from the computer heroes' table even for a human seat, looked up by that seat's
// hero and level.
int GameSetup::earnedRageLevel(const GamePlayer& seat, SkillId skill) const {
    const RageSkillOptions& options =
        game_.tables().computerHero(seat.getHeroID(), seat.getHeroLevel()).rageSkills;
    const bool enhanced = std::ranges::any_of(options, [skill](const auto& option) {
        return option.enhanced && option.rageSkillID == skill;
    });
    return enhanced ? GameSkill::kEnhanced : GameSkill::kNormal;
}

// The last seat in the list is left out and keeps the setting it had.
void GameSetup::initCardStrength() {
    for (GamePlayer* seat : game_.getAllPlayers()) {
        if (seat != game_.getAllPlayers().back()) {
            seat->setCanPlayerStrength(GamePlayer::StrengthAlways);
        }
    }
}

void GameSetup::selectStartCard(bool offerExchange) {
    for (GamePlayer* seat : game_.getAllPlayers()) {
        game_.piles().drawCards(*seat, kStartHandSize, DrawReason::GameStart);
    }
    showStartCards(offerExchange);
}

void GameSetup::showStartCards(bool offerExchange) {
    if (offerExchange) {
        game_.wait(1.0f);
        const TableSeats seats = game_.getPlayersFrom(*game_.getAllPlayers().front()->getNext());
        exchangeStartCards(std::span<GamePlayer* const>(seats));
    } else {
        game_.broadcaster().broadcastAllPlayerDrawCardsAfterStart(false, game_.getAllPlayers());
    }
    game_.wait(2.5f);
}

// One broadcast asks all the seats, so each controller must be expecting an answer before it goes
// out. Answers are then taken in turn, and the discards go back once, after the last exchange.
void GameSetup::exchangeStartCards(CallList<GamePlayer> seats) {
    for (GamePlayer* seat : seats) {
        seat->getController().expectAnswer();
    }
    game_.broadcaster().broadcastAllPlayerDrawCardsAfterStart(true, seats);
    for (GamePlayer* seat : seats) {
        askPlayerSelectCard(*seat);
    }
    game_.piles().returnDiscards();
}

void GameSetup::askPlayerSelectCard(GamePlayer& seat) {
    std::optional<CardList> unwanted = seat.getController().exchangeStartCards(seat);
    if (!unwanted) {
        return;
    }
    // Drawing comes before throwing, so a seat cannot draw its own unwanted cards. Giving up three
    // cards means holding three extra for a moment. An empty list, unlike no answer, still reaches
    // the broadcast.
    game_.piles().drawCards(seat, countOf(*unwanted), DrawReason::GameStart);
    game_.piles().throwCard(*unwanted, seat);
    game_.broadcaster().broadcardclientsurplusedhandcardlist(seat);
    keepAnswerRoom(*unwanted);
}

// GameStarted fires once with a null seat, then once for each seat, right after that seat gets its
// card heap skill. While one seat's trigger runs, later seats do not have theirs from here yet.
void GameSetup::openPlay() {
    game_.trigger(TriggerEvent::GameStarted, nullptr);
    for (GamePlayer* seat : game_.getAllPlayers()) {
        seat->acquireSkill(SkillPlayerCardHeap);
        game_.trigger(TriggerEvent::GameStarted, seat);
    }
}

} // namespace grumbleton
