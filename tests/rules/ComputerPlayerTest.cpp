/*
 * Puts the computer player at a fixed five-seat table and checks what it thinks of the others and
 * what it chooses. Most tests set up a few seats, ask for one decision and compare the cards,
 * targets and enhancement with a `Choice`; the decision is not carried out, so the table stays as
 * it was. Evidence about sides comes first: it gives the relations, these give the target ranking,
 * and the ranking steers plays, answers and skills. The last test is apart from this and checks
 * how lists of cards pass on their memory within a thread.
 */
#include <thread>

#include "rules/Scenario.h"
#include "rules/ai/LentCards.h"
#include "rules/ai/TrustAI.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::scenario {
namespace {

using ai::Relation;

// The values are positions at the table and must match the order in which `OpenTable` hands its
// seats to `Table`. The table is round, so Traitor (0) sits next to Mate (4), and Me (3) is two
// away from both Traitor and Guard.
enum SeatNumber { Traitor, Guard, Lord, Me, Mate };

/// Five seats, seen by an intruder who sits between the lord and the other intruder.
struct Seats {
    // Designated initializers must name the fields in this order, which is not the seating order:
    // a row writes `.me` before `.lord` and `.traitor` last.
    Seat me{};
    Seat lord{};
    Seat mate{};
    Seat guard{};
    Seat traitor{};
};

/// A table at which the guard and the intruders have shown their sides.
class OpenTable : public Table {
public:
    // Ten points are enough for a seat to count as found. The traitor gets none, so its side stays
    // open unless it follows from those of the others, as it does for the intruders, who know by
    // elimination that it is no mate of theirs.
    explicit OpenTable(const Seats& seats = {})
        : Table({seats.traitor, seats.guard, seats.lord, seats.me, seats.mate}, {}) {
        (*this)[Guard].addBouncerPoint(10);
        (*this)[Me].addDrunkPoint(10);
        (*this)[Mate].addDrunkPoint(10);
    }

    TrustAI& computer() { return game().getTrustAi(); }

    void kill(std::initializer_list<int> seats) {
        for (const int seat : seats) {
            game().resolver().killPlayer((*this)[seat], nullptr);
        }
    }

    // Ranking and reading are two steps: `setAiLockTarget` works the list out for this seat and
    // leaves it in the computer, and `getRanking` reads what was left. Some tests call this only
    // for what it leaves behind.
    std::vector<int> rankingOf(int seat) {
        computer().setAiLockTarget((*this)[seat]);
        return numbersOf(computer().getRanking().getRanking());
    }

    static std::vector<int> numbersOf(const SeatList& seats) {
        std::vector<int> numbers;
        std::ranges::transform(seats, std::back_inserter(numbers), &GamePlayer::getSeatNum);
        return numbers;
    }
};

/// The real cards given up, whether the first is enhanced, and the seats named.
struct Choice {
    // Compared in order, so a row also fixes which card is given up first. For a skill these are
    // the cards paid for it, and the list is empty when it costs none.
    Cards cards{};
    std::vector<int> targets{};
    bool enhanced = false;
};
// Means that the computer declined. `Choice{}` is different: it accepted, with no card and no
// target.
const std::optional<Choice> kNothing;

void expectChoice(const CardList& cards, const SeatList& targets, const Choice& expected) {
    // A card made by a skill is traced back to the real ones behind it, so that rows can name
    // cards from the hand.
    EXPECT_EQ(idsOf(realCardsOf(cards)), expected.cards);
    EXPECT_EQ(OpenTable::numbersOf(targets), expected.targets);
    // Read from the card as played, not from the real ones; the check for an empty list guards
    // `front()`.
    EXPECT_EQ(!cards.empty() && cards.front()->getIsStrength(), expected.enhanced);
}

struct PlayCase {
    std::string name;
    Seats seats;
    std::optional<Choice> expected;
    // Stands last, with a default, so that only rows about another seat need to name one.
    int player = Me;
};

void checkPlays(const std::vector<PlayCase>& cases) {
    for (const PlayCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a table of its own, since evidence, rankings and kept sides would
        // otherwise carry over from the row before.
        OpenTable table(row.seats);
        CardUseStruct use;
        const bool played =
            ComputerController().choosePlay(table[row.player], use) == PlayChoice::Play;
        EXPECT_EQ(played, row.expected.has_value());
        // `EXPECT_EQ` lets the row go on after a mismatch, so both are checked again before the
        // optional and the card are used.
        if (played && row.expected) {
            expectChoice({use.card}, use.to, *row.expected);
        }
    }
}

// The relations come in order of seat number with the seat itself and the dead left out. For Lord
// they are those to Traitor, Guard, Me and Mate, and after two deaths the list has only two
// entries.
std::vector<Relation> viewOf(OpenTable& table, int seat) {
    std::vector<Relation> view;
    for (const GamePlayer* other : table.game().getOtherPlayers(table[seat])) {
        view.push_back(ai::IsPlayerToplayerAlly(table[seat], *other));
    }
    return view;
}

TEST(ComputerPlayer, JudgesSeatsByEvidenceAndByWhoIsLeft) {
    using enum Relation;
    OpenTable table;
    EXPECT_EQ(viewOf(table, Lord), (std::vector{Neutral, Friend, Foe, Foe}));
    EXPECT_EQ(viewOf(table, Guard), (std::vector{Foe, Friend, Foe, Foe}));
    EXPECT_EQ(viewOf(table, Me), (std::vector{Foe, Foe, Foe, Friend}));
    // Ten points for each side cancel out, so the mate is no longer known. The traitor then turns
    // neutral as well, because either of the two might be the missing intruder.
    table[Mate].addBouncerPoint(10);
    EXPECT_EQ(viewOf(table, Me), (std::vector{Neutral, Foe, Foe, Neutral})) << "mate not found";
    table.kill({Me, Mate});
    // With both intruders dead even the guard, who had counted as a friend, is only neutral: one
    // of the two left is the traitor. When just two seats live there is nothing left to doubt, and
    // each is the other's foe.
    EXPECT_EQ(viewOf(table, Lord), (std::vector{Neutral, Neutral}));
    table.kill({Guard});
    EXPECT_EQ(viewOf(table, Lord), std::vector{Foe});
    EXPECT_EQ(viewOf(table, Traitor), std::vector{Foe});
}

TEST(ComputerPlayer, TheTraitorHelpsTheWeakerSideAndOnATieTheIntruders) {
    using enum Relation;
    OpenTable table;
    // Both lists give the relations to Guard, Lord, Me and Mate. The lord is neutral whichever
    // side the traitor helps.
    const std::vector withGuards{Friend, Neutral, Foe, Foe};
    const std::vector withIntruders{Foe, Neutral, Friend, Friend};
    // In the first round the side is drawn by chance, so the test asks which it was rather than
    // expecting one.
    EXPECT_EQ(viewOf(table, Traitor),
              table[Traitor].getIfAIBBTFirstRoundPlayBounce() ? withGuards : withIntruders);
    // Ends the rule of the first round, after which strength decides. Both sides are level here
    // and the intruders get the help; one life off the lord makes his side the weaker.
    table[Traitor].setIfAIBBTFistRoundPlay(false);
    EXPECT_EQ(viewOf(table, Traitor), withIntruders);
    table[Lord].setHP(3);
    EXPECT_EQ(viewOf(table, Traitor), withGuards);
}

TEST(ComputerPlayer, ActsAreEvidenceOnlyTowardsSeatsWhoseSideIsKnown) {
    using enum AttackType;
    // The columns are the target, the kind of act, and the points gained as intruder and as guard.
    // An act of weight 5 counts five times against the lord, 25, and once against the guard or the
    // mate. `ByRelation` towards the mate counts as friendly. The traitor's side is unknown, so
    // acts towards it tell nothing, and neither do acts on oneself.
    const std::tuple<int, AttackType, int, int> cases[]{
        {Lord, Hostile, 25, 0},   {Lord, Friendly, 0, 25}, {Guard, Hostile, 5, 0},
        {Mate, Hostile, 0, 5},    {Mate, Friendly, 5, 0},  {Mate, ByRelation, 5, 0},
        {Traitor, Hostile, 0, 0}, {Me, Friendly, 0, 0}};
    for (const auto& [target, type, drunk, bouncer] : cases) {
        OpenTable table;
        TrustAI::setPlayerIdentityIntegral(table[Me], table[target], 5, type);
        // The table has already given this seat ten such points; only the gain is compared.
        EXPECT_EQ(table[Me].getDRUNKintegral() - 10, drunk) << target;
        EXPECT_EQ(table[Me].getBOUNCERintegral(), bouncer) << target;
    }
}

TEST(ComputerPlayer, RanksTargets) {
    // The traitor is next to the mate, which is worth 10; two wounds are worth 40.
    EXPECT_EQ(OpenTable().rankingOf(Me), (std::vector<int>{Lord, Traitor, Guard}));
    EXPECT_EQ(OpenTable({.guard = {.hp = 2}}).rankingOf(Me),
              (std::vector<int>{Lord, Guard, Traitor}));
    EXPECT_EQ(OpenTable({.guard = {.hp = 1}}).rankingOf(Me).front(), Guard);

    OpenTable table;
    // Two such calls bring the guard level with the traitor's 10 for its place, and on a tie the
    // two change places.
    table.computer().addTargetTendency(table[Lord], table[Guard]);
    table.computer().addTargetTendency(table[Lord], table[Guard]);
    EXPECT_EQ(table.rankingOf(Me), (std::vector<int>{Lord, Guard, Traitor})) << "a tie, exchanged";
    // This mark outweighs the rest: the traitor now comes before the lord too.
    table[Traitor].setAiFireTarget(true);
    EXPECT_EQ(table.rankingOf(Me).front(), Traitor);

    table.kill({Me, Mate});
    // One point is enough for the lord to aim at the traitor while it has lives to spare, but at
    // one life a mistake would kill a guard, and the ranking is left empty.
    table[Traitor].addDrunkPoint(1);
    EXPECT_EQ(table.rankingOf(Lord), std::vector<int>{Traitor});
    table[Traitor].setHP(1);
    EXPECT_TRUE(table.rankingOf(Lord).empty()) << "it might be the guard";
}

TEST(ComputerPlayer, KeepsASeatsSidesBetweenRankingsOnlyUntilTheyChange) {
    // Only who is ranked matters in this test, not the order, which other weights may change.
    const auto sorted = [](std::vector<int> seats) {
        std::ranges::sort(seats);
        return seats;
    };
    OpenTable table;
    // This first ranking fills what is kept about the sides. Without it the later ones would have
    // nothing stale to fall for.
    EXPECT_EQ(sorted(table.rankingOf(Me)), (std::vector<int>{Traitor, Guard, Lord}));
    table[Mate].addBouncerPoint(10);
    EXPECT_EQ(sorted(table.rankingOf(Me)), (std::vector<int>{Guard, Lord})) << "evidence";
    table.kill({Guard});
    EXPECT_EQ(sorted(table.rankingOf(Me)), std::vector<int>{Lord}) << "a death";

    // Evidence that leaves the seat looking the same changes no side; past the mark of both
    // sides, the mate looks like the traitor.
    OpenTable marked;
    EXPECT_EQ(sorted(marked.rankingOf(Me)), (std::vector<int>{Traitor, Guard, Lord}));
    // The mate now has 25 points as intruder and 20 as guard. The mark is 20 and must be passed on
    // both sides, so one more guard's point, making 21, changes its side even though the
    // intruder's points still lead.
    marked[Mate].addDrunkPoint(15);
    marked[Mate].addBouncerPoint(20);
    EXPECT_EQ(sorted(marked.rankingOf(Me)), (std::vector<int>{Traitor, Guard, Lord}));
    marked[Mate].addBouncerPoint(1);
    EXPECT_EQ(sorted(marked.rankingOf(Me)), (std::vector<int>{Guard, Lord})) << "both sides";

    OpenTable traitors;
    traitors.rankingOf(Traitor); // In its first round, the side it was tossed for.
    // No evidence and no life has changed here, only the round, and still the kept sides must be
    // dropped. The lord is missing from the list because he is neutral.
    traitors[Traitor].setIfAIBBTFistRoundPlay(false);
    EXPECT_EQ(traitors.rankingOf(Traitor), std::vector<int>{Guard}) << "with the intruders";
    traitors[Lord].setHP(3);
    EXPECT_EQ(sorted(traitors.rankingOf(Traitor)), (std::vector<int>{Me, Mate})) << "a life";
}

// clang-format off

TEST(ComputerPlayer, ChoosesACardInItsFixedOrder) {
    // Each row gives the computer a rival card or a changed table, so that it shows which rule
    // comes first. A card that needs no target names its player, and a Stimpack names the foe it
    // is meant for as well. The Laxative goes to Traitor and not to the lord, who ranks higher,
    // because it is the first foe after Me once the mate is passed over. In the row with the
    // weapon, the guard at one life becomes the best target, two seats away and beyond the Trash's
    // reach.
    checkPlays({
        {"a friend's Laxative comes first",
         {.me = {.hand = {BUYONEGETONE, SPLASHASHTRAY}}, .mate = {.judged = {LAXATIVE}}}, Choice{{SPLASHASHTRAY}, {Mate}}},
        {"Enrage goes to a friend", {.me = {.hand = {BASH, ENRAGE}}}, Choice{{ENRAGE}, {Mate}}},
        {"a Laxative goes to the next foe", {.me = {.hand = {LAXATIVE}}}, Choice{{LAXATIVE}, {Traitor}}},
        {"the Rage Bash before the Bash", {.me = {.hand = {BASH, RAGEBASH}}}, Choice{{RAGEBASH}, {Lord}}},
        {"a Stimpack before either", {.me = {.hand = {BASH, STIMPACK}}}, Choice{{STIMPACK}, {Lord, Me}}},
        {"but not against a shield",
         {.me = {.rage = 1, .hand = {BASH, STIMPACK}}, .lord = {.wears = {HARDENEDSHIELD}}}, Choice{{BASH}, {Lord}}},
        {"no black Bash on the inscrutable", {.me = {.hand = {BASH}}, .lord = {.skills = {SkillInscrutable}}}, kNothing},
        {"no area attack with a friend at one life", {.me = {.hand = {RAMPAGE}}, .mate = {.hp = 1}}, kNothing},
        {"the last Beer is kept for that friend", {.me = {.hp = 3, .hand = {BEER}}, .mate = {.hp = 1}}, kNothing},
        {"a guard keeps it for a weak lord", {.lord = {.hp = 2}, .guard = {.hp = 3, .hand = {BEER}}}, kNothing, Guard},
        {"one rage is soothed only for want of better",
         {.me = {.hand = {SOOTHE, BASH}}, .lord = {.rage = 1}}, Choice{{BASH}, {Lord}}},
        {"but then it is", {.me = {.hand = {SOOTHE}}, .lord = {.rage = 1}}, Choice{{SOOTHE}, {Lord}}},
        {"a weapon that reaches the best target replaces one that does not",
         {.me = {.hand = {BARMANSHANKER}, .wears = {TRASH}}, .guard = {.hp = 1}}, Choice{{BARMANSHANKER}, {Me}}},
        {"a shorter weapon stays in the hand", {.me = {.hand = {BARMANSHANKER}, .wears = {DART}}}, kNothing},
        {"a shield is changed when that heals",
         {.me = {.hp = 2, .hand = {COMPANIONCUBE}, .wears = {HARDENEDSHIELD}}}, Choice{{COMPANIONCUBE}, {Me}}},
        {"and not otherwise", {.me = {.hand = {COMPANIONCUBE}, .wears = {HARDENEDSHIELD}}}, kNothing},
    });
}

TEST(ComputerPlayer, ATraitorTriesOnlyItsBestTarget) {
    OpenTable table({.me = {.hp = 2}, .lord = {.hp = 1}, .guard = {.hp = 1}, .traitor = {.hand = {BASH}}});
    table[Traitor].setIfAIBBTFistRoundPlay(false);
    // Makes sure that Me, two seats away, ranks before Mate, the neighbour. Otherwise the refusal
    // below would not show that a second target within reach was left alone.
    ASSERT_EQ(table.rankingOf(Traitor), (std::vector<int>{Me, Mate}));
    CardUseStruct use;
    EXPECT_FALSE(table.computer().askPlayerPlayCard(table[Traitor], use));
}

// That `run` returns at all is the main check: a turn without a limit would go on playing this
// card for good. The hand at the end holds the same card.
TEST(ComputerPlayer, EndsItsTurnEvenWhenACardKeepsComingBack) {
    Table table({{.hand = {BUYONEGETONE}}, {}}, {}, 0);
    ComputerController computer;
    table[0].setController(computer);
    table.run();
    EXPECT_EQ(idsOf(table[0].getAllHandCards()), Cards{BUYONEGETONE});
}

TEST(ComputerPlayer, SpendsRageWhereItPays) {
    // Many rows differ from a neighbour in one thing only, to show what tips the choice. The guard
    // is two seats from Me: with one rage the Pickpocket is enhanced and gets there, and without
    // it the card is not played at all. The Rob stays plain even at full rage.
    checkPlays({
        {"a Bash", {.me = {.rage = 1, .hand = {BASH}}}, Choice{{BASH}, {Lord}, true}},
        {"without rage, by a story skill",
         {.me = {.hand = {BASH}, .skills = {SkillRPGNoBrainStrengthBasis}}}, Choice{{BASH}, {Lord}, true}},
        {"not on the ethereal",
         {.me = {.rage = 1, .hand = {BASH}}, .lord = {.skills = {SkillNewEthereal}}}, Choice{{BASH}, {Lord}}},
        {"a Pickpocket beyond its reach",
         {.me = {.rage = 1, .hand = {PICKPOCKET}}, .guard = {.hand = {ROB}}}, Choice{{PICKPOCKET}, {Guard}, true}},
        {"which is not played without rage", {.me = {.hand = {PICKPOCKET}}, .guard = {.hand = {ROB}}}, kNothing},
        {"Rummaging at full rage", {.me = {.rage = 3, .hand = {RUMMAGING}}}, Choice{{RUMMAGING}, {Me}, true}},
        {"a Rampage when outnumbered", {.me = {.rage = 1, .hand = {RAMPAGE}}}, Choice{{RAMPAGE}, {Me}, true}},
        {"Arm Wrestling when hurt",
         {.me = {.hp = 3, .rage = 1, .hand = {ARMWRESTLING}}}, Choice{{ARMWRESTLING}, {Lord}, true}},
        {"never a Rob", {.me = {.rage = 3, .hand = {ROB}}}, Choice{{ROB}, {Lord}}},
    });
}

TEST(ComputerPlayer, CastsTheSkillsASeatHoldsAsTheyComeAndGo) {
    OpenTable table({.me = {.hand = {BEER, BASH}}});
    const auto expectPlay = [&](const Choice& expected) {
        CardUseStruct use;
        // The assertion leaves only this lambda, so that the card of a refused play is not read;
        // the test then goes on to the next expectation.
        ASSERT_EQ(ComputerController().choosePlay(table[Me], use), PlayChoice::Play);
        expectChoice({use.card}, use.to, expected);
    };
    expectPlay({{BASH}, {Lord}});
    // The hand is the same for all three questions, so the change can only come from the skill.
    // Casting it takes no card and names its holder, hence the empty list; once it is gone the
    // Bash must be chosen again.
    table[Me].acquireSkill(SkillGorehowl);
    expectPlay({{}, {Me}});
    table[Me].detachSkill(*table[Me].findSkillByID(SkillGorehowl));
    expectPlay({{BASH}, {Lord}});
}

TEST(ComputerPlayer, CastsSkillsWithTheCardsItWantsLeast) {
    // In order of seat number, as the targets of a skill that hits everyone else are listed.
    const std::vector<int> others{Traitor, Guard, Lord, Mate};
    // The cards are expected with the least wanted first. Inspire gives up Soothe and a Dodge to
    // save the mate and keeps the Beer and the Bluff, but with two Dodges in hand those go before
    // the Soothe. Reckless passes over the red Dodge for want of a second black card of that name
    // and takes the Bluff. Other rows check the order between skills and cards: Buy One Get One
    // and a Bash that could kill the lord come before Gorehowl, while a plain Bash comes after it.
    checkPlays({
        {"Inspire always saves a friend at one life",
         {.me = {.hand = {BEER, BLUFF, DODGE, SOOTHE}, .skills = {SkillInspire}}, .mate = {.hp = 1}},
         Choice{{SOOTHE, DODGE}, {Mate}}},
        {"with spare Dodges first",
         {.me = {.hp = 1, .hand = {SOOTHE, SENIORDODGE, DODGE}, .skills = {SkillInspire}}}, Choice{{DODGE, SENIORDODGE}, {Me}}},
        {"Buy One Get One comes before any skill",
         {.me = {.hand = {BEER, BUYONEGETONE}, .skills = {SkillGorehowl}}}, Choice{{BUYONEGETONE}, {Me}}},
        {"and so does a blow that could win the game",
         {.me = {.hand = {BEER, BASH}, .skills = {SkillGorehowl}}, .lord = {.hp = 1}}, Choice{{BASH}, {Lord}}},
        {"Gorehowl with a Beer at hand", {.me = {.hand = {BEER, BASH}, .skills = {SkillGorehowl}}}, Choice{{}, {Me}}},
        {"Reckless needs two black cards",
         {.me = {.hand = {DODGE, heart(DODGE), BLUFF}, .skills = {SkillReckless}}}, Choice{{BLUFF, DODGE}, {Lord}}},
        {"Rampager takes a pair of one suit",
         {.me = {.hand = {DODGE, heart(DODGE), heart(BLUFF)}, .skills = {SkillRampager}}},
         Choice{{heart(BLUFF), heart(DODGE)}, others}},
        {"Earthshaker keeps a third Bash",
         {.me = {.hand = {RAGEBASH, BASH}, .skills = {SkillEarthshaker}}}, Choice{{RAGEBASH}, {Lord}}},
        {"Awaken drinks a heart",
         {.me = {.hp = 3, .hand = {DODGE, heart(BLUFF)}, .skills = {SkillAwaken}}}, Choice{{heart(BLUFF)}, {Me}}},
        {"the Elder supplies the needy and keeps its Dodges",
         {.me = {.hp = 2, .hand = {DODGE, BLUFF, DODGE}, .skills = {SkillTheElder}}, .mate = {.hp = 1}}, Choice{{BLUFF}, {Mate}}},
        {"Time Warp once nothing can be played",
         {.me = {.hand = {DODGE, BEER, BLUFF}, .skills = {SkillTimeWarp}}}, Choice{{DODGE, BLUFF}, {Me}}},
        {"Gas Attack aims at the best target with a card",
         {.me = {.rage = 1, .skills = {SkillGasAttack}}, .guard = {.wears = {DART}}}, Choice{{}, {Guard}}},
    });
}

TEST(ComputerPlayer, AnswersDemandsForCards) {
    using enum CardQuestion::Purpose;
    struct AnswerCase {
        std::string name;
        Seat me;
        CardQuestion::Purpose purpose;
        CARDDETAILTYPE wanted;
        CARDDETAILTYPE cause;
        // The seat that asks or, for a rescue, the one to be saved. The answer often turns on it:
        // the same Bluff is given against the lord and held back from the mate.
        int from;
        Choice expected;
        // How many cards would satisfy the demand; one enhanced Dodge can stand for two.
        int count = 1;
    };
    const std::vector<AnswerCase> cases{
        {"a Rage Bash for a Bash", {.hand = {RAGEBASH}}, Respond, BASH, ARMWRESTLING, Lord, {{RAGEBASH}}},
        {"or a skill's", {.hand = {BEER, ROB}, .skills = {SkillShortTemper}}, Respond, BASH, ARMWRESTLING, Lord, {{ROB}}},
        {"one enhanced Dodge for two", {.rage = 1, .hand = {DODGE, DODGE}}, Respond, DODGE, BASH, Lord, {{DODGE}, {}, true}, 2},
        {"but two plain for a friend", {.rage = 1, .hand = {SENIORDODGE, DODGE}}, Respond, DODGE, BASH, Mate, {{DODGE, SENIORDODGE}}, 2},
        {"a robber gets the worst card", {.hand = {BEER, DODGE, RAMPAGE}}, Respond, ANYCARD, ROB, Lord, {{RAMPAGE}}},
        {"and never a drink", {.hand = {BEER, STIMPACK}}, Respond, ANYCARD, ROB, Lord, {}},
        {"a Bluff against a foe", {.rage = 1, .hand = {BLUFF}}, Bluff, BLUFF, PICKPOCKET, Lord, {{BLUFF}, {}, true}},
        {"plain against an area attack", {.rage = 1, .hand = {BLUFF}}, Bluff, BLUFF, RAMPAGE, Lord, {{BLUFF}}},
        {"none against a friend's help", {.hand = {BLUFF}}, Bluff, BLUFF, PICKPOCKET, Mate, {}},
        {"the High Priestess spends armour before weapons, and no horse",
         {.hand = {DART, TOILETPAPER, CRUISER}, .rageSkill = SkillHighPriestess}, Bluff, BLUFF, ROB, Lord, {{TOILETPAPER}}},
        {"a friend is rescued", {.hp = 1, .hand = {STIMPACK, BEER}}, Rescue, BEER, BASH, Mate, {{BEER}}},
        {"a foe is not", {.hp = 1, .hand = {BEER}}, Rescue, BEER, BASH, Lord, {}},
        {"a Stimpack saves only its holder", {.hand = {STIMPACK}}, Rescue, BEER, BASH, Mate, {}},
        {"as does a Dodge with Carrot and Stick", {.hand = {DODGE}, .skills = {SkillCarrotAndStick}}, Rescue, BEER, BASH, Me, {{DODGE}}},
    };
    for (const AnswerCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The mate has to be at 0 lives for a rescue to make sense. The card that causes the
        // question is put in the traitor's hand, so that the table owns a real card for the
        // question to point to.
        OpenTable table({.me = row.me, .mate = {.hp = row.purpose == Rescue ? 0 : 4}, .traitor = {.hand = {row.cause}}});
        const CardQuestion question{row.purpose, row.wanted, &table[row.from],
                                    table[Traitor].getAllHandCards().front(), row.count};
        expectChoice(ComputerController().answerWithCards(table[Me], question).cards, {}, row.expected);
    }
}

TEST(ComputerPlayer, DiscardsItsWorstCardsButTakesAHitToKeepADrink) {
    OpenTable table({.me = {.hand = {BEER, RUSSIANROULETTE}}});
    const auto discards = [&](DiscardQuestion question) {
        return idsOf(table.computer().askForDiscard(table[Me], question));
    };
    // Three are asked for but only two are held, so both go, the worst first.
    EXPECT_EQ(discards({DiscardReasonPhase, 3}), (Cards{RUSSIANROULETTE, BEER}));
    // Here the computer may refuse. Two of two cards would include the Beer, so it gives none, not
    // even the Roulette.
    EXPECT_EQ(discards({DiscardReasonLightning, 2, false, true}), Cards{});
    EXPECT_EQ(discards({DiscardReasonOther, 3, false, true}), Cards{});
}

TEST(ComputerPlayer, PicksAnotherSeatsCards) {
    // The columns are the name, the owner, the owner's seat, the question and the cards picked.
    // Fewer than asked may come back: of two wanted from the lord, only the Cruiser is taken,
    // because removing his Laxative would help him.
    const std::vector<std::tuple<std::string, int, Seat, ChoiceQuestion, Cards>> cases{
        {"a friend's Laxative", Mate, {.hand = {BEER}, .judged = {LAXATIVE}}, {}, {LAXATIVE}},
        {"never a foe's", Lord, {.wears = {CRUISER}, .judged = {LAXATIVE}}, {.count = 2}, {CRUISER}},
        {"a last hand card", Lord, {.hand = {DODGE}, .wears = {TRASH}}, {}, {DODGE}},
        {"a Beer that it can see", Lord, {.hand = {ROB, ROB, BEER, ROB}}, {.handRevealed = true}, {BEER}},
        {"the Trash Can, then the Lottery, then the cloak", Lord,
         {.hand = {ROB, ROB}, .wears = {TRASH, EXPIREDCLOAKINGDEVICE}, .judged = {LUCKYLOTTERY}},
         {.count = 3}, {TRASH, LUCKYLOTTERY, EXPIREDCLOAKINGDEVICE}},
        {"no shield whose loss would heal", Lord, {.hp = 3, .wears = {HARDENEDSHIELD, DART}}, {}, {DART}},
        {"armour with the Pool Cue", Lord, {.hand = {ROB}, .wears = {DART, TOILETPAPER}},
         {.reason = "PoolCue", .judge = false, .hand = false}, {TOILETPAPER}},
    };
    // Taken by value because the question is changed: its owner is a pointer into the table, which
    // exists only inside the loop.
    for (auto [name, owner, seat, question, expected] : cases) {
        OpenTable table({.lord = seat, .mate = seat});
        question.owner = &table[owner];
        EXPECT_EQ(idsOf(table.computer().askForCardChosen(table[Me], question)), expected) << name;
    }
}

TEST(ComputerPlayer, RetouchesAJudgementOnlyWhenItGoesTheWrongWay) {
    const CardId spade = card(ROB, CardSuitDark, 5);
    // The columns are the card judged, the seat it lies before, the card turned over and the
    // replacement. For the mate a spade on the Laxative is bad and becomes a heart, while a heart
    // is left alone. For the lord it is the reverse: his heart is spoiled with the dark two.
    const std::vector<std::tuple<CARDDETAILTYPE, int, CardId, Cards>> cases{
        {LAXATIVE, Mate, spade, {heart(DODGE)}},
        {LAXATIVE, Me, spade, {heart(DODGE)}},
        {LAXATIVE, Mate, heart(ROB), {}},
        {LAXATIVE, Lord, heart(ROB), {card(DODGE, CardSuitDark, 2)}},
        {RUSSIANROULETTE, Mate, spade, {heart(DODGE)}},
        {LUCKYLOTTERY, Lord, heart(ROB), {card(DODGE, CardSuitDark, 2)}},
        {LUCKYLOTTERY, Guard, heart(ROB), {}},
    };
    for (const auto& [reason, judged, turned, expected] : cases) {
        const Seat full{.hand = {ROB, ROB, ROB}};
        // The traitor's hand only stores the two cards of the judgement. Their order, the turned
        // card first and then the reason, is the one in which they are read below.
        OpenTable table({.me = {.hand = {card(DODGE, CardSuitDark, 2), heart(DODGE)}, .skills = {SkillDeceiver}},
                         .lord = full, .mate = full, .traitor = {.hand = {turned, reason}}});
        // Ten guard's points cancel the ten it has as intruder, so it must help itself without
        // relying on what the table can tell.
        table[Me].addBouncerPoint(judged == Me ? 10 : 0); // Its own side need not be public.
        const CardList& props = table[Traitor].getAllHandCards();
        JudgeStruct judgement{&table[judged], props[0], props[1]};
        // Holds a pointer to `judgement`, which must therefore outlive the question.
        const GameEvent event{TriggerEvent::JudgeRetouch, &table[Me], &judgement};
        const auto answer = table.computer().askForSkillInvoke(
            table[Me], {table[Me].findSkillByID(SkillDeceiver), &table[judged], &event});
        // A refusal counts as an answer without cards, to match the rows that expect none.
        EXPECT_EQ(idsOf(answer.value_or(SkillAnswer{}).cards), expected) << int{reason} << " of seat " << judged;
    }
}

TEST(ComputerPlayer, AnswersWhetherToUseASkill) {
    // Neighbouring rows mark where a choice turns: Regeneration is taken at two rage and not at
    // one, and Gene Connection moves from the mate to Me when the mate has a Laxative. Dark New
    // gives up Soothe and Rob and keeps the Beer and the Dodge, unless the lord wears a shield.
    const std::vector<std::tuple<SkillId, Seats, std::optional<Choice>>> cases{
        {SkillRegeneration, {.me = {.hp = 3, .rage = 2}}, Choice{}},
        {SkillRegeneration, {.me = {.hp = 3, .rage = 1}}, kNothing},
        {SkillMightyBlow, {.me = {.hand = {BASH}}}, Choice{}},
        {SkillMightyBlow, {}, kNothing},
        {SkillGeneConnection, {.mate = {.hp = 1}}, Choice{{}, {Mate}}},
        {SkillGeneConnection, {.mate = {.hp = 1, .judged = {LAXATIVE}}}, Choice{{}, {Me}}},
        {SkillDarkNew, {.me = {.hp = 2, .hand = {BEER, DODGE, ROB, SOOTHE}}}, Choice{{SOOTHE, ROB}, {Lord}}},
        {SkillDarkNew, {.me = {.hp = 2, .hand = {BEER, DODGE, ROB, SOOTHE}}, .lord = {.wears = {HARDENEDSHIELD}}}, kNothing},
        {SkillProphet, {}, kNothing},
    };
    for (const auto& [skill, seats, expected] : cases) {
        SCOPED_TRACE(skill);
        OpenTable table(seats);
        // Called for the ranking it leaves in the computer, made before the skill is added.
        table.rankingOf(Me);
        const auto answer = table.computer().askForSkillInvoke(table[Me], {table[Me].acquireSkill(skill), &table[Lord]});
        EXPECT_EQ(answer.has_value(), expected.has_value());
        if (answer && expected) {
            expectChoice(answer->cards, answer->targets, *expected);
        }
    }
}

// clang-format on

// The computer's lists of cards hand their room back emptied to the next one made on the thread,
// the last given back first; a list moved into a plain one gives it its room, and another thread
// lends none of this one's.
TEST(ComputerPlayer, LendsItsListsRoomOnItsThread) {
    // These hold whatever room earlier lists of the thread gave back.
    const std::array<ai::LentCards, 8> earlier;
    // The lists store only the pointer and nothing follows it, so null will do.
    GameCard* const card = nullptr;
    const GameCard* const* firstRoom = nullptr;
    const GameCard* const* secondRoom = nullptr;
    {
        ai::LentCards first;
        first.assign({card, card, card});
        firstRoom = first.data();
        // Declared after `first`, so destroyed before it. The room of `first` is thus the last
        // given back and the first to be lent again.
        ai::LentCards second;
        second.push_back(card);
        secondRoom = second.data();
    }
    // Stays alive to the end and keeps that room, so the next list made has to get the one of
    // `second`.
    ai::LentCards again;
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), firstRoom);
    const CardList plain = [] {
        ai::LentCards moved;
        // The move hands over the memory itself, so when `moved` is destroyed it has nothing left
        // to give back.
        return CardList(std::move(moved));
    }();
    EXPECT_EQ(plain.data(), secondRoom);
    // Both rooms are in use by now, one by `again` and one by `plain`, so a new list starts with
    // none.
    const ai::LentCards none;
    EXPECT_EQ(none.capacity(), 0U);
    std::thread([] {
        const ai::LentCards elsewhere;
        EXPECT_EQ(elsewhere.capacity(), 0U);
    }).join();
}

} // namespace
} // namespace grumbleton::scenario
