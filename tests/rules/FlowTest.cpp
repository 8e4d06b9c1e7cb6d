// The order of events, the piles, and what becomes of answers that make no sense.

#include <bit>

#include "net/GameEventMessages.h"
#include "net/LocalMessages.h"
#include "rules/Scenario.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::scenario {
namespace {

using enum TriggerEvent;
using Pile = CardPiles::Pile;

/// Runs a function at one event: at any seat's, at its holder's only, or, held by nobody, at
/// every seat's.
class Probe final : public TriggerSkill {
public:
    // The value settles two things that have to agree: what the constructor declares to the base
    // class, and whether probe() registers the skill through a seat or directly with the registry.
    enum class Hears { AnySeat, HolderOnly, Unheld };

    // The base class takes the events listened to and, as a second set, those heard at the
    // holder's own seat alone. HolderOnly puts the same event into both sets; the other two values
    // leave the second one empty.
    Probe(TriggerEvent event, std::function<bool()> action, Hears hears = Hears::AnySeat)
        : TriggerSkill("Probe", {event}, hears == Hears::HolderOnly ? EventSet{event} : EventSet{}),
          action_(std::move(action)) {
        if (hears == Hears::Unheld) {
            hearEveryEvent();
        }
    }

    // The action's result is the skill's verdict: true stops the event before the standard rules
    // act on it, false lets it go on. The game and the event are ignored, so an action that needs
    // them has to capture the table.
    bool trigger(LocalGame&, const GameEvent&) override { return action_(); }

private:
    // Actions mostly capture a test's locals by reference, so an event may be fired only while
    // those locals are alive.
    std::function<bool()> action_;
};

/// A probe's action that notes its name in `calls` and lets the event go on.
auto notingInto(std::string& calls) {
    // Works in two steps: the outer lambda takes a name and returns the action for it. The name is
    // captured by value, because it is a parameter that is gone by the time the action runs; the
    // string is captured by reference, so that all actions write into the same one.
    return [&calls](char name) {
        return [&calls, name] {
            calls += name;
            return false;
        };
    };
}

GameSkill& probe(GamePlayer& seat, TriggerEvent event, std::function<bool()> action,
                 Probe::Hears hears = Probe::Hears::AnySeat) {
    // For an unheld probe the seat serves merely as the way to the game's registry and gets no
    // skill.
    SkillRegistry& skills = seat.getLocalGame().skills();
    // The registry takes ownership here, before the skill is put in force, so the reference
    // returned below stays usable by tests that later detach the skill or hand it to another seat.
    GameSkill& skill = *skills.adopt(std::make_unique<Probe>(event, std::move(action), hears));
    if (hears == Probe::Hears::Unheld) {
        skills.addSkill(skill);
    } else {
        seat.acquireSkill(skill);
    }
    return skill;
}

// Keeps the pile's own order and its duplicates, so comparisons against the result also check the
// order in which cards arrived.
std::vector<CARDDETAILTYPE> kindsIn(Table& table, Pile pile) {
    std::vector<CARDDETAILTYPE> kinds;
    for (const GameCard* card : table.game().piles().pile(pile).cards()) {
        kinds.push_back(card->getCardDetailType());
    }
    return kinds;
}

// Seat 1 has one hit point and no answer to the Bash, so a single hit takes it through the whole
// chain. The death is nested in the damage: DamageDealt and DamageFinished come after AfterDeath,
// and the card's own finish comes after both.
TEST(EventOrder, AFatalBashRunsThroughDamageDyingAndDeath) {
    Table table({{.hand = {BASH}, .says = {play(BASH, 1)}}, {.hp = 1}, {}});
    table.run();
    const std::vector expected{CardUsing,
                               CardUsed,
                               CardEffectBySource,
                               CardEffectOnTarget,
                               BashEffectBySource,
                               BashEffectOnTarget,
                               DamageAmountBySource,
                               DamageAmountForTarget,
                               BashDodgeAsked,
                               BashHit,
                               DamageProposedBySource,
                               DamageProposedToTarget,
                               DamageConfirmedBySource,
                               DamageConfirmedForTarget,
                               DamageAboutToApply,
                               DamageApplying,
                               HpLosing,
                               DamageTaken,
                               Dying,
                               RescueAsked,
                               RescueAsked,
                               RescueAsked,
                               RescueFinished,
                               Death,
                               AfterDeath,
                               DamageDealt,
                               GameOverCheck,
                               DamageFinished,
                               CardUseFinished,
                               PlayFinished};
    // The recorded events are narrowed to the kinds in the list, repeats included, and must then
    // match it exactly. RescueAsked therefore has to occur three times, once per seat; a kind that
    // is not listed is not compared.
    EXPECT_EQ(table.eventsAmong(expected), expected);

    std::vector<int> askedForBeer;
    for (const auto& ask : table.messages().all<NoticeSelfNeedPlayCardDetailTypeResponse>()) {
        if (ask.cardKind == BEER) {
            askedForBeer.push_back(ask.seat);
        }
    }
    // Seat 1 is dying. The request for a Beer starts at the seat after it, goes round the table
    // and reaches the dying seat last: 2, 0, 1.
    EXPECT_EQ(askedForBeer, (std::vector{2, 0, 1}));
}

TEST(EventOrder, APreventedDamageStillFinishes) {
    Table table({{.hand = {BASH}, .says = {play(BASH, 1)}}, Seat{}});
    // Returning true at the proposal cancels the damage before it is confirmed. DamageFinished
    // must still fire, so that whatever waits for the end of a damage is not left hanging.
    probe(table[1], DamageProposedToTarget, [] { return true; });
    table.run();
    EXPECT_EQ(table.eventsAmong({DamageConfirmedBySource, DamageApplying, DamageFinished}),
              std::vector{DamageFinished});
    // A default SeatState stands for an untouched seat with an empty hand: seat 0 has spent its
    // Bash, and seat 1 has lost no hit point and gained no rage.
    EXPECT_EQ(table.states(), (std::vector<SeatState>{{}, {}}));
}

TEST(EventOrder, EverySeatMayRetouchAJudgement) {
    Table table({{.judged = {LUCKYLOTTERY}}, {}, {}});
    table.run({GamePhaseJudge});
    // JudgeRetouch appears once for each of the three seats, between the start of the judgement
    // and its result.
    const std::vector expected{JudgeStarting, JudgeRetouch, JudgeRetouch,
                               JudgeRetouch,  JudgeResult,  JudgeDone};
    EXPECT_EQ(table.eventsAmong(expected), expected);
    // No seat was dealt a Dodge, so this one can only have come from the draw pile for the
    // judgement. It ends apart from the judged card, which goes to the discard pile.
    EXPECT_EQ(kindsIn(table, Pile::OutOfPlay), std::vector{DODGE});
    EXPECT_EQ(kindsIn(table, Pile::Discard), std::vector{LUCKYLOTTERY});
}

TEST(Dispatch, GoesRoundFromTheEventsSeatNewestSkillFirst) {
    Table table({{}, {}, {}});
    std::string calls;
    // Seat 1 gets two probes with those of other seats in between, so that the order by seat and
    // the order by age give different results.
    for (const auto& [seat, name] : {std::pair{0, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}) {
        probe(table[seat], PlayFinished, [&calls, name] {
            calls += name;
            return false;
        });
    }
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    // The event belongs to seat 1: its newer skill d comes first, then b, then seat 2 with c, and
    // finally seat 0 with a.
    EXPECT_EQ(calls, "dbca");

    table.game().gameOver();
    // Once the game is over, trigger() reports true without calling anyone, so callers see the
    // event as stopped; the string stays as it was.
    EXPECT_TRUE(table.game().trigger(PlayFinished, &table[1]));
    EXPECT_EQ(calls, "dbca");
}

// More listeners of one event than a full table's heroes bring: the list grows and keeps them in
// order, and one that goes leaves the others in theirs.
TEST(Dispatch, AListOfManyListenersGrowsInOrder) {
    Table table({{}, {}, {}});
    std::string calls;
    const auto noting = notingInto(calls);
    GameSkill* gone = nullptr;
    for (char name = 'a'; name <= 'p'; ++name) {
        // The sixteen names are dealt out in turn: seat 0 gets a, d, g, j, m, p, seat 1 gets b, e,
        // h, k, n, and seat 2 gets c, f, i, l, o. Read from seat 1, newest first, that gives
        // nkheb, then olifc, then pmjgda.
        GameSkill& skill = probe(table[(name - 'a') % 3], PlayFinished, noting(name));
        // Remembers h alone, a listener with neighbours on both sides in its seat's list, so that
        // its removal is tested in the middle and not at an end.
        gone = name == 'h' ? &skill : gone;
    }
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    EXPECT_EQ(calls, "nkhebolifcpmjgda");
    table[1].detachSkill(*gone);
    calls.clear();
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    EXPECT_EQ(calls, "nkebolifcpmjgda");
}

TEST(Dispatch, ASkillLostMeanwhileIsNotCalled) {
    Table table({{}, {}, {}});
    // This probe would stop the event. If it were still called after being detached, trigger()
    // would return true and the expectation below would fail.
    GameSkill& doomed = probe(table[1], PlayFinished, [] { return true; });
    probe(table[0], PlayFinished, [&] {
        table[1].detachSkill(doomed);
        return false;
    });
    // The event has to be seat 0's, so that the probe which detaches the other one runs first.
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[0]));
}

TEST(Dispatch, KeepsTheOrderItBeganWithWhileSkillsComeAndGo) {
    Table table({{}, {}, {}});
    std::string calls;
    const auto noting = notingInto(calls);
    GameSkill& lost = probe(table[0], PlayFinished, noting('a'));
    probe(table[2], PlayFinished, noting('c'));
    probe(table[1], PlayFinished, [&] {
        calls += 'b';
        // The nested trigger below reaches this probe again. By then the string is longer than one
        // character, so the second call returns here and the recursion ends.
        if (calls.size() > 1) {
            return false;
        }
        // Inside, the same event walks the list as it stands by then.
        probe(table[2], PlayFinished, noting('n'));
        table[0].detachSkill(lost);
        table.game().trigger(PlayFinished, &table[2]);
        calls += '|';
        return false;
    });
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    // The outer walk starts with b. The nested one goes from seat 2 and sees the changed list: n,
    // c, then b, as a is gone. After the bar the outer walk resumes with its own order: c is still
    // due, n came too late to be part of it, and a is passed over because it was detached.
    EXPECT_EQ(calls, "bncb|c");
}

// A seat that dies loses its skills at once: a walk under way passes over them in the order it
// began with, they hear nothing more, the others keep their order, and an event that they alone
// shared with the standard rules is theirs alone again.
TEST(Dispatch, ASeatLosesAllItsSkillsAtOnce) {
    // The empty last argument means that no event is watched. A watched event does not count as
    // heard by the rules alone, so the checks on HpLosing below depend on it.
    Table table({{}, {}, {}}, Cards{}, 20, EventSet{});
    std::string calls;
    const auto noting = notingInto(calls);
    probe(table[0], PlayFinished, noting('a'));
    probe(table[1], PlayFinished, noting('b'));
    // While this probe is in force it keeps HpLosing from the rules. It is there to show later
    // that the event reaches them again once the seat has lost its skills.
    probe(table[1], HpLosing, [] { return true; });
    probe(table[1], PlayFinished, noting('d'), Probe::Hears::HolderOnly);
    probe(table[2], PlayFinished, [&] {
        calls += 'c';
        table[1].detachAllSkills();
        return false;
    });
    probe(table[0], PlayFinished, noting('e'));
    EXPECT_FALSE(table.game().skills().isHeardByRulesAlone(HpLosing));
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[2]));
    // Seat 2 is called first and strips seat 1, so b and d are passed over although the walk had
    // begun with them in force. Seat 0 follows with e before a.
    EXPECT_EQ(calls, "cea");
    EXPECT_TRUE(table[1].getSkillList().empty());
    EXPECT_TRUE(table.game().skills().isHeardByRulesAlone(HpLosing));
    calls.clear();
    // Now the event is the stripped seat's own. Its place is empty, the round goes on from there,
    // and detaching everything a second time changes nothing.
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    EXPECT_EQ(calls, "cea");
    PropertyChanges change{1, ChangeByDamage};
    table.game().trigger(HpLosing, &table[1], &change);
    // One hit point lost out of four shows that the standard rules handled the event and that the
    // probe returning true is really gone.
    EXPECT_EQ(table[1].getCurrentHP(), 3);
}

// Where every held listener reacts only for its holder, the walk takes the event's seat and the
// skills that nobody holds, and still keeps its order while skills come; one listener that
// reacts at any seat's event brings the whole round back.
TEST(Dispatch, ListenersForTheirHolderOnlyAreLeftOutAtOtherSeatsEvents) {
    Table table({{}, {}, {}});
    std::string calls;
    const auto noting = notingInto(calls);
    using enum Probe::Hears;
    // The unheld probe is registered first and yet comes last in each expected string: skills
    // without a holder follow those of the seats, whatever their age.
    probe(table[0], PlayFinished, noting('u'), Unheld);
    probe(table[0], PlayFinished, noting('a'), HolderOnly);
    probe(
        table[1], PlayFinished,
        [&] {
            calls += 'b';
            // True only in the first walk, when the string has just become "db". In the last walk
            // n and d come before b, which makes three characters, so no second n is added.
            if (calls.size() == 2) {
                probe(table[1], PlayFinished, noting('n'), HolderOnly);
            }
            return false;
        },
        HolderOnly);
    probe(table[2], PlayFinished, noting('c'), HolderOnly);
    probe(table[1], PlayFinished, noting('d'), HolderOnly);

    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    // The probe n joins seat 1 during this walk and is not heard in it; it first appears at seat
    // 1's next event.
    EXPECT_EQ(calls, "dbu");
    calls.clear();
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[2]));
    EXPECT_EQ(calls, "cu");

    // This probe reacts at any seat's event, so from here on the walk has to go round all the
    // seats again. At seat 1's event that adds x, while c and a, which react for their holders
    // alone, remain left out: n, d, b, x, u.
    probe(table[2], PlayFinished, noting('x'));
    calls.clear();
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    EXPECT_EQ(calls, "ndbxu");
}

// The standard rules, as the only listener of an event that nobody watches, are called straight
// away; a skill that comes to the event is heard before them again, and once it goes they are
// alone again.
TEST(Dispatch, ASkillThatJoinsAnEventOfTheStandardRulesAloneIsHeardBeforeThem) {
    // CardUsed is watched and HpLosing is not, which gives one event of each sort to compare in
    // the same table.
    Table table({{}, {}}, Cards{}, 20, EventSet{CardUsed});
    EXPECT_FALSE(table.game().skills().isHeardByRulesAlone(CardUsed));
    // Fires the loss of one hit point at seat 0 and returns what is left, so a result equal to the
    // previous one means that a listener stopped the event before the rules.
    const auto loseOne = [&] {
        PropertyChanges change{1, ChangeByDamage};
        table.game().trigger(HpLosing, &table[0], &change);
        return table[0].getCurrentHP();
    };
    EXPECT_TRUE(table.game().skills().isHeardByRulesAlone(HpLosing));
    EXPECT_EQ(loseOne(), 3);
    GameSkill& shield = probe(table[0], HpLosing, [] { return true; });
    EXPECT_FALSE(table.game().skills().isHeardByRulesAlone(HpLosing));
    EXPECT_EQ(loseOne(), 3);
    table[0].detachSkill(shield);
    EXPECT_TRUE(table.game().skills().isHeardByRulesAlone(HpLosing));
    EXPECT_EQ(loseOne(), 2);
    // Nobody holds this probe, and seat 1 is passed just to reach the registry. It still hears
    // seat 0's loss and stops it, so the count stays at 2.
    probe(
        table[1], HpLosing, [] { return true; }, Probe::Hears::Unheld);
    EXPECT_EQ(loseOne(), 2);
}

// A skill in force that another seat takes over listens at its new holder's place, keeping its
// age there: it hears the new holder's events after the seat's newer skills, and no longer the old
// holder's.
TEST(Dispatch, ASkillTakenOverByAnotherSeatHearsItsNewHoldersEventsOnly) {
    Table table({{}, {}, {}});
    std::string calls;
    const auto noting = notingInto(calls);
    GameSkill& moved = probe(table[0], PlayFinished, noting('m'), Probe::Hears::HolderOnly);
    probe(table[1], PlayFinished, noting('o'), Probe::Hears::HolderOnly);
    // Seat 1 acquires the skill without seat 0 detaching it first; the takeover itself has to
    // remove it from its old place.
    table[1].acquireSkill(moved);
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[0]));
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(table.game().trigger(PlayFinished, &table[1]));
    // The skill m is the last one seat 1 acquired, but it was put in force before o. Age counts
    // from then, so o is called first.
    EXPECT_EQ(calls, "om");
}

// The standard rules come after every listener, watched or not: a listener that ends the game
// leaves them uncalled, and one that lets the event go on is followed by them.
TEST(Dispatch, TheStandardRulesHearAnEventAfterItsListenersAndNotOnceTheGameIsOver) {
    // Runs the same steps with HpLosing unwatched and watched, as both ways of dispatching have to
    // end in the rules.
    for (const EventSet watched : {EventSet{}, EventSet{HpLosing}}) {
        Table table({{}, {}}, Cards{}, 20, watched);
        bool ends = false;
        probe(table[1], HpLosing, [&] {
            if (ends) {
                table.game().gameOver();
            }
            return false;
        });
        PropertyChanges change{1, ChangeByDamage};
        EXPECT_FALSE(table.game().trigger(HpLosing, &table[0], &change));
        EXPECT_EQ(table[0].getCurrentHP(), 3);
        ends = true;
        // The listener itself returns false, and so does trigger(), even though the game ended
        // during the walk. That differs from an event fired after the end, which reports true. The
        // unchanged hit points show that the rules were not reached.
        EXPECT_FALSE(table.game().trigger(HpLosing, &table[0], &change));
        EXPECT_EQ(table[0].getCurrentHP(), 3);
    }
}

// Unwatched, the events that the standard rules alone hear, the start of each phase among them,
// go straight to them: the turn is the same, event for event.
TEST(Dispatch, ATurnPlaysTheSameWhetherItsEventsAreWatchedOrNot) {
    const auto playTurn = [](EventSet watched) {
        Table table({{.hand = {BASH}, .says = {play(BASH, 1)}}, {}, {}}, Cards{}, 20, watched);
        table.run({GamePhaseDraw, GamePhasePlay, GamePhaseDiscard});
        return std::pair{table.states(), table.game().eventsFired()};
    };
    const auto watched = playTurn(EventSet::every());
    // The fixed values matter as well as the comparison below: two turns in which nothing happened
    // would also equal each other.
    EXPECT_EQ(watched.first[0].hand, 3);
    EXPECT_EQ(watched.first[1].hp, 3);
    EXPECT_EQ(playTurn(EventSet{}), watched);
}

// Skills that act at the start or the end of one phase only leave the rules alone at the start
// of the others, and the end of the others unheard, and are still heard at their own; the turn
// is the same watched or not.
TEST(Dispatch, SkillsOfOnePhasesStartOrEndAreLeftOutAtTheOthers) {
    const auto playTurn = [](EventSet watched) {
        Table table({{.hp = 2,
                      .rage = 2,
                      .hand = {ROB},
                      .skills = {SkillNewSpaceCowboy},
                      .rageSkill = SkillLovers},
                     {},
                     {}},
                    Cards{}, 20, watched);
        const SkillRegistry& skills = table.game().skills();
        // False for both sets, because a skill here listens to PhaseStarted. The finer question,
        // asked phase by phase below, is what still allows the direct call to the rules.
        EXPECT_FALSE(skills.isHeardByRulesAlone(PhaseStarted));
        for (const GamePhase phase : {GamePhaseStart, GamePhasePrepare, GamePhaseFinish}) {
            SCOPED_TRACE(static_cast<int>(phase));
            // Watching PhaseStarted rules out the direct call at all phases; otherwise it is ruled
            // out at the prepare phase alone, where a skill of seat 0 acts. The end of a phase is
            // different: mayActAtEndOf gives the same answer watched or not.
            const bool alone = !watched.contains(PhaseStarted) && phase != GamePhasePrepare;
            EXPECT_EQ(skills.isPhaseStartHeardByRulesAlone(phase), alone);
            EXPECT_EQ(skills.mayActAtEndOf(phase), phase == GamePhaseFinish);
        }
        table.run({GamePhasePrepare, GamePhaseFinish});
        return std::pair{table.states(), table.game().eventsFired()};
    };
    const auto watched = playTurn(EventSet::every());
    EXPECT_EQ(watched.first[0], (SeatState{.hp = 3, .rage = 1, .hand = 3}));
    EXPECT_EQ(playTurn(EventSet{}), watched);
}

TEST(Piles, TheDecksHoldEachIdOnce) {
    for (const auto& [list, size] : {std::pair{DeckList().initNewDrawDeck(), 104U},
                                     std::pair{DeckList().initNew1v1DrawDeck(), 52U}}) {
        EXPECT_EQ(list.draw.size(), size);
        // A set drops duplicates, so equal sizes mean that no id occurs twice.
        EXPECT_EQ(std::set(list.draw.begin(), list.draw.end()).size(), size);
        for (const CardId id : list.draw) {
            EXPECT_EQ(Card(id).getCardBasicType(), traitsOf(Card(id).getCardDetailType()).type());
        }
    }
}

TEST(Piles, ReserveCardsReplaceBeersAndRageBashesWhileTheyLast) {
    Table table({{.hand = {BEER, RAGEBASH, BEER, RAGEBASH}}, Seat{}});
    // One reserve card of each sort against two Beers and two Rage Bashes: the first of each is
    // exchanged, and by the second the reserve is used up.
    table.game().piles().initAllEntityCard({.stimpacks = {card(STIMPACK)}, .bashes = {card(BASH)}});
    table[0].throwAllCards();
    // Each reserve card takes the place of the one it replaces, so the order of the throw is kept.
    // The replaced cards lie in a pile of their own and not in the discard pile.
    EXPECT_EQ(kindsIn(table, Pile::Discard), (std::vector{STIMPACK, BASH, BEER, RAGEBASH}));
    EXPECT_EQ(kindsIn(table, Pile::Replaced), (std::vector{BEER, RAGEBASH}));
}

TEST(Piles, AShortDrawPileIsRefilledAndThenRunsDry) {
    // The draw pile holds a single card, and seat 1 then puts three into the discard pile.
    Table table({{}, {.hand = {ROB, ROB, ROB}}}, {}, 1);
    table[1].throwAllCards();
    table[0].drawCards(3);
    // Three cards are wanted and one is there, so the discards are shuffled in first: one plus
    // three makes four. The draw leaves one, and with no discards left the next draw of three
    // yields just that one, for four in hand.
    EXPECT_EQ(table.messages().all<NoticeClientShuffleResponse>().at(0).drawPileSize, 4);
    table[0].drawCards(3);
    EXPECT_EQ(table[0].getHandCardsCount(), 4);
}

TEST(Piles, WithoutCardsAJudgementFailsAndASharedPickShrinks) {
    // With no cards to draw and none discarded, nothing can be turned up. No judge card is
    // announced, the play phase is not skipped, and one of the two judged cards stays in front of
    // the seat.
    Table judging({{.judged = {RUSSIANROULETTE, LAXATIVE}}, {}}, {}, 0);
    judging.run({GamePhaseJudge});
    EXPECT_TRUE(judging.messages().all<SpecifiedPlayerJudgeCardGotResponse>().empty());
    EXPECT_FALSE(judging[0].wasSkipped(GamePhasePlay));
    EXPECT_EQ(judging.states(), (std::vector<SeatState>{{.judged = 1}, {}}));

    // Two cards are left for three seats. Seat 0 takes one, seat 1 gets the other, and seat 2 goes
    // without.
    Table picking({{.hand = {RUMMAGING}, .says = {play(RUMMAGING), take(DODGE)}}, {}, {}}, {}, 2);
    picking.run();
    EXPECT_EQ(picking.states(), (std::vector<SeatState>{{.hand = 1}, {.hand = 1}, {}}));
}

TEST(SpecialCards, AreFetchedMidAskAndNeverReshuffled) {
    constexpr CardId kSpecialDodge = 0x0110;
    // Seat 1 has no hand cards. Asked for a Dodge, it first uses the skill to fetch the special
    // card and then gives that card, so its two scripted answers must come in this order.
    Table table(
        {{.hand = {BASH}, .says = {play(BASH, 1)}},
         {.wears = {EXPIREDCLOAKINGDEVICE},
          .says = {giveThrough(SkillPlayerCardHeap, {kSpecialDodge}), give({kSpecialDodge})}}});
    table.run();
    EXPECT_EQ(table[1].getCurrentHP(), 4);
    // Exactly one judgement: fetching a card in the middle of the question must not start another.
    EXPECT_EQ(table.eventsAmong({JudgeStarting}).size(), 1U);
    // The special card ends in a pile of its own, so a refill from the discard pile cannot bring
    // it into the deck.
    EXPECT_EQ(kindsIn(table, Pile::PlayedSpecial), std::vector{DODGE});
}

// clang-format off

TEST(Answers, APlayThatMakesNoSenseEndsThePhase) {
    const std::pair<const char*, Answer> plays[]{
        {"a card not held", play(ROB, 1)},
        {"a card that is only worn", play(TRAY)},
        {"a Dodge", play(DODGE)},
        {"no target", play(BASH)},
        {"itself as the target", play(BASH, 0)},
        {"a seat that does not exist", play(BASH, 7)},
        {"a dead seat", play(BASH, 3)},
        {"two targets", CardUseGameObject{.cards = {card(BASH)}, .targets = {1, 2}}},
        {"another question's answer", give({BASH})},
        {"a skill not held", cast(SkillShortTemper, {BASH}, 1)},
        {"a skill that cannot be cast", cast(SkillGhost, {BASH}, 1)},
        {"a skill without its cost", cast(SkillReckless, {}, 1)},
        {"one card paid twice", cast(SkillReckless, {BASH, BASH}, 1)},
        {"a Bash as equipment", cast(SkillEquipmentPocket, {BASH}, 1)},
        {"a deck card as a special card", cast(SkillPlayerCardHeap, {BEER})},
        {"equipment as a special card", cast(SkillPlayerCardHeap, {card(DART, CardSuitDark, 14)})},
    };
    for (const auto& [name, answer] : plays) {
        SCOPED_TRACE(name);
        Table table({{.hand = {BASH, DODGE}, .wears = {TRAY},
                      .skills = {SkillReckless, SkillEquipmentPocket, SkillGhost}, .says = {answer}},
                     {}, {}, {}});
        // The row about a dead seat needs one. Seat 3 is the Intruder at a table of four, and his
        // death alone decides nothing; a death that ended the game would leave CardUsed empty for
        // the wrong reason.
        table.game().resolver().killPlayer(table[3], nullptr);
        table.run();
        // Both checks are needed: no card was used, and neither was one paid as a cost or lost on
        // the way, since the Bash and the Dodge are still in hand.
        EXPECT_TRUE(table.eventsAmong({CardUsed}).empty());
        EXPECT_EQ(table[0].getHandCardsCount(), 2);
    }
}

TEST(Answers, AReplyThatMakesNoSenseCountsAsSilence) {
    const Seat attacker{.hand = {BASH}, .says = {play(BASH, 1)}};
    // What a target with two hand cards looks like after an unanswered Bash: one hit point less,
    // one rage more, both cards kept. A refused reply must therefore not cost the cards it named.
    const SeatState hit{.hp = 3, .rage = 1, .hand = 2};
    const std::vector discardPhase{GamePhaseDiscard};
    // Each row gives a name, the seats, the expected states and, where needed, the phases to run.
    // In the discard rows a limit of one hit point against three cards demands two discards; a
    // reply with one is dropped, and the hand is still brought down to one.
    check({
        {"a Beer for a Dodge", {attacker, {.hand = {BEER, DODGE}, .says = {give({BEER})}}}, {{}, hit}},
        {"too many Dodges", {attacker, {.hand = {DODGE, DODGE}, .says = {give({DODGE, DODGE})}}}, {{}, hit}},
        {"a skill's Bash for a Dodge",
         {attacker, {.hand = {ROB, ROB}, .skills = {SkillShortTemper},
                     .says = {giveThrough(SkillShortTemper, {ROB})}}}, {{}, hit}},
        {"a weapon as a Bluff, without the High Priestess",
         {{.hand = {ROB}, .says = {play(ROB, 1)}}, {.hand = {BLUFF, DART}, .says = {give({DART})}}},
         {{}, hit}},
        {"too few discards", {{.hp = 1, .hand = {ROB, ROB, ROB}, .says = {discard({ROB})}}, {}},
         {{.hp = 1, .hand = 1}, {}}, discardPhase},
        {"a cancelled discard, however, discards nothing",
         {{.hp = 1, .hand = {ROB, ROB, ROB}, .says = {pass}}, {}}, {{.hp = 1, .hand = 3}, {}}, discardPhase},
        {"a pick outside the offered zones",
         {{.hand = {BASH}, .wears = {POOLCUE}, .says = {play(BASH, 1), pick({kHidden})}},
          {.hand = {ROB, ROB}, .wears = {DART, CRUISER}}},
         {{.worn = 1}, {.hp = 3, .rage = 1, .hand = 2, .worn = 1}}},
    });
}

TEST(Answers, FromAConnectionCannotSkipAForcedDiscard) {
    constexpr auto kRemote = AnswerTrust::Remote;
    const std::vector discardPhase{GamePhaseDiscard};
    // The discard rows all end with one card in hand, whether the seat passes, sends too little or
    // answers in full. The Rampage row marks the limit of the rule: where passing is a real
    // choice, a remote seat may pass and take the hit with its hand intact.
    check({
        {"a cancelled discard counts as no answer",
         {{.hp = 1, .hand = {ROB, ROB, ROB}, .says = {pass}, .trust = kRemote}, {}},
         {{.hp = 1, .hand = 1}, {}}, discardPhase},
        {"and so does an empty one",
         {{.hp = 1, .hand = {ROB, ROB, ROB}, .says = {discard({})}, .trust = kRemote}, {}},
         {{.hp = 1, .hand = 1}, {}}, discardPhase},
        {"and too few cards",
         {{.hp = 1, .hand = {ROB, ROB, ROB}, .says = {discard({ROB})}, .trust = kRemote}, {}},
         {{.hp = 1, .hand = 1}, {}}, discardPhase},
        {"a full answer is kept",
         {{.hp = 1, .hand = {ROB, ROB, BEER}, .says = {discard({ROB, ROB})}, .trust = kRemote}, {}},
         {{.hp = 1, .hand = 1}, {}}, discardPhase},
        {"while the choice of an enhanced Rampage may still be a hit",
         {{.rage = 1, .hand = {RAMPAGE}, .says = {enhanced(play(RAMPAGE))}},
          {.hand = {ROB, ROB}, .says = {pass}, .trust = kRemote}, {}},
         {{}, {.hp = 3, .rage = 1, .hand = 2}, {.hp = 3, .rage = 1}}},
    });
}

// clang-format on

TEST(RoleGame, IsDecidedByWhoDiesAndWhoIsLeft) {
    constexpr int kTraitor = 0;
    constexpr int kGuard = 1;
    constexpr int kLord = 2;
    constexpr int kIntruder = 3;
    // The deaths are applied in the order listed, and the last one decides. The Lord's death gives
    // the win to the Intruder while others are left besides the Traitor, even if the Intruder is
    // already dead, and to the Traitor when he is the last one standing.
    const std::pair<std::vector<int>, std::optional<GameRole>> rows[]{
        {{kGuard, kIntruder}, std::nullopt},
        {{kIntruder, kTraitor}, GameRoleLord},
        {{kIntruder, kLord}, GameRoleIntruder},
        {{kIntruder, kGuard, kLord}, GameRoleTraitor},
    };
    for (const auto& [deaths, winner] : rows) {
        Table table({{}, {}, {}, {}});
        for (const int seat : deaths) {
            // Four points kill a seat at full strength. No source is given, so no killer is
            // involved in the outcome.
            table.game().resolver().damage({.to = &table[seat], .amount = 4});
        }
        EXPECT_EQ(table.game().getWinningRole(), winner);
        // Every seat is human here, and each hears its own result alone.
        const std::array<GameRole, 4> roles{GameRoleTraitor, GameRoleGuard, GameRoleLord,
                                            GameRoleIntruder};
        std::vector<int> told;
        for (const auto& [message, audience] : table.messages().entries) {
            if (const auto* result =
                    message->as<LocalServerNoticeClientAITrainingGameOverResponse>()) {
                // Has to hold before the next line, which reads the seat from the one bit set:
                // 0b0100 gives seat 2. With no bit set the result would be no valid seat.
                ASSERT_EQ(audience.recipients.count(), 1U);
                const int seat = std::countr_zero(audience.recipients.to_ulong());
                const GameRole role = roles.at(static_cast<std::size_t>(seat));
                // The Guard shares the Lord's victory. In the second row seats 1 and 2 are told
                // that they won, seats 0 and 3 that they lost, the dead included.
                const bool wins =
                    role == winner || (winner == GameRoleLord && role == GameRoleGuard);
                EXPECT_EQ(result->won, wins) << "seat " << seat;
                told.push_back(seat);
            }
        }
        // Checks that each seat is told once and in seat order, and that nobody is told anything
        // while the game is undecided.
        EXPECT_EQ(told, (winner ? std::vector{0, 1, 2, 3} : std::vector<int>{}));
    }
}

TEST(RoleGame, ALordWhoKillsAGuardKeepsOnlyHisCurses) {
    Table table({{}, {}, {.hand = {ROB}, .wears = {DART}, .judged = {LAXATIVE, LUCKYLOTTERY}}});
    table.game().resolver().damage({.from = &table[2], .to = &table[1], .amount = 4});
    // The hand card, the equipment and the Lucky Lottery are gone, which leaves one judged card.
    // The next check makes sure that it is the Laxative.
    EXPECT_EQ(table.states()[2], (SeatState{.judged = 1}));
    EXPECT_TRUE(table[2].containsSameBuff(LAXATIVE));
}

TEST(Audience, SecretsReachOnlyTheSeatsConcerned) {
    Table table({{.hand = {PICKPOCKET}, .says = {play(PICKPOCKET, 2), pick({kHidden})}},
                 {},
                 {.hand = {BEER}}});
    table.run({GamePhaseDraw, GamePhasePlay});
    std::map<TELE_DETAIL_TYPE, Audience> audiences;
    for (const Recorder::Entry& entry : table.messages().entries) {
        // Assignment overwrites, so the map keeps the audience of the last message of each type.
        audiences[entry.message->getTeleType()] = entry.audience;
    }
    EXPECT_EQ(audiences.at(SelfPlayerGotCardIDResponse::kType).recipients, SeatSet(0b001));
    // The complement covers all bits but seat 0's, including those beyond the three seats at this
    // table.
    EXPECT_EQ(audiences.at(OtherPlayerGotCardIDResponse::kType).recipients, ~SeatSet(0b001));
    EXPECT_EQ(audiences.at(NoticeSelfSelectOtherPlayerCardResponse::kType).recipients,
              SeatSet(0b001));
    const Audience& transfer = audiences.at(BroadcardPlayerGotCardFromOtherPlayerResponse::kType);
    EXPECT_TRUE(transfer.recipients.all());
    // Everyone learns that a card changed hands, but which card it was is shown to the taker, seat
    // 0, and to the loser, seat 2.
    EXPECT_EQ(transfer.secretViewers, SeatSet(0b101));
}

TEST(Audience, ACardTakenFromWhereItLayOpenIsTakenInViewOfEveryone) {
    Table table({{.hand = {PICKPOCKET}, .says = {play(PICKPOCKET, 2), pick({BARMANSHANKER})}},
                 {},
                 {.hand = {BEER}, .wears = {BARMANSHANKER}}});
    table.run({GamePhaseDraw, GamePhasePlay});
    const auto transfer = std::ranges::find_if(table.messages().entries, [](const auto& entry) {
        return entry.message->getTeleType() == BroadcardPlayerGotCardFromOtherPlayerResponse::kType;
    });
    // Stops the test if no such message was sent, because the next line dereferences the iterator.
    ASSERT_NE(transfer, table.messages().entries.end());
    EXPECT_TRUE(transfer->audience.secretViewers.all());
    EXPECT_TRUE(table[2].getEquipCards().empty());
}

TEST(StoryConditions, ReadTheStatistics) {
    // All rows below read this one played game, so a change to a seat, its cards or its scripted
    // answer can shift several expected results at once.
    Table table({{.rage = 1,
                  .hand = {RAGEBASH, heart(RAGEBASH), BEER},
                  .wears = {BARMANSHANKER},
                  .says = {enhanced(play(RAGEBASH, 1))}},
                 {.hp = 3},
                 {}});
    // Condition 1 reads the number of turns counted, and its first row needs at least one.
    table.game().getGameStatData().AddTurnCount();
    table.run();
    const std::pair<StoryCondition, bool> rows[]{
        {{1, ConditionAtLeast, 1}, true},
        {{1, 7, 1}, false},
        {{3, ConditionEqual, 20}, true},
        {{4, ConditionNotEqual, 1}, false},
        {{6, ConditionEqual, 1, 3}, true},
        {{48, ConditionEqual, 1, 3}, true},
        {{48, ConditionEqual, 0, 0}, true},
        {{19, ConditionAtMost, 0, 3}, false},
        {{19, ConditionAtMost, 6, 9}, false},
        {{22, 0, 1}, true},
        {{22, 1, 1}, false},
        {{25, ConditionEqual, 0, 1}, true},
        {{29, ConditionEqual, 0, BARMANSHANKER, 1}, true},
        {{29, ConditionAtLeast, 0, 99, 1}, false},
        {{30, 3, 1, card(RAGEBASH)}, true},
        {{31, 0, 1, 0}, true},
        {{31, 0, 2, -1}, true},
        {{40, ConditionEqual, 1, 1}, true},
        {{43, ConditionEqual, 0, 1}, true},
        {{45, ConditionEqual, 0, 1}, false},
        {{46, ConditionEqual, GameRoleGuard, 0}, true},
        {{47, ConditionEqual, 0, -1, 1}, true},
        {{49, 0, 0, 1, GamePhaseInactive}, true},
        {{50, ConditionEqual, 0, BASH, 1}, true},
        {{51, ConditionEqual, 0, 1, 1}, true},
        {{51, ConditionEqual, 0, 4, 1}, true},
        {{5, ConditionAtLeast, 0, 0}, false},
    };
    for (const auto& [condition, holds] : rows) {
        EXPECT_EQ(table.game().getGameStatData().getConditionIsTrue(condition), holds)
            << "condition " << condition.id << ", seat " << condition.second;
    }
}

TEST(StoryConditions, TheFirstThatHoldsEndsTheTask) {
    Table table({{}, {}, {}});
    GameStatData& statistics = table.game().getGameStatData();
    statistics.AddVictoryConditions({.id = 52});
    statistics.AddDefeatedConditions({1, ConditionAtLeast, 1});
    statistics.AddDefaultDefeatedConditions();
    // No turn has been counted and nobody is dead, so neither list has a condition that holds and
    // the task goes on.
    EXPECT_EQ(statistics.RPGGameOverJudge(), std::nullopt);
    statistics.AddTurnCount();
    EXPECT_EQ(statistics.RPGGameOverJudge(), GameOverType::Lost);
    table.game().resolver().killPlayer(table[0], nullptr);
    // The counted turn still satisfies the defeat condition, yet the result changes to Won: a
    // victory condition that holds takes precedence over it.
    EXPECT_EQ(statistics.RPGGameOverJudge(), GameOverType::Won);
}

TEST(Scores, CountRoundsKillsAndTheRole) {
    Table table({{}, {}, {}, {}});
    GameStatData& statistics = table.game().getGameStatData();
    for (int round = 0; round < 20; ++round) {
        statistics.AddTurnCount();
    }
    // The kills are entered straight into the statistics and no seat is damaged, which keeps the
    // scores independent of the rules of dying.
    statistics.AddPlayerKilledPeopleCount(table[0], table[1]);
    statistics.AddPlayerKilledPeopleCount(table[0], table[3]);
    // Dividing by ten drops the last digit, so anything from 270 to 279 passes. The lost game is
    // shifted by five first, which accepts 45 to 54.
    EXPECT_EQ(statistics.getScoreForPVC(table[0], GameOverType::Won) / 10, 27);
    EXPECT_EQ(statistics.getScoreForPVC(table[2], GameOverType::Won) / 10, 9);
    EXPECT_EQ((statistics.getScoreForPVC(table[2], GameOverType::Lost) - 5) / 10, 4);
    EXPECT_EQ(statistics.getScoreFor1v1PVC(table[0], GameOverType::Won) / 10, 7);
}

} // namespace
} // namespace grumbleton::scenario
