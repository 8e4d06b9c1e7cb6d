// Plays whole games with the computer on every seat, and prints one line of JSON about them.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "base/Plist.h"
#include "data/GameTables.h"
#include "tools/sim/Simulation.h"

using namespace grumbleton;

namespace {

/// The packaged data files, except that the task may also be a file of its own.
GameTables::Loader loaderFor(const std::string& task) {
    // Captures by value, since the loader is called after this function has returned. A name is
    // read from disk only if it equals the task and is a regular file; a task given as a packaged
    // name normally fails the second test and falls through to the packaged loader.
    return [task, packaged = GameTables::packagedLoader()](const std::string& name) {
        return name == task && std::filesystem::is_regular_file(name) ? readPlistFile(name)
                                                                      : packaged(name);
    };
}

} // namespace

int main(int argc, char** argv) {
    std::string variant = "rage5";
    std::string task;
    int heroLevel = 0;
    bool log = false;
    bool coverage = false;
    SimulationOptions options;

    CLI::App app("Plays whole games with the computer on every seat.");
    auto* variantOption = app.add_option("--variant", variant, "The kind of game")
                              ->check(CLI::IsMember(GameMaker::variants()))
                              ->capture_default_str();
    app.add_option("--task", task, "A story task: a data file's name, or the path of a .plist")
        ->excludes(variantOption);
    app.add_option("--games", options.games, "How many games")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The first game's seed; each game takes the next");
    // The range applies only to a value that is given, so the initial 0 can only mean the option
    // was left out.
    app.add_option("--hero-level", heroLevel, "Own every hero at this level")
        ->check(CLI::Range(1, 30));
    // Takes two values: "--floors 3 7" stores first = 3 and second = 7. A first floor of 0 leaves
    // the maker's floors unset below.
    std::pair<int, int> towerFloors{0, 0};
    app.add_option("--floors", towerFloors,
                   "Tower games: the first and last floor, each against its own boss");
    app.add_flag("--check", options.check, "Test the invariants after every step");
    app.add_flag("--log", log, "Print the events");
    app.add_option("--policy", options.policy, "Who decides for every seat")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Policy>{
            {"computer", Policy::Computer}, {"random", Policy::Random}}))
        ->default_str("computer");
    // The {false} suffix makes the flag store false when it is present.
    app.add_flag("--no-signature{false}", options.signature,
                 "Leave out the hash of every event and message, for a timing");
    app.add_flag("--coverage", coverage,
                 "Name the card kinds never played and the hero skills never seen at work");
    // Returns from main on a parse error or --help, so no tables are loaded in those cases.
    CLI11_PARSE(app, argc, argv);
    options.log = log ? &std::cout : nullptr;
    options.coverage = coverage;

    GameTables tables(loaderFor(task));
    tables.loadAllData();
    // The IsMember check has already limited variant to the map's keys, so at() finds its entry. A
    // task overrides the default variant.
    const LocalGameType type = task.empty() ? GameMaker::variants().at(variant) : GameTypeStory;
    GameMaker maker(tables, type, task, heroLevel);
    if (towerFloors.first > 0) {
        maker.setTowerFloors(towerFloors.first, towerFloors.second);
    }
    const SimulationResult result = simulate(maker, options);
    // Unfinished games go to stderr and don't change the exit status.
    for (const std::uint32_t seed : result.unfinishedSeeds) {
        std::cerr << "seed " << seed << ": unfinished after " << options.roundCap << " rounds\n";
    }
    if (coverage) {
        for (const std::string& name : result.unused()) {
            std::cerr << "unused: " << name << '\n';
        }
    }
    // A failure replaces the JSON line, but comes after the seed and coverage reports so that
    // those still appear.
    if (result.failure) {
        std::cerr << *result.failure << '\n';
        return EXIT_FAILURE;
    }
    std::cout << result.toJson() << '\n';
    return EXIT_SUCCESS;
}
