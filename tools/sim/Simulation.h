#pragma once

#include <iosfwd>
#include <set>

#include "tools/sim/GameMaker.h"
#include "tools/sim/Policies.h"

namespace grumbleton {

struct SimulationOptions {
    int games = 1;
    /// That of the first game. Each further game takes the next, so any one can be played alone.
    std::uint32_t seed = 1;
    /// Tests the invariants at every event.
    bool check = false;
    /// A game still undecided after this many rounds is unfinished.
    int roundCap = 200;
    Policy policy = Policy::Computer;
    /// Hashes every event and message; off, the messages are not even written out.
    bool signature = true;
    std::ostream* log = nullptr;
    /// Notes the card kinds dealt and played and the hero skills held and shown; off for a timing.
    bool coverage = true;
};

struct SimulationResult {
    int games = 0;
    std::uint64_t events = 0;
    /// The questions that the seats answered.
    std::uint64_t decisions = 0;
    double seconds = 0;
    /// By the winning role, where the lord stands for the guards too; "won" or "lost" for a task.
    std::map<std::string, int> wins;
    /// A hash of every event fired and every message posted.
    std::uint64_t signature = 0;
    std::vector<std::uint32_t> unfinishedSeeds;
    /// The kinds of the real cards that the games were dealt, and those that were played.
    std::set<CARDDETAILTYPE> kindsDealt;
    std::set<CARDDETAILTYPE> kindsPlayed;
    /// The skills of the heroes that began a turn, and those seen at work.
    std::set<SkillId> skillsHeld;
    std::set<SkillId> skillsShown;
    /// What went wrong, and with which seed. The run ends at the first such game.
    std::optional<std::string> failure;

    int finished() const;
    std::string toJson() const;
    /// The card kinds dealt but never played and the hero skills held but never seen at work, by
    /// name; empty when everything was used.
    std::vector<std::string> unused() const;
};

/// Plays whole games with the computer on every seat and no waits.
SimulationResult simulate(const GameMaker& maker, const SimulationOptions& options);

} // namespace grumbleton
