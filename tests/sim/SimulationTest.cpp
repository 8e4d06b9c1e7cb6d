#include "tools/sim/Simulation.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "rules/game/DeckStock.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

class Simulation : public testing::Test {
protected:
    Simulation() { tables_.loadAllData(); }

    SimulationResult run(const std::string& variant, const SimulationOptions& options) const {
        return simulate(GameMaker(tables_, GameMaker::variants().at(variant), "", 0), options);
    }

    GameTables tables_{GameTables::packagedLoader()};
};

// A change to the rules, the computer player or the hero and card data changes these numbers. If
// the change is meant, take the new ones from: grumbleton-sim --variant NAME --games 20 --seed 1
TEST_F(Simulation, EveryVariantKeepsItsInvariantsAndItsSignature) {
    const std::map<std::string, std::uint64_t> signatures{
        {"standard5", 0x62e2730cc304d4e7}, {"standard8", 0x0b03f93b9fa92433},
        {"rage5", 0x84838107a79f5190},     {"rage8", 0x59fca32dbdb155ac},
        {"duel", 0x8200cfdd6c0808a1},      {"tower", 0xc9caf4d9ef9c0bd6},
        {"3v3", 0x4f4521f2be98a7a5},
    };
    for (const auto& [variant, type] : GameMaker::variants()) {
        const SimulationResult result = run(variant, {.games = 20, .seed = 1, .check = true});
        EXPECT_EQ(result.failure, std::nullopt) << variant;
        EXPECT_EQ(result.finished(), 20) << variant;
        EXPECT_EQ(result.signature, signatures.at(variant)) << variant << ": " << result.toJson();
    }
}

TEST_F(Simulation, RandomPlayKeepsTheInvariantsAndTheSignatureAndTalliesLeaveThePlayAlone) {
    for (const auto& [variant, type] : GameMaker::variants()) {
        const SimulationOptions random{
            .games = 15, .seed = 3, .check = true, .policy = Policy::Random};
        const SimulationResult first = run(variant, random);
        EXPECT_EQ(first.failure, std::nullopt) << variant;
        EXPECT_GT(first.finished(), 10) << variant;
        EXPECT_GT(first.decisions, first.games * 20U) << variant;
        EXPECT_EQ(run(variant, random).signature, first.signature) << variant;

        SimulationOptions quietOptions = random;
        quietOptions.signature = false;
        quietOptions.coverage = false;
        const SimulationResult quiet = run(variant, quietOptions);
        EXPECT_EQ(quiet.signature, 0U) << variant;
        EXPECT_TRUE(quiet.kindsPlayed.empty() && quiet.skillsShown.empty()) << variant;
        EXPECT_EQ(std::tie(quiet.events, quiet.decisions, quiet.wins),
                  std::tie(first.events, first.decisions, first.wins))
            << variant;
        EXPECT_THAT(quiet.toJson(), testing::Not(testing::HasSubstr("signature")));
    }
}

// A quiet run is told of few events; it must still count them all and stop a capped game at the
// same event, in a story task too, whose rounds begin with a test of the game's end.
TEST_F(Simulation, AQuietRunCountsAndCapsItsGamesAsAWatchedOneDoes) {
    const std::vector<std::pair<LocalGameType, std::string>> games{
        {GameMaker::variants().at("rage5"), ""},
        {GameMaker::variants().at("tower"), ""},
        {GameTypeStory, "task_4_1_1.plist"},
    };
    for (const auto& [type, task] : games) {
        const GameMaker maker(tables_, type, task, 0);
        for (const Policy policy : {Policy::Computer, Policy::Random}) {
            SimulationOptions options{.games = 6, .seed = 2, .roundCap = 2, .policy = policy};
            const SimulationResult watched = simulate(maker, options);
            options.signature = false;
            options.coverage = false;
            const SimulationResult quiet = simulate(maker, options);
            EXPECT_EQ(watched.failure, std::nullopt);
            EXPECT_FALSE(quiet.unfinishedSeeds.empty());
            EXPECT_EQ(
                std::tie(quiet.events, quiet.decisions, quiet.wins, quiet.unfinishedSeeds),
                std::tie(watched.events, watched.decisions, watched.wins, watched.unfinishedSeeds))
                << watched.toJson();
        }
    }
}

TEST_F(Simulation, EveryKindOfTheDeckIsPlayedAndEveryHeroSkillIsSeenAtWork) {
    const SimulationResult result = run("rage8", {.games = 150});
    const DeckList deck = DeckList().initNewDrawDeck().initSTIMPACKDrawDeck();
    for (const IdList& pile : {deck.draw, deck.stimpacks}) {
        for (const CardId id : pile) {
            EXPECT_THAT(result.kindsPlayed, testing::Contains(Card(id).getCardDetailType()));
        }
    }
    for (const HeroCardInfo& hero : tables_.heroes().all()) {
        for (const std::uint32_t id : hero.getHeroSkillIDList()) {
            const auto skill = static_cast<SkillId>(id);
            const bool neverShown = skill == SkillPrison || skill == SkillInscrutable;
            EXPECT_TRUE(neverShown || result.skillsShown.contains(skill))
                << GameSkill::createSkillFromID(skill)->objectName();
        }
    }
    // Nothing draws from the Senior Dodge reserve.
    EXPECT_THAT(result.unused(),
                testing::IsSubsetOf({"card kind 37", "PrisonSkill", "InscrutableSkill"}));
}

TEST_F(Simulation, AGameOfARunCanBePlayedAloneAndTheRoundCapLeavesItUnfinished) {
    std::ostringstream both;
    std::ostringstream second;
    run("rage5", {.games = 2, .seed = 7, .roundCap = 1, .log = &both});
    const SimulationResult result = run("rage5", {.seed = 8, .roundCap = 1, .log = &second});
    EXPECT_THAT(second.str(), testing::HasSubstr(" plays "));
    EXPECT_THAT(both.str(), testing::EndsWith(second.str()));
    EXPECT_THAT(result.unfinishedSeeds, testing::ElementsAre(8));
}

// What the rules keep from one game to the next (on a thread, the game's own block, the room of a
// play's targets, of the hero choice's pool, shuffled owned heroes and offers, of the game's lists
// of seats and cards, and of the seats' hands, judgement areas, skills and victims; for any
// thread, the deck's cards) holds nothing of
// the last game: games of several variants played in turn on one thread, two of them stopped in
// their first round with cards in hands and judgement areas, as the host stops a game that a
// player leaves, are each played and logged as on a thread of its own with cards made afresh.
// Without the reset of a card's enhancement, or of the discard pile's count on it, or the emptying
// of any of the hero choice's lists or of a list that keeps its room (`KeptList`), it fails.
TEST_F(Simulation, AGameAfterAnotherOnTheSameThreadIsPlayedAsOnAFreshThread) {
    for (const Policy policy : {Policy::Computer, Policy::Random}) {
        const std::vector<std::pair<std::string, SimulationOptions>> runs{
            {"rage5", {.games = 3, .seed = 11, .check = true, .policy = policy}},
            {"standard8", {.games = 2, .seed = 4, .check = true, .policy = policy}},
            {"rage8", {.games = 1, .seed = 4, .roundCap = 1, .policy = policy}},
            {"duel", {.games = 2, .seed = 9, .check = true, .policy = policy}},
            {"rage5", {.games = 2, .seed = 7, .roundCap = 1, .policy = policy}},
        };
        // The log names every card of a hand as each turn starts, with what a game made of it.
        const auto logged = [&](std::size_t index, std::string& log) {
            std::ostringstream lines;
            SimulationOptions options = runs[index].second;
            options.log = &lines;
            SimulationResult result = run(runs[index].first, options);
            log = lines.str();
            return result;
        };
        std::vector<SimulationResult> fresh(runs.size());
        std::vector<std::string> freshLogs(runs.size());
        for (std::size_t index = 0; index < runs.size(); ++index) {
            deckStock::forgetKept();
            std::thread([&] { fresh[index] = logged(index, freshLogs[index]); }).join();
        }
        EXPECT_THAT(fresh[2].unfinishedSeeds, testing::ElementsAre(4));
        // Twice round, so that each follows every other, the stopped ones included.
        for (std::size_t step = 0; step < 2 * runs.size(); ++step) {
            const std::size_t index = step % runs.size();
            std::string log;
            const SimulationResult later = logged(index, log);
            const SimulationResult& alone = fresh[index];
            EXPECT_EQ(alone.failure, std::nullopt) << runs[index].first;
            EXPECT_EQ(later.failure, std::nullopt) << runs[index].first;
            EXPECT_EQ(later.signature, alone.signature) << runs[index].first << alone.toJson();
            EXPECT_EQ(std::tie(later.events, later.decisions, later.wins, later.unfinishedSeeds),
                      std::tie(alone.events, alone.decisions, alone.wins, alone.unfinishedSeeds))
                << runs[index].first;
            EXPECT_TRUE(log == freshLogs[index]) << runs[index].first << " at step " << step;
        }
    }
}

// A deck's cards are kept from one game to the next and dealt again, to games of any variant
// with the same deck list. A game dealt them after others, one of which was stopped with its
// cards in hands, slots and judgement areas, as the host stops a game that a player leaves, plays
// as with cards made afresh.
TEST_F(Simulation, AGameDealtTheCardsOfEarlierGamesPlaysAsWithNewCards) {
    for (const Policy policy : {Policy::Computer, Policy::Random}) {
        const SimulationOptions first{.games = 3, .seed = 11, .check = true, .policy = policy};
        const SimulationOptions second{.games = 2, .seed = 4, .check = true, .policy = policy};
        SimulationOptions left = second;
        left.games = 1;
        left.roundCap = 1;
        deckStock::forgetKept();
        const SimulationResult freshFirst = run("rage5", first);
        deckStock::forgetKept();
        const SimulationResult freshSecond = run("rage8", second);
        deckStock::forgetKept();

        const SimulationResult stopped = run("rage8", left);
        const SimulationResult firstAfter = run("rage5", first);
        const SimulationResult secondAfter = run("rage8", second);
        // Every game after the first was dealt the cards that the one before handed back.
        EXPECT_EQ(deckStock::keptCount(), 1U);
        EXPECT_THAT(stopped.unfinishedSeeds, testing::ElementsAre(4));
        for (const auto& [fresh, after] :
             {std::pair{freshFirst, firstAfter}, std::pair{freshSecond, secondAfter}}) {
            EXPECT_EQ(after.failure, std::nullopt);
            EXPECT_EQ(after.signature, fresh.signature) << fresh.toJson();
            EXPECT_EQ(std::tie(after.events, after.decisions, after.wins),
                      std::tie(fresh.events, fresh.decisions, fresh.wins));
        }
    }
}

TEST_F(Simulation, ATaskThatCannotBePlayedFailsWithItsSeed) {
    const GameMaker maker(tables_, GameTypeStory, "missing.plist", 0);
    EXPECT_THAT(simulate(maker, {.games = 3, .seed = 5}).failure,
                testing::Optional(testing::StartsWith("seed 5: ")));
}

} // namespace
} // namespace grumbleton
