/*
 * Plays the game variants through their set-up and endings, and then whole games with random
 * answers. Opening runs a variant up to its first turn, lets the test inspect or kill seats there
 * and ends the game; messages sent on the way are read from its recorder. The random games put one
 * controller in charge of all the seats and check the invariants as they go, with the seed fixing
 * both the answers and the game. In between, tests on kept lists and on the profile's hero lists
 * cover storage that is reused and results that are remembered.
 */
#include "rules/Variants.h"

#include <thread>

#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "rules/Scenario.h"
#include "rules/game/Invariants.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::scenario {
namespace {

/// Plays a variant up to its first play phase with every seat silent, and hands over to the test.
using SingleCandidate =
    BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse::SingleCandidateHeroInfo;

// Control passes to the test from inside startGame: the observer sees the first TurnStarted event,
// runs the body and then calls gameOver, so no turn is played out. The environment's functions
// hold this object's address, so it must stay where it was made.
class Opening {
public:
    /// With `twoPeople`, seat 1 is a second person who owns the same heroes.
    explicit Opening(LocalGameType type, int ownedHeroes = 25, std::uint32_t seed = 1,
                     bool twoPeople = false) {
        GameEnvironment environment = testEnvironment(ownedHeroes, seed);
        if (twoPeople) {
            // Both seats read the same profile object, and the one `human` controller answers for
            // both people.
            environment.seatProfiles[1] = environment.profile;
        }
        environment.sink = messages;
        environment.controllerFor = [this](LocalGame&, GamePlayer& seat) {
            return seat.isAI() ? nullptr : &human;
        };
        environment.observer = [this](LocalGame& running, const GameEvent& event) {
            EXPECT_EQ(findViolation(running), std::nullopt);
            if (event.type == TriggerEvent::TurnStarted) {
                std::exchange(body_, [] { FAIL() << "a second turn began"; })();
                running.gameOver();
            }
        };
        game = makeVariant(type, std::move(environment));
    }

    /// Runs `body` on the threshold of the first turn.
    void play(std::function<void()> body, int seatCount = 5, GameRole role = GameRoleNone) {
        // The stored body refers to this local variable, which is sound because startGame returns
        // before the variable goes.
        bool reached = false;
        body_ = [&] {
            reached = true;
            body();
        };
        game->startGame(seatCount, role);
        // Without this check a game that ended during its set-up would pass with none of the
        // body's expectations tried.
        EXPECT_TRUE(reached);
    }

    GamePlayer& seat(int number) const { return *game->findPlayerAsSeatNum(number); }

    /// Kills a seat without its skills having a say.
    void slay(int number) const {
        // Order matters: the victim's skills go first, then the Beers in all hands, the victim's
        // own included, so that nobody can rescue it. The 20 damage exceeds any life in these
        // tests. In a duel or a tower the seat may hold a new hero when this returns.
        seat(number).detachAllSkills();
        for (GamePlayer* other : game->getAllPlayers()) {
            game->piles().throwCard(other->getHandCardsforType(BEER), *other);
        }
        game->resolver().damage({.to = &seat(number), .amount = 20});
    }

    // An empty script means that the human stays silent. Declared before the game, it also
    // outlives it.
    ScriptedController human;
    std::shared_ptr<Recorder> messages = std::make_shared<Recorder>();
    std::unique_ptr<LocalGame> game;

private:
    // Empty until play sets it, so a game must be started through play: calling an empty
    // std::function throws.
    std::function<void()> body_;
};

// A multiset compares how often each role occurs, whichever seat has it.
std::multiset<GameRole> rolesAt(const LocalGame& game) {
    std::multiset<GameRole> roles;
    for (const GamePlayer* seat : game.getAllPlayers()) {
        roles.insert(seat->getRole());
    }
    return roles;
}

// The base type has no variant, so finding it gives null and making it throws. A tower throws
// without a line-up, and a team game when handed a tower's.
TEST(GameVariants, MakeEachTypeOnceAndRefuseALineUpThatDoesNotSuit) {
    for (const LocalGameType type : kVariants) {
        const GameVariant* variant = findGameVariant(type);
        ASSERT_NE(variant, nullptr) << type;
        EXPECT_EQ(makeVariant(type, testEnvironment())->getGameType(), type);
        EXPECT_EQ(std::ranges::count(gameVariants(), type, &GameVariant::type), 1) << type;
    }
    EXPECT_EQ(findGameVariant(GameTypeBase), nullptr);
    EXPECT_THROW(makeGame(GameTypeBase, testEnvironment()), std::invalid_argument);
    EXPECT_THROW(makeGame(GameTypeTower, testEnvironment()), std::invalid_argument);
    EXPECT_THROW(makeGame(GameTypeThreeVsThree, testEnvironment(), TowerClimb{}),
                 std::invalid_argument);
}

// Tables from two seats up are tried. A guard exists from five seats on, so seat 0 must be one at
// five and must not be at four. Whatever role is wanted, the lord has the first turn.
TEST(Practice, GrantsAWantedRoleOnlyIfTheTableHasIt) {
    for (int seatCount = 2; seatCount <= kMaxSeats; ++seatCount) {
        const std::vector<GameRole> roles = GameSetup::rolesFor(seatCount);
        Opening opening(GameTypeFiveRage);
        opening.play(
            [&] {
                EXPECT_EQ(rolesAt(*opening.game), std::multiset(roles.begin(), roles.end()));
                EXPECT_EQ(opening.seat(0).getRole() == GameRoleGuard, seatCount >= 5);
                EXPECT_EQ(opening.game->getCurrent()->getRole(), GameRoleLord);
            },
            seatCount, GameRoleGuard);
    }
}

// The number of open slots depends on more than the collection: with 22 heroes a traitor among
// five has all 5 slots open, a lord among seven just 3. Buffs grow from none at 12 heroes to one
// at 15 and two at 22.
TEST(Practice, OpensHeroSlotsAndBuffsAsTheCollectionGrows) {
    struct Row {
        int owned;
        int seatCount;
        GameRole role;
        std::size_t slots;
        std::ptrdiff_t open;
        std::size_t buffs;
        int lordBonus;
    };
    const Row rows[]{
        {0, 5, GameRoleGuard, 4, 1, 0, 1},     {12, 5, GameRoleLord, 5, 2, 0, 1},
        {15, 5, GameRoleIntruder, 4, 3, 1, 1}, {22, 5, GameRoleTraitor, 5, 5, 2, 1},
        {22, 7, GameRoleLord, 5, 3, 2, 2},     {30, 8, GameRoleLord, 5, 5, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.owned);
        Opening opening(GameTypeFiveStandard, row.owned);
        // The lord has 4 lives plus the row's bonus, for example 6 at the table of seven.
        opening.play([&] { EXPECT_EQ(opening.game->getBoss()->getMaxHP(), 4 + row.lordBonus); },
                     row.seatCount, row.role);
        const auto heroes = opening.messages->all<GameHerosGotResponse>().at(0).heroes;
        EXPECT_EQ(heroes.size(), row.slots);
        EXPECT_EQ(std::ranges::count_if(heroes, [](auto hero) { return hero.offered; }), row.open);
        const auto buffs = opening.messages->all<BroadcardBuffListResponse>();
        // With no buff to offer there may be no message at all, which counts as 0.
        EXPECT_EQ(buffs.empty() ? 0 : buffs[0].buffIDs.size(), row.buffs);
        EXPECT_TRUE(opening.messages->all<AllPlayerSelectedAbilityIDResponse>().empty());
    }
}

// A list that keeps its room hands the next one made on its thread the room alone, emptied; one
// made while that room is held, or on another thread, starts without room.
TEST(KeptRoom, HandsOnlyItsEmptiedRoomToTheNextListOnItsThread) {
    using Kept = KeptList<std::vector<int>, struct KeptRoomTest>;
    const int* room = nullptr;
    {
        Kept first;
        first.assign({1, 2, 3});
        // Remembered for comparison and not read through, since the list is gone by the time it is
        // used.
        room = first.data();
    }
    const Kept second;
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(second.data(), room);
    // `second` still holds the kept room, so this list has to start with none.
    const Kept meanwhile;
    EXPECT_EQ(meanwhile.capacity(), 0U);
    std::thread([] {
        const Kept elsewhere;
        EXPECT_EQ(elsewhere.capacity(), 0U);
    }).join();
}

// The cards of an answer handed back leave the asker's list empty and lend their room, without
// a card, to the next answer only.
TEST(KeptRoom, AnAnswersCardsHandBackTheirRoomEmptied) {
    // Three null entries are enough to make the list allocate, which gives the test an address to
    // recognise later.
    CardList answer = answerRoom();
    answer.assign(3, nullptr);
    GameCard* const* room = answer.data();
    keepAnswerRoom(answer);
    EXPECT_TRUE(answer.empty());
    const CardList next = answerRoom();
    EXPECT_TRUE(next.empty());
    EXPECT_EQ(next.data(), room);
    // `next` has taken the room and is still alive, so a further request comes away without any.
    EXPECT_EQ(answerRoom().capacity(), 0U);
}

// A profile lists its owned and dealable heroes, and where each hero lies, once for every game
// that reads it. A copy lists its own, a profile changed after a game read it lists them again
// once told, and games on several threads may read one profile at once.
TEST(Practice, ListsTheProfilesHeroesOnceAndAgainWhenCopiedOrChanged) {
    // Heroes 1 and 3 are owned, and 1, 2 and 3 are in the pool. The far hero lies beyond the ids
    // that the roster keeps in place and must still be found, while kPlacedIds itself, the first
    // id past them, is absent and gives null.
    PlayerProfile profile;
    for (HeroId hero = 1; hero <= 4; ++hero) {
        profile.heroes[hero] = {.owned = hero % 2 == 1, .inPool = hero != 4};
    }
    constexpr HeroId kFarHero = HeroRoster::kPlacedIds + 7;
    profile.heroes[kFarHero] = {.owned = false, .inPool = false};
    EXPECT_THAT(profile.ownedHeroes(), testing::ElementsAre(1, 3));
    EXPECT_THAT(profile.heroPool(), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(profile.findHero(2), &profile.heroes.at(2));
    EXPECT_EQ(profile.findHero(kFarHero), &profile.heroes.at(kFarHero));
    EXPECT_EQ(profile.findHero(0), nullptr);
    EXPECT_EQ(profile.findHero(5), nullptr);
    EXPECT_EQ(profile.findHero(HeroRoster::kPlacedIds), nullptr);
    // These two changes come after the lists were first read. The copy lists its heroes anew, so
    // it shows them without being told.
    profile.heroes[2].owned = true;
    profile.heroes[4].inPool = true;
    const PlayerProfile copy = profile;
    EXPECT_THAT(copy.ownedHeroes(), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(copy.heroPool(), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(copy.findHero(4), &copy.heroes.at(4));
    profile.heroes.erase(4);
    profile.heroes[6] = {.owned = true};
    // Must follow a change to the heroes before the next read. Lookups return addresses of
    // entries, and the entry of hero 4 has just been erased. Owned are now 1, 2, 3 and 6; hero 6
    // also counts for the pool, though nothing here says so explicitly.
    profile.roster.forget();
    EXPECT_EQ(profile.ownedHeroCount(), 4);
    EXPECT_EQ(profile.heroPool().size(), 4U);
    EXPECT_EQ(profile.findHero(4), nullptr);
    EXPECT_EQ(profile.findHero(6), &profile.heroes.at(6));

    // A fresh copy whose lists have not been read yet, so the four threads meet at the first
    // listing. Each writes to a slot of its own, and the counts are read after the joins. Three
    // are owned, as hero 6 went into `profile` alone.
    const PlayerProfile shared = copy;
    std::array<int, 4> counts{};
    std::vector<std::thread> games;
    for (int& count : counts) {
        games.emplace_back([&shared, slot = &count] { *slot = shared.ownedHeroCount(); });
    }
    for (std::thread& game : games) {
        game.join();
    }
    EXPECT_THAT(counts, testing::Each(3));
}

// The second answer names a hero that the person does not own, so seat 0 must still end up with
// one of the 25 owned. The final pass leaves it without a rage skill, while the AI seats have one.
// Five different heroes show that none was dealt twice.
TEST(Practice, AppliesTheOpeningChoices) {
    Opening opening(GameTypeFiveRage);
    constexpr int kHeroNotOwned = 59;
    opening.human.script = {NumberAnswer{1}, NumberAnswer{kHeroNotOwned}, pass};
    opening.play([&] {
        EXPECT_LE(opening.seat(0).getHeroID(), 25);
        std::set<HeroId> heroes;
        for (const GamePlayer* seat : opening.game->getAllPlayers()) {
            heroes.insert(seat->getHeroID());
            EXPECT_NE(seat->findSkillByID(SkillRPGGhost), nullptr);
            EXPECT_EQ(seat->getRageSkill() != nullptr, seat->isAI());
            EXPECT_EQ(seat->getHeroLevel(), 5);
            EXPECT_EQ(seat->getHandCardsCount(), 4);
        }
        EXPECT_EQ(heroes.size(), 5U);
    });
}

// Calls the step of the set-up directly, without starting a game. Two cards are given up and two
// Dodges drawn for them; as the old ones go back to the heap, its count is the same after the
// swap. The message must show the hand after the swap, not before it.
TEST(Practice, SwapsOpeningCardsAndShufflesThemBack) {
    Table table({{.hand = {ROB, DART, BLUFF}, .says = {discard({ROB, DART})}}, Seat{}});
    table.game().setup().showStartCards(true);
    EXPECT_EQ(idsOf(table[0].getAllHandCards()), (Cards{BLUFF, DODGE, DODGE}));
    EXPECT_EQ(table.game().piles().getDrawCardHeapCount(), 20);
    const auto hands = table.messages().all<ServerSendClientSurplusedHandCardListInfoResponse>();
    EXPECT_EQ(hands.at(0).cards.elements(), idsOf(table[0].getAllHandCards()));
}

// Two sides of eight candidates make 16. Closed slots carry hero 0, which is taken out of the set,
// so owning 10 heroes must leave 14 ids. A hero offered twice would shrink the set and fail as
// well.
TEST(Duel, DraftsFromSixteenDifferentHeroes) {
    for (const auto& [owned, closed] : {std::pair{0, 4}, {3, 3}, {10, 2}, {19, 1}, {40, 0}}) {
        SCOPED_TRACE(owned);
        Opening opening(GameTypeDuel, owned, static_cast<std::uint32_t>(owned));
        opening.play([&] { EXPECT_EQ(opening.game->getCurrent()->getRole(), GameRoleIntruder); });
        const auto drafts =
            opening.messages->all<BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse>();
        std::set<HeroId> open;
        for (const auto& side : drafts.at(0).sides) {
            EXPECT_EQ(side.candidates.size(), 8U);
            for (const auto& candidate : side.candidates) {
                open.insert(candidate.heroID);
            }
        }
        open.erase(0);
        EXPECT_EQ(static_cast<int>(open.size()), 16 - closed);
    }
}

// The first list drafted takes most of the heroes that both people own: the second person's
// slots still open by all that they own, as the draft's captions count them.
TEST(Duel, EachPersonsClosedSlotsFollowAllTheHeroesTheyOwn) {
    for (const auto& [owned, closed] : {std::pair{3, 3}, {12, 2}, {20, 0}}) {
        SCOPED_TRACE(owned);
        Opening opening(GameTypeDuel, owned, 1, true);
        opening.play([&] { EXPECT_FALSE(opening.seat(1).isAI()); });
        const auto drafts =
            opening.messages->all<BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse>();
        for (const auto& side : drafts.at(0).sides) {
            // Counted for each side by itself: with 3 heroes owned, both lists have three closed
            // slots, even though the two people own the same heroes.
            EXPECT_EQ(std::ranges::count(side.candidates, false, &SingleCandidate::open), closed)
                << "seat " << int{side.seat};
        }
    }
}

// A side fields four heroes. Three deaths each bring in a new one with four cards and no rage
// skill, and the fourth ends the duel. The hero is noted before it is slain, so the set holds
// those who fell.
TEST(Duel, ReplacesHeroesUntilASideHasNone) {
    Opening opening(GameTypeDuel);
    opening.play([&] {
        std::set<HeroId> fielded;
        for (int death = 0; death < 3; ++death) {
            fielded.insert(opening.seat(1).getHeroID());
            opening.slay(1);
            EXPECT_TRUE(opening.seat(1).isAlive());
            EXPECT_EQ(opening.seat(1).getHandCardsCount(), 4);
            EXPECT_EQ(opening.seat(1).getRageSkill(), nullptr);
        }
        EXPECT_EQ(fielded.size(), 3U);
        EXPECT_FALSE(opening.game->getIsGameFinished());
        opening.slay(1);
    });
    EXPECT_TRUE(
        opening.messages->all<LocalServerNoticeClientAITrainingGameOverResponse>().at(0).won);
}

// Makes the death certain: 1 life, no skills on either side, no cards with the opponent, and a
// draw pile holding just the one card that Russian Roulette can turn up. The next hero takes the
// seat in the middle of that turn, with four cards, but does not get to play.
TEST(Duel, AHeroWhoFallsInItsOwnTurnEndsThatTurn) {
    Opening opening(GameTypeDuel);
    opening.play([&] {
        GamePlayer& seat = opening.seat(0);
        opening.game->setCurrent(&seat);
        seat.detachAllSkills();
        opening.seat(1).detachAllSkills();
        opening.seat(1).throwAllCards();
        seat.addOneBuff(opening.game->piles().createCard(card(RUSSIANROULETTE)));
        opening.game->piles().initAllEntityCard({.draw = {card(BASH, CardSuitDark, 5)}}, false);
        seat.setHP(1);
        const HeroId first = seat.getHeroID();
        seat.startTurn();
        EXPECT_NE(seat.getHeroID(), first);
        EXPECT_EQ(seat.getHandCardsCount(), 4);
        EXPECT_TRUE(seat.wasSkipped(GamePhasePlay));
    });
}

// Seats 0 to 2 are the first team and 3 to 5 the second, with the leaders in the middle at 1 and
// 4. Two fallen members do not end the game; a fallen leader does, and the person in seat 1 loses
// by its own leader's death although one opponent is left.
TEST(Team, SeatsTheTeamsBySlotAndEndsWithALeader) {
    for (const int leader : {1, 4}) {
        Opening opening(GameTypeThreeVsThree);
        opening.play([&] {
            for (int number = 0; number < 6; ++number) {
                const GamePlayer& seat = opening.seat(number);
                EXPECT_EQ(seat.getHeroID(), number + 1);
                EXPECT_EQ(seat.isAI(), number != 1);
                EXPECT_EQ(seat.getCurrentHP(), 5);
                // The leaders have the rage skill of slot 2 and start with 4 rage, the others with
                // 3.
                EXPECT_EQ(seat.getCurrentRage(), number % 3 == 1 ? 4 : 3);
                EXPECT_EQ(seat.getHandCardsCount(), number < 3 ? 4 : 5);
            }
            opening.slay(3);
            opening.slay(5);
            EXPECT_FALSE(opening.game->getIsGameFinished());
            opening.slay(leader);
        });
        using Result = LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse;
        EXPECT_EQ(opening.messages->all<Result>().at(0).won, leader == 4);
    }
    // A team without members is refused by the constructor.
    EXPECT_THROW(PVC3v3GameServer(testEnvironment(), {}, teamFrom(0)), std::invalid_argument);
}

// The person picks hero 1, who enters with the 2 lives it has left. When it falls, hero 2 has no
// life and is skipped, so hero 3 comes in with its 4. After that nobody is left and the tower is
// lost.
TEST(Tower, HeroesKeepTheirWoundsAndComeInOneAfterAnother) {
    Opening opening(GameTypeTower);
    opening.human.script = {NumberAnswer{1}, pass};
    opening.play([&] {
        EXPECT_EQ(opening.seat(0).getCurrentHP(), 2);
        EXPECT_EQ(opening.seat(1).getCurrentHP(), 6);
        EXPECT_EQ(opening.seat(1).getCurrentRage(), 2);
        EXPECT_EQ(opening.seat(1).getHandCardsCount(), 5);
        opening.slay(0);
        EXPECT_EQ(opening.seat(0).getHeroID(), 3);
        EXPECT_EQ(opening.seat(0).getCurrentHP(), 4);
        EXPECT_EQ(opening.seat(0).getHandCardsCount(), 4);
        opening.slay(0);
    });
    EXPECT_FALSE(
        opening.messages->all<LocalServerSendClientVarezoGameOverInfoResponse>().at(0).won);
}

TEST(Tower, TheWinnerDrinksTheBeersLeftInHand) {
    Opening opening(GameTypeTower);
    opening.human.script = {NumberAnswer{1}, pass};
    opening.play([&] {
        opening.seat(0).throwAllCards();
        opening.seat(1).throwAllCards();
        opening.seat(0).addOneHandCard(opening.game->piles().createCard(card(BEER)));
        // Dealt directly, because slay would throw away the Beer that this test is about. Six
        // damage is exactly the boss's life, and its hand is empty. The hero ends with its 2 lives
        // and one from the Beer, 3 in all.
        opening.game->resolver().damage({.to = &opening.seat(1), .amount = 6});
    });
    const auto result =
        opening.messages->all<LocalServerSendClientVarezoGameOverInfoResponse>().at(0);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.remainingLife, 3);
}

/// Answers every question at random: mostly with its own cards and skills, often with nonsense.
class RandomController final : public HumanController {
public:
    explicit RandomController(std::uint32_t seed) : random_(seed, nullptr) {}

    // A nonsense answer can come back as the end of the phase, which would make most turns empty.
    // So up to four attempts are made, stopping at a real play or when the seat has died.
    PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) override {
        const Expecting expecting(expected_, kUse);
        PlayChoice choice = PlayChoice::EndPhase;
        for (int attempt = 0; attempt < 4 && choice == PlayChoice::EndPhase && seat.isAlive();
             ++attempt) {
            choice = HumanController::choosePlay(seat, use);
        }
        return choice;
    }

    CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) override {
        const Expecting expecting(expected_, kGiven);
        return HumanController::answerWithCards(seat, question);
    }

private:
    // kAny comes last because it also serves as the number of real shapes when one is drawn at
    // random. A new shape belongs before it.
    enum Shape { kUse, kGiven, kList, kPicks, kNumber, kCancel, kSilence, kAny };

    struct Expecting {
        // Inside the initialiser `slot` is the parameter: the shape is stored through it, and the
        // member is then bound to the same variable.
        Expecting(Shape& slot, Shape shape) : slot(slot = shape) {}
        // Goes back to kAny and not to the earlier shape, so after a question nested in another
        // the outer one is answered with a random shape.
        ~Expecting() { slot = kAny; }
        Shape& slot;
    };

    bool chance(int percent) { return random_.percent() < percent; }

    // Picks from the seat's own hand or, one time in ten, from the next seat's cards. Picks are
    // independent, so a card can occur twice. Testing for an empty hand first keeps pick from
    // being called on an empty list.
    IdList cards(const GamePlayer& seat) {
        IdList ids;
        const IdList held =
            idsOf(chance(90) ? seat.getAllHandCards() : seat.getNext()->getAllCards());
        for (int count = chance(65) ? 1 : random_.index(4); count > 0; --count) {
            const bool invented = held.empty() || chance(5);
            ids.push_back(invented
                              ? static_cast<CardId>(random_.index(chance(50) ? 0x300 : 0x10000))
                              : random_.pick(held));
        }
        return ids;
    }

    SkillId skill(const GamePlayer& seat) {
        if (chance(65) || seat.getSkillList().empty()) {
            return kNoSkill;
        }
        return chance(90) ? random_.pick(seat.getSkillList())->getSkillID()
                          : static_cast<SkillId>(random_.index(300));
    }

    Answer awaitAnswer(GamePlayer& seat) override {
        // Drawn even for answers that name no target. Each draw moves the random sequence on, so
        // adding or leaving out one changes the game that a seed stands for.
        const auto target = static_cast<std::uint8_t>(
            random_.index(chance(95) ? seat.getLocalGame().getSeatCount() : 256));
        switch (expected_ != kAny && chance(90) ? expected_ : random_.index(kAny)) {
        case kUse:
            // Braces evaluate their parts from left to right, which parentheses do not promise.
            // The order of the draws, and with it the game of a seed, therefore does not depend on
            // the compiler.
            return CardUseGameObject{skill(seat), chance(30), cards(seat),
                                     chance(90) ? SeatNumberList{target} : SeatNumberList{}};
        case kGiven:
            return AskedPlayCardResultGameObject{skill(seat), chance(30), cards(seat)};
        case kList:
            return IDSArrayGameObject{cards(seat)};
        case kPicks:
            return PlayerCardChoseGameObject{chance(50) ? IdList{kHidden} : cards(seat)};
        case kNumber:
            // From -2 to 127, so negative and far too large numbers turn up as well.
            return NumberAnswer{random_.index(130) - 2};
        case kCancel:
            return pass;
        default:
            return silence;
        }
    }

    GameRandom random_;
    Shape expected_ = kAny;
};

// A coarse fingerprint of a game: two runs count as equal if both ended alike and sent the same
// number of messages.
struct Outcome {
    bool decided = false;
    std::size_t messages = 0;

    bool operator==(const Outcome&) const = default;
};

// The seed sets the controller, the game's own randomness, the size of the collection and the
// heroes. The default recorder is made anew for each call, so a count starts from zero.
Outcome playAtRandom(LocalGameType type, std::uint32_t seed,
                     const std::shared_ptr<Recorder>& recorder = std::make_shared<Recorder>()) {
    constexpr int kRoundLimit = 60;
    RandomController controller(seed);
    GameEnvironment environment = testEnvironment(static_cast<int>(seed % 40), seed);
    environment.sink = recorder;
    environment.controllerFor = [&](LocalGame&, GamePlayer&) { return &controller; };
    environment.observer = [&](LocalGame& game, const GameEvent& event) {
        const bool playing = event.type == TriggerEvent::CardUsed;
        const bool checkpoint = playing || event.type == TriggerEvent::DamageFinished ||
                                event.type == TriggerEvent::PhaseEnded;
        const auto violation = checkpoint ? findViolation(game) : std::nullopt;
        EXPECT_EQ(violation, std::nullopt);
        // The seat is looked at for a used card alone, since the && stops before it for other
        // events.
        EXPECT_FALSE(playing && event.seat->isDead());
        // A broken state or an overlong game is cut off here. Without a winning role it is then
        // reported as undecided.
        if (violation || game.getGameStatData().getTurnCount() > kRoundLimit) {
            game.gameOver();
        }
    };
    const auto game = makeVariant(type, std::move(environment), static_cast<HeroId>(seed % 50));
    game->startGame(seatCountOf(type), GameRoleNone);
    EXPECT_EQ(findViolation(*game), std::nullopt);
    return {game->getWinningRole().has_value(), recorder->entries.size()};
}

TEST(RandomAnswers, NeverCorruptAGame) {
    const char* wanted = std::getenv("GRUMBLETON_RANDOM_GAMES");
    // Twelve games for each variant unless the environment variable gives another number. Text
    // that is no number becomes 0, and the test then fails, because 0 decided games are not more
    // than 0.
    const auto games = static_cast<std::uint32_t>(wanted != nullptr ? std::atoi(wanted) : 12);
    for (const LocalGameType type : kVariants) {
        std::uint32_t decided = 0;
        // Stops at the first failure. Later variants then play no game and fail the check below
        // too, so the first message is the one to read.
        for (std::uint32_t seed = 0; seed < games && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "variant " << type << ", seed " << seed);
            decided += playAtRandom(type, seed).decided ? 1 : 0;
        }
        // More than half must reach a winner: of 12 games, at least 7.
        EXPECT_GT(decided, games / 2) << "variant " << type;
    }
}

// Replaying seed 7 must give the same fingerprint, and seed 8 another one, which shows that the
// seed has an effect.
TEST(RandomAnswers, TheSameSeedGivesTheSameGame) {
    EXPECT_EQ(playAtRandom(GameTypeFiveRage, 7), playAtRandom(GameTypeFiveRage, 7));
    EXPECT_NE(playAtRandom(GameTypeFiveRage, 7), playAtRandom(GameTypeFiveRage, 8));
}

TEST(RandomAnswers, ASinkIsGivenOnlyTheTypesThatItReadsAndTheGameIsTheSame) {
    const auto every = std::make_shared<Recorder>();
    const auto few = std::make_shared<Recorder>();
    // Clears the whole set, then admits two message types, one for played cards and one for the
    // result.
    few->read.reset()
        .set(static_cast<std::size_t>(GameSpecifiedPlayerPlayCardResponse::kType))
        .set(static_cast<std::size_t>(LocalServerNoticeClientAITrainingGameOverResponse::kType));
    const Outcome all = playAtRandom(GameTypeFiveStandard, 3, every);
    const Outcome read = playAtRandom(GameTypeFiveStandard, 3, few);

    EXPECT_EQ(read.decided, all.decided);
    const auto isRead = [&](const Recorder::Entry& entry) {
        return few->read[static_cast<std::size_t>(entry.message->getTeleType())];
    };
    // Guards against an empty comparison: with nothing delivered, the checks below would prove
    // little.
    EXPECT_GT(read.messages, 1U);
    // The count must equal the matching messages in the full recording, so narrowing the sink
    // neither loses a message nor changes the course of the game.
    EXPECT_EQ(read.messages,
              static_cast<std::size_t>(std::ranges::count_if(every->entries, isRead)));
    EXPECT_TRUE(std::ranges::all_of(few->entries, isRead));
}

} // namespace
} // namespace grumbleton::scenario
