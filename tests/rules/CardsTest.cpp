/*
 * Plays short scripted rounds and checks what each seat is left with. A row given to `check` holds
 * a name, the seats at the start with the answers they will give, the seats expected at the end
 * and, where needed, the phases to run and the cards to come from the pile. A seat written `{}`
 * has four lives, no rage and no cards, at the start as at the end. The later tests build a
 * `Table` themselves, to ask for distances, skipped phases and card weights that a row cannot
 * express.
 */
#include "rules/Scenario.h"

#include <bit>

namespace grumbleton::scenario {
namespace {

// Stopping after the judge phase keeps drawn cards out of the expected hands, so a hand of 1 or 3
// there can only come from the judged cards.
const std::vector<GamePhase> kJudge{GamePhaseJudge};
// For rows in which the draw or play phase itself is the result; the draw phase adds three cards.
const std::vector<GamePhase> kJudgeDrawPlay{GamePhaseJudge, GamePhaseDraw, GamePhasePlay};

// clang-format off

TEST(Cards, BashesAndDodges) {
    // Each point of damage takes a life and adds a rage. A Rage Bash deals two: with one of two
    // Dodges given, the target goes from 4 lives to 3, has 1 rage and keeps 1 card. An enhanced
    // Bash also deals two, so its target ends at 2 lives and 2 rage, while the player's rage falls
    // from 2 to 1.
    check({
        {"a Bash hurts and enrages",
         {{.hand = {BASH}, .says = {play(BASH, 1)}}, {}},
         {{}, {.hp = 3, .rage = 1}}},
        {"a Dodge stops it",
         {{.hand = {BASH}, .says = {play(BASH, 1)}}, {.hand = {DODGE}, .says = {give({DODGE})}}},
         {{}, {}}},
        {"one Dodge halves a Rage Bash",
         {{.hand = {RAGEBASH}, .says = {play(RAGEBASH, 1)}},
          {.hand = {DODGE, DODGE}, .says = {give({DODGE})}}},
         {{}, {.hp = 3, .rage = 1, .hand = 1}}},
        {"two Dodges stop a Rage Bash",
         {{.hand = {RAGEBASH}, .says = {play(RAGEBASH, 1)}},
          {.hand = {DODGE, DODGE}, .says = {give({DODGE, DODGE})}}},
         {{}, {}}},
        {"enhancing costs a rage and adds a damage",
         {{.rage = 2, .hand = {BASH}, .says = {enhanced(play(BASH, 1))}}, {}},
         {{.rage = 1}, {.hp = 2, .rage = 2}}},
        {"an enhanced Dodge stops everything and disarms",
         {{.hand = {RAGEBASH}, .wears = {TRAY}, .says = {play(RAGEBASH, 1)}},
          {.rage = 1, .hand = {DODGE}, .says = {enhanced(give({DODGE})), pick({TRAY})}}},
         {{}, {}}},
        {"a Senior Dodge stops everything and calms",
         {{.rage = 2, .hand = {RAGEBASH}, .says = {play(RAGEBASH, 1)}},
          {.hand = {SENIORDODGE}, .says = {give({SENIORDODGE})}}},
         {{.rage = 1}, {}}},
        {"a Stimpack strengthens one Bash only",
         {{.hand = {STIMPACK, BASH, BASH}, .says = {play(STIMPACK), play(BASH, 1), play(BASH, 2)}},
          {}, {}},
         {{}, {.hp = 2, .rage = 2}, {.hp = 3, .rage = 1}}},
    });
}

TEST(Cards, DrinksAndRescues) {
    // Answers in `says` are used in order. In the row of several Beers the Rage Bash takes the
    // target from 1 life to -1, so one Beer is not enough: the second brings it back to 1, and the
    // giver keeps the third. Where a Stimpack saves its holder, the `pass` has to be used up
    // before the card can be given, and the attacker's own offer stays unused, which its hand of 1
    // shows.
    check({
        {"a Beer heals", {{.hp = 2, .hand = {BEER}, .says = {play(BEER)}}, {}}, {{.hp = 3}, {}}},
        {"enhanced drinks draw two each",
         {{.hp = 2, .rage = 2, .hand = {BEER, STIMPACK},
           .says = {enhanced(play(BEER)), enhanced(play(STIMPACK))}}, {}},
         {{.hp = 3, .hand = 4}, {}}},
        {"one seat may give several Beers",
         {{.hand = {RAGEBASH}, .says = {play(RAGEBASH, 1)}}, {.hp = 1},
          {.hand = {BEER, BEER, BEER}, .says = {give({BEER}), give({BEER})}}},
         {{}, {.hp = 1, .rage = 2}, {.hand = 1}}},
        {"a Stimpack saves only its holder",
         {{.hand = {BASH, STIMPACK}, .says = {play(BASH, 1), give({STIMPACK})}},
          {.hp = 1, .hand = {STIMPACK}, .says = {pass, give({STIMPACK})}}},
         {{.hand = 1}, {.hp = 1, .rage = 1}}},
        {"the dead drop everything",
         {{.hand = {BASH}, .says = {play(BASH, 1)}},
          {.hp = 1, .hand = {ROB}, .wears = {TRAY}, .judged = {LAXATIVE}}, {}},
         {{}, {.hp = 0}, {}}},
        {"killing an intruder pays three cards",
         {{.hand = {BASH}, .says = {play(BASH, 3)}}, {}, {}, {.hp = 1}},
         {{.hand = 3}, {}, {}, {.hp = 0}}},
    });
}

TEST(Cards, SingleTargetAbilities) {
    // The enhanced Splash Ashtray takes one card and one more for each life the player is behind:
    // at 2 lives against 4 that is three, here two hidden hand cards and the Dart, which leaves
    // one of three in the hand. In the Rob row the first target pays with its Dart and the second
    // with a life. In the Enrage row the Bluff must still be in the hand at the end, since it was
    // never asked for.
    check({
        {"Splash Ashtray reaches the judge zone",
         {{.hand = {SPLASHASHTRAY}, .says = {play(SPLASHASHTRAY, 1), pick({LAXATIVE})}},
          {.hand = {BEER}, .judged = {LAXATIVE}}},
         {{}, {.hand = 1}}},
        {"enhanced, it takes one more per life behind",
         {{.hp = 2, .rage = 1, .hand = {SPLASHASHTRAY},
           .says = {enhanced(play(SPLASHASHTRAY, 1)), pick({kHidden, DART, kHidden})}},
          {.hand = {BEER, BEER, BEER}, .wears = {DART}}},
         {{.hp = 2}, {.hand = 1}}},
        {"its twin is capped by the target's cards",
         {{.hp = 1, .hand = {CHEATCARD_SPLASHASHTRAY},
           .says = {play(CHEATCARD_SPLASHASHTRAY, 1), silence}}, {.hand = {BEER, BEER}}},
         {{.hp = 1}, {}}},
        {"Pickpocket takes equipment into the hand",
         {{.hand = {PICKPOCKET}, .says = {play(PICKPOCKET, 1), pick({TRAY})}},
          {.hand = {BEER}, .wears = {TRAY}}},
         {{.hand = 1}, {.hand = 1}}},
        {"its twin picks from an open hand",
         {{.hp = 3, .hand = {CHEATCARD_PICKPOCKET},
           .says = {play(CHEATCARD_PICKPOCKET, 1), pick({BEER}), play(BEER)}},
          {.hand = {ROB, ROB, BEER, ROB, ROB, ROB}}},
         {{}, {.hand = 5}}},
        {"Arm Wrestling is lost by whoever runs out",
         {{.hand = {ARMWRESTLING}, .says = {play(ARMWRESTLING, 1)}},
          {.hand = {RAGEBASH}, .says = {give({RAGEBASH})}}},
         {{.hp = 3, .rage = 1}, {}}},
        {"enhanced, the winner heals",
         {{.hp = 2, .rage = 1, .hand = {ARMWRESTLING}, .says = {enhanced(play(ARMWRESTLING, 1))}}, {}},
         {{.hp = 3}, {.hp = 3, .rage = 1}}},
        {"Buy One Get One draws two, its twin three",
         {{.hand = {BUYONEGETONE, CHEATCARD_BUYONEGETONE},
           .says = {play(BUYONEGETONE), play(CHEATCARD_BUYONEGETONE)}}, {}},
         {{.hand = 5}, {}}},
        {"Rob takes a card or a life",
         {{.hand = {ROB, ROB}, .says = {play(ROB, 1), play(ROB, 2)}},
          {.hand = {DART}, .says = {give({DART})}}, {}},
         {{.hand = 1}, {}, {.hp = 3, .rage = 1}}},
        {"Enrage fills the bar and cannot be bluffed",
         {{.hand = {ENRAGE, CHEATCARD_ENRAGE}, .says = {play(ENRAGE, 1), play(CHEATCARD_ENRAGE, 0)}},
          {.rage = 1, .hand = {BLUFF}}},
         {{.rage = 3}, {.rage = 3, .hand = 1}}},
        {"Soothe takes two rage; its twin turns all into cards",
         {{.hand = {SOOTHE, CHEATCARD_SOOTHE}, .says = {play(SOOTHE, 1), play(CHEATCARD_SOOTHE, 2)}},
          {.rage = 3}, {.rage = 3}},
         {{.hand = 3}, {.rage = 1}, {}}},
        {"a Bluff cancels",
         {{.hand = {ROB}, .says = {play(ROB, 1)}}, {.hand = {BLUFF}, .says = {give({BLUFF})}}},
         {{}, {}}},
    });
}

TEST(Cards, AreaAbilities) {
    // Seats answer in turn from the one after the player, which several rows depend on. The
    // enhanced Hounds pass the seat that gave a Bash, take two lives from the next and never reach
    // the last. Enhanced Rummaging deals five cards to three seats: one each, and the two extra to
    // the chosen seat, giving 1, 1 and 3. With the enhanced Beer for Everyone the player pays one
    // rage and gains two, so it goes from 1 to 2.
    check({
        {"the Hounds want a Bash from everyone else",
         {{.hand = {RELEASETHEHOUNDS}, .says = {play(RELEASETHEHOUNDS)}},
          {.hand = {BASH}, .says = {give({BASH})}}, {}, {}},
         {{}, {}, {.hp = 3, .rage = 1}, {.hp = 3, .rage = 1}}},
        {"enhanced, they maul the first who fails and stop",
         {{.rage = 1, .hand = {RELEASETHEHOUNDS}, .says = {enhanced(play(RELEASETHEHOUNDS))}},
          {.hand = {BASH}, .says = {give({BASH})}}, {}, {}},
         {{}, {}, {.hp = 2, .rage = 2}, {}}},
        {"Rampage wants a Dodge, and an enhanced one hits back",
         {{.rage = 2, .hand = {RAMPAGE, BEER}, .says = {play(RAMPAGE)}},
          {.hand = {DODGE}, .says = {enhanced(give({DODGE})), pick({kHidden})}}, {}},
         {{.rage = 1}, {}, {.hp = 3, .rage = 1}}},
        {"enhanced, it wants two discards",
         {{.rage = 1, .hand = {RAMPAGE}, .says = {enhanced(play(RAMPAGE))}},
          {.hand = {ROB, DART}, .says = {discard({ROB, DART})}}, {.hand = {ROB}, .says = {silence}}},
         {{}, {}, {.hp = 3, .rage = 1, .hand = 1}}},
        {"only the first enhanced Bluff keeps the card",
         {{.hand = {RAMPAGE}, .says = {play(RAMPAGE)}},
          {.rage = 1, .hand = {BLUFF}, .says = {enhanced(give({BLUFF}))}},
          {.rage = 1, .hand = {BLUFF}, .says = {enhanced(give({BLUFF}))}}},
         {{}, {.hand = 1}, {}}},
        {"Rummaging gives each a card, the last unasked",
         {{.hp = 3, .hand = {RUMMAGING}, .says = {play(RUMMAGING), take(BEER), play(BEER)}},
          {.says = {pass}}, {}},
         {{}, {.hand = 1}, {.hand = 1}}, {GamePhasePlay}, {ROB, BEER, DART}},
        {"enhanced, the chosen seat keeps the two extra",
         {{.rage = 1, .hand = {RUMMAGING}, .says = {enhanced(play(RUMMAGING, 2))}}, {}, {}},
         {{.hand = 1}, {.hand = 1}, {.hand = 3}}},
        {"Beer for Everyone heals the wounded",
         {{.hp = 2, .hand = {BEERFOREVERYONE}, .says = {play(BEERFOREVERYONE)}}, {}, {.hp = 1}},
         {{.hp = 3}, {}, {.hp = 2}}},
        {"enhanced, one heals two and the rest gain rage",
         {{.rage = 1, .hand = {BEERFOREVERYONE}, .says = {enhanced(play(BEERFOREVERYONE, 2))}},
          {.hp = 1}, {.hp = 1}},
         {{.rage = 2}, {.hp = 1, .rage = 2}, {.hp = 3}}},
    });
}

TEST(Cards, DelayedCards) {
    // Nine is the last number at which the rows see the Roulette fire, three damage taking 4 lives
    // to 1; the dark ten in the row after it passes the card on instead.
    const CardId darkNine = card(BASH, CardSuitDark, 9);
    // The fourth part of a row is the phases and the fifth the cards turned over, first one first.
    // In the Lottery row the dark nine makes one Lottery miss and the plain BASH, which is not of
    // the dark suit, makes the other pay three cards. The passed Roulette skips seat 1, which has
    // one already, and lands on seat 2, so both end with one judged card.
    check({
        {"a second Laxative goes to the next seat",
         {{.hand = {LAXATIVE}, .says = {play(LAXATIVE, 1)}}, {.judged = {LAXATIVE}}, {}},
         {{}, {.judged = 1}, {.judged = 1}}},
        {"a heart spares the play phase",
         {{.hp = 3, .hand = {BEER}, .judged = {LAXATIVE}, .says = {play(BEER)}}, {}},
         {{.hand = 3}, {}}, kJudgeDrawPlay, {heart(BASH)}},
        {"a Bluff discards a Laxative",
         {{.hand = {BLUFF}, .judged = {LAXATIVE}, .says = {give({BLUFF})}}, {}},
         {{}, {}}, kJudge},
        {"an enhanced Bluff keeps a Roulette",
         {{.rage = 1, .hand = {BLUFF}, .judged = {RUSSIANROULETTE}, .says = {enhanced(give({BLUFF}))}},
          {}},
         {{.hand = 1}, {}}, kJudge},
        {"a dark nine fires the Roulette",
         {{.judged = {RUSSIANROULETTE}}, {}}, {{.hp = 1, .rage = 3}, {}}, kJudge, {darkNine}},
        {"a dark ten passes it beyond a seat that has one",
         {{.judged = {RUSSIANROULETTE}}, {.judged = {RUSSIANROULETTE}}, {}},
         {{}, {.judged = 1}, {.judged = 1}}, kJudge, {card(BASH, CardSuitDark, 10)}},
        {"the Lottery pays unless dark",
         {{.judged = {LUCKYLOTTERY, LUCKYLOTTERY}}, {}},
         {{.hand = 3}, {}}, kJudge, {darkNine, BASH}},
    });
}

// clang-format on

TEST(Cards, ALaxativeCostsThePlayPhaseOrEnhancedTheDrawPhase) {
    for (const bool isEnhanced : {false, true}) {
        Table table({{.judged = {LAXATIVE}}, Seat{}});
        // Set on the card that already lies in the judge zone, before the run, because its effect
        // is decided when it is judged.
        table[0].getBuffList().front()->setIsStrength(isEnhanced);
        table.run(kJudgeDrawPlay);
        // Exactly one of the two phases is lost. The plain Laxative leaves the draw phase and its
        // three cards; the enhanced one takes the draw and leaves the play phase with an empty
        // hand.
        EXPECT_EQ(table[0].wasSkipped(GamePhaseDraw), isEnhanced);
        EXPECT_EQ(table[0].wasSkipped(GamePhasePlay), !isEnhanced);
        EXPECT_EQ(table[0].getHandCardsCount(), isEnhanced ? 0 : 3);
    }
}

TEST(Cards, EquipmentReplacesItsSlotAndSetsReach) {
    // The Pool Cue takes the Tray's slot and its skill with it, while the Vulture goes to a slot
    // of its own, so both stay worn.
    Table table(
        {{.hand = {POOLCUE, VULTURE}, .wears = {TRAY}, .says = {play(POOLCUE), play(VULTURE)}},
         {.wears = {CRUISER}},
         {},
         {.wears = {CRUISER}},
         {}});
    table.run();
    EXPECT_FALSE(table[0].hasSkill("TrayNewSkill"));
    EXPECT_TRUE(table[0].hasSkill("PoolCueSkill"));
    EXPECT_EQ(table[0].getAttackRange(), 4);
    // The Vulture takes one off the distances its wearer measures, and a Cruiser adds one to those
    // measured to its wearer. Seats 2 and 3 are both two away: 2 - 1 is 1, and 2 - 1 + 1 is 2.
    // Seat 4 is a neighbour, and the distance stays at 1 rather than falling to 0.
    EXPECT_EQ(table[0].distanceTo(table[2]), 1);
    EXPECT_EQ(table[0].distanceTo(table[3]), 2);
    EXPECT_EQ(table[0].distanceTo(table[4]), 1);
    // From seat 4 to seat 1 is two steps past seat 0, and the Cruiser makes it 3. With seat 0 dead
    // the two are neighbours, so 1 + 1 is 2.
    EXPECT_EQ(table[4].distanceTo(table[1]), 3);
    table.game().resolver().killPlayer(table[0], nullptr);
    EXPECT_EQ(table[4].distanceTo(table[1]), 2);
}

TEST(Cards, DistancesCountOnlyTheLivingAsSeatsFallAndComeBack) {
    Table table({{}, {}, {}, {}, {}, {}, {}, {}});
    struct Case {
        int from, to, distance;
    };
    const auto expect = [&](std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            EXPECT_EQ(table[each.from].distanceTo(table[each.to]), each.distance)
                << each.from << " to " << each.to;
        }
    };
    // The way round the table's end counts too: from 6 to 1 it is 7, 0, 1, three steps, against
    // five the other way.
    expect({{0, 4, 4}, {0, 7, 1}, {3, 0, 3}, {6, 1, 3}, {2, 2, 0}});
    table.game().resolver().killPlayer(table[1], nullptr);
    table.game().resolver().killPlayer(table[2], nullptr);
    // With seats 1 and 2 dead, 0 and 3 are neighbours, and 0 to 4 shrinks from 4 to 2.
    expect({{0, 4, 2}, {0, 3, 1}, {3, 0, 1}, {6, 3, 3}, {7, 3, 2}});
    // Only the flag is set here, with no call to the resolver, so distances must follow the flag
    // itself and not just deaths.
    table[1].setAlive(true);
    expect({{3, 0, 2}, {0, 3, 2}, {1, 3, 1}, {6, 1, 3}});
}

// Every way of the living round tables of two, five and eight, against a walk round the table:
// one more than the living strictly between, the nearer way round.
TEST(Cards, DistancesMatchAWalkRoundTheTableWhoeverLives) {
    for (const int count : {2, 5, 8}) {
        Table table(std::vector<Seat>(static_cast<std::size_t>(count)), Cards{});
        for (int living = 0; living < 1 << count; ++living) {
            for (int seat = 0; seat < count; ++seat) {
                // All bit patterns are tried, the empty table included, and dead seats are
                // measured from and to like living ones.
                table[seat].setAlive((living >> seat & 1) != 0);
            }
            for (int from = 0; from < count; ++from) {
                for (int to = 0; to < count; ++to) {
                    int ahead = 0;
                    // Adding `count` keeps the remainder from going negative: from 6 to 1 of eight
                    // it gives 3, so the steps visit seats 7 and 0, the ones strictly between.
                    for (int step = 1; step < (to - from + count) % count; ++step) {
                        ahead += living >> (from + step) % count & 1;
                    }
                    // The ends are taken off only if they live. Of five seats with only seat 3
                    // dead, from 0 to 3: two living ahead, 4 - 1 - 0 = 3 between in all, so one
                    // the other way, and the distance is 1 + 1 = 2.
                    const int between = std::popcount(static_cast<unsigned>(living)) -
                                        (living >> from & 1) - (living >> to & 1);
                    const int walked = from == to ? 0 : 1 + std::min(ahead, between - ahead);
                    ASSERT_EQ(table[from].distanceTo(table[to]), walked)
                        << count << " seats, living " << living << ", " << from << " to " << to;
                }
            }
        }
    }
}

// Horses on either side, distance skills of both kinds and a dead seat: the places within each
// reach are those whose distances lie within it.
TEST(Cards, SeatsWithinAReachAreThoseAtMostThatFar) {
    Table table({{.wears = {VULTURE}, .skills = {SkillPrison}},
                 {.wears = {CRUISER}},
                 {},
                 {.wears = {VULTURE, CRUISER}, .skills = {SkillRPGInvalidDistance}},
                 {},
                 {.wears = {CRUISER}}});
    table.game().resolver().killPlayer(table[4], nullptr);
    const std::uint32_t living = table.game().livingPlaces();
    for (int from = 0; from < 6; ++from) {
        // Begins below the 0 that a seat is from itself, so a reach that takes in nobody is tried
        // as well.
        for (int reach = -1; reach <= 5; ++reach) {
            std::uint32_t near = 0;
            for (int to = 0; to < 6; ++to) {
                const bool within =
                    table[to].isAlive() && table[from].distanceTo(table[to]) <= reach;
                // The mask has a bit for each seat's place, not for its index in the table, to
                // match what `livingPlaces` and `placesWithin` use. The dead seat's bit must stay
                // clear at every reach, though distances to it can be measured.
                near |= within ? 1U << table[to].getPlace() : 0;
            }
            EXPECT_EQ(table[from].placesWithin(living, reach), near) << from << " within " << reach;
        }
    }
}

TEST(Cards, KeepWeightsFollowTheHoldersSituation) {
    Table table({{.hp = 3, .hand = {BEER, BEER, BLUFF}, .judged = {LAXATIVE}},
                 {.hand = {card(TRASH, CardSuitDiamond)},
                  .wears = {TRAY},
                  .skills = {SkillAwaken, SkillTactician, SkillSalvage}}});
    // The weight is asked for with the holder, since the same card is worth more or less with the
    // holder's lives, judged cards, equipment and skills. The index is the card's position in the
    // hand as dealt.
    const auto weightOf = [&](int seat, std::size_t index) {
        return table[seat].getAllHandCards().at(index)->getAIGetAndDiscardWeight(table[seat]);
    };
    // The sums come to 145 for the first of two Beers, 160 for the Bluff held under a Laxative,
    // and 50 for the diamond weapon.
    EXPECT_EQ(weightOf(0, 0), 85 + 60);
    EXPECT_EQ(weightOf(0, 2), 60 + 10 + 100 - 10);
    EXPECT_EQ(weightOf(1, 0), 40 + 20 - 30 - 10 + 15 + 15);
}

} // namespace
} // namespace grumbleton::scenario
