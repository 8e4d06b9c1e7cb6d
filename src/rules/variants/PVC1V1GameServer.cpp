/*
 * Runs a duel from the draft to the last fallen hero. The seats draw roles, get separate lists of
 * heroes and pick from them in turn, which fills one `PVC1V1PlayerInfo` for each side. That
 * line-up then drives the play: `checkGameOver` takes the fallen hero off it and either brings in
 * another or ends the game. Roles must be dealt before the draft, since lists and turns go by
 * role, and the draft must be over before a hero is chosen for play.
 */
#include "rules/variants/PVC1V1GameServer.h"

#include <algorithm>
#include <stdexcept>

#include "rules/skills/SkillIDS.h"

namespace grumbleton {
namespace {

constexpr std::size_t kDraftListSize = 8;
// Guard picks first and last, with pairs of picks in between, so each role gets four.
constexpr std::array kPickOrder{GameRoleGuard, GameRoleIntruder, GameRoleIntruder, GameRoleGuard,
                                GameRoleGuard, GameRoleIntruder, GameRoleIntruder, GameRoleGuard};

/// Slots of a player's draft list open as the collection grows.
int closedSlotCount(int ownedHeroes) {
    // Five to nine owned heroes close three slots, ten close two, and twenty or more close none.
    // An empty collection closes four, which still leaves the four open slots that a side needs
    // for its picks.
    return std::max(0, 3 - (ownedHeroes - 5) / 5);
}

} // namespace

// A hero already in the line-up is not added twice.
void PVC1V1PlayerInfo::addOnePreHero(HeroId hero) {
    if (!listContains(lineUp_, hero)) {
        lineUp_.push_back(hero);
    }
}

void PVC1V1PlayerInfo::deadOneHero(HeroId hero) {
    // A hero who is not in the line-up is not listed as dead either, so a repeated report changes
    // nothing.
    if (eraseFirst(lineUp_, hero)) {
        dead_.push_back(hero);
    }
}

const PVC1V1PlayerInfo& PVC1V1GameServer::getSide(const GamePlayer& seat) const {
    // The seat number is the index, and `at` throws for any but 0 and 1.
    return sides_.at(static_cast<std::size_t>(seat.getSeatNum()));
}

PVC1V1PlayerInfo& PVC1V1GameServer::sideOf(const GamePlayer& seat) {
    return sides_.at(static_cast<std::size_t>(seat.getSeatNum()));
}

// Both arguments are ignored, as a duel has two seats and draws its roles. Play opens only if
// `runSteps` reports success.
void PVC1V1GameServer::startGame(int, GameRole) {
    initDrawDeck();
    setup().initPlayers(2);
    broadcaster().broadcastGameStart();
    const bool ready = runSteps({
        [&] { setup().beginDealing(); },
        [&] { assignRole(); },
        [&] { selectPreGenerals(); },
        [&] { selectGeneral(); },
        [&] { wait(0.5f); },
        [&] { selectRageSkill(); },
        [&] { setup().initCardStrength(); },
        [&] { wait(0.5f); },
        [&] { setup().selectStartCard(true); },
    });
    if (ready) {
        setup().openPlay();
        runTurns(getDrunk());
    }
}

void PVC1V1GameServer::initDrawDeck() {
    // The same for every game, so listed once.
    static const DeckList deck =
        DeckList().initNew1v1DrawDeck().initSTIMPACKDrawDeck().initSeniorDodgeDrawDeck1v1();
    piles().initAllEntityCard(deck);
}

void PVC1V1GameServer::assignRole() {
    std::vector roles{GameRoleGuard, GameRoleIntruder};
    random().shuffle(roles, 2, 10);
    for (GamePlayer* seat : getAllPlayers()) {
        seat->setAiRoleCheat(true);
    }
    setup().assignRoles(roles);
}

/// Takes the seat's list out of `pool`. A player's own heroes come first. The slots closed to a
/// player follow the heroes of the game's whole pool that they own, not those that a list drafted
/// before theirs has left.
IdList PVC1V1GameServer::draftListFor(const GamePlayer& seat, IdList& pool,
                                      const IdList& whole) const {
    IdList list = pool;
    int closed = 0;
    if (!seat.isAI()) {
        const auto owns = [&](HeroId hero) { return seat.getHeroProfile(hero).owned; };
        // Stable, so the shuffled order survives among the owned heroes and among the rest.
        std::stable_partition(list.begin(), list.end(), owns);
        closed = closedSlotCount(static_cast<int>(std::ranges::count_if(whole, owns)));
    }
    // Tested before the resize, which would otherwise pad a short list with blank ids. The second
    // seat meets a pool that is eight heroes smaller.
    if (list.size() < kDraftListSize) {
        throw std::runtime_error("there are too few heroes for a duel");
    }
    list.resize(kDraftListSize);
    // Done before the locks are written, so that the heroes behind closed slots leave the pool too
    // and cannot turn up in the other list.
    std::erase_if(pool, [&](HeroId hero) { return listContains(list, hero); });
    // The closed slots are the last ones, where heroes not owned have gathered. With ten owned,
    // slots seven and eight are locked.
    std::fill(list.end() - closed, list.end(), kLockedHero);
    return list;
}

void PVC1V1GameServer::selectPreGenerals() {
    IdList pool = setup().getHeroPool();
    random().shuffle(pool);
    // Copied before the first list is taken, since `draftListFor` shrinks `pool`.
    const IdList whole = pool;
    std::map<GameRole, IdList> lists;
    for (const GamePlayer* seat : getAllPlayers()) {
        lists[seat->getRole()] = draftListFor(*seat, pool, whole);
    }
    broadcaster().broadcastPreSelectHeroListFor1V1(getBouncer(), lists[GameRoleGuard], getDrunk(),
                                                   lists[GameRoleIntruder]);
    for (const GameRole& role : kPickOrder) {
        askForPlayerSelectPreHero(*findPlayerWithRole(role), lists[role]);
        // `role` refers to the array's own element, so its address singles out the last pick,
        // where the value would match each Guard's turn.
        wait(&role == &kPickOrder.back() ? 2.0f : 1.0f);
    }
}

void PVC1V1GameServer::askForPlayerSelectPreHero(GamePlayer& seat, IdList& offered) {
    IdList open = offered;
    // The broadcast shows the locked slots, but the controller chooses from the open heroes only.
    std::erase(open, kLockedHero);
    seat.getController().expectAnswer();
    broadcaster().broadcastPlayerPreSelectHeroInfoFor1V1(seat, offered, 1);
    const HeroId hero = seat.getController().draftHero(seat, open);
    sideOf(seat).addOnePreHero(hero);
    // Taken off the caller's list, so the seat's next turn does not offer the same hero.
    eraseFirst(offered, hero);
    broadcaster().broadcastPlayerSelectedPreHeroFor1V1(seat, {hero});
}

void PVC1V1GameServer::selectGeneral() {
    for (GamePlayer* seat : getPlayersFrom(getDrunk())) {
        selectGeneralForPlayer(*seat);
    }
    broadcaster().broadcastOtherPlayerSelectedHero();
}

void PVC1V1GameServer::selectGeneralForPlayer(GamePlayer& seat) {
    setup().askPlayerSelectGeneral(seat, getSide(seat).getPreHeroIDList());
}

void PVC1V1GameServer::selectRageSkill() {
    for (GamePlayer* seat : getAllPlayers()) {
        setup().offerBoughtRageSkills(*seat);
    }
    broadcaster().broadcastAllPlayersSelectedRageSkills();
}

void PVC1V1GameServer::selectRageAbilityForPlayer(GamePlayer& seat) {
    if (!seat.isAI()) {
        setup().offerBoughtRageSkills(seat);
    }
    broadcaster().broadcastAllPlayersSelectedRageSkills();
}

// The fallen hero has to leave the line-up first, as both the test and the next choice read it.
// With four heroes, three deaths bring a change and the fourth ends the game; the result is true
// in either case.
bool PVC1V1GameServer::checkGameOver(GamePlayer& seat, DamageStruct*) {
    sideOf(seat).deadOneHero(seat.getHeroID());
    if (!getSide(seat).getPreHeroIDList().empty()) {
        changeGeneral(seat);
        return true;
    }
    // With two seats, the next one is the opponent.
    const GameRole winner = seat.getNext()->getRole();
    wait(2.0f);
    announceWinner(winner);
    finish(winner);
    return true;
}

void PVC1V1GameServer::changeGeneral(GamePlayer& seat) {
    broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndDying);
    selectGeneralForPlayer(seat);
    broadcaster().broadcastBossSelectedHero(seat);
    wait(0.7f);
    selectRageAbilityForPlayer(seat);
    piles().drawCards(seat, GameSetup::kStartHandSize, DrawReason::DuelHeroChange);
    // Set only when the hero falls in the seat's own turn, for `endTurnIfHeroChanged` to find.
    if (getCurrent() == &seat) {
        seat.addFlag(seatflag::kHeroReplaced);
    }
    seat.acquireSkill(SkillPlayerCardHeap);
    // Comes last, when the new hero already has cards, flag and skill.
    trigger(TriggerEvent::HeroChanged, &seat);
}

void PVC1V1GameServer::endTurnIfHeroChanged(GamePlayer& seat, GamePlayer* firstTarget) {
    if (firstTarget != nullptr && firstTarget != &seat) {
        firstTarget->removeFlag(seatflag::kHeroReplaced);
    }
    // The flag goes before the skip, so one change of hero ends one turn at most.
    if (seat.hasFlag(seatflag::kHeroReplaced)) {
        seat.removeFlag(seatflag::kHeroReplaced);
        seat.skip();
    }
}

void PVC1V1GameServer::announceWinner(GameRole winner) {
    for (const GamePlayer* seat : getAllPlayers()) {
        if (!seat->isAI()) {
            const auto result = seat->getRole() == winner ? GameOverType::Won : GameOverType::Lost;
            broadcaster().broadcastPVCGameOver(
                *seat, result, getGameStatData().getScoreFor1v1PVC(*seat, result), {});
        }
    }
}

GameVariant duelVariant() {
    return {.name = "duel",
            .type = GameTypeDuel,
            .make = [](GameEnvironment environment, const std::any&) -> std::unique_ptr<LocalGame> {
                return std::make_unique<PVC1V1GameServer>(std::move(environment));
            }};
}

} // namespace grumbleton
