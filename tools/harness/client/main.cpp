// grumbleton-client: one player of a game between people, as a process of the real game with no
// display. It logs in as its device's guest, goes the way a person goes to the game it is told to
// play, plays by touches at what the table offers with seeded choices, and prints what it saw.
//
//     grumbleton-client --port 7420 --device 02-00-00-00-00-01 --road five --seed 3

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "ClientSetup.h"
#include "PeopleRoads.h"

using namespace grumbleton;

int main(int argc, char** argv) {
    ClientIdentity identity;
    RoadPlan plan;
    CLI::App command("One player of a game between people, with no display.");
    command.add_option("--host", identity.host, "The server's address");
    command.add_option("--port", identity.port, "The server's game port")->required();
    command.add_option("--device", identity.device, "The device address of the guest")->required();
    command.add_option("--road", plan.road, "five, seven, eight, free, rank, host or guest")
        ->required()
        ->check(CLI::IsMember(roadNames()));
    command.add_option("--seed", plan.seed, "The seed of the touches");
    command.add_option("--people", plan.people, "The host waits for this many people, itself too");
    command.add_option("--seats", plan.seats, "The host closes seats down to this many");
    command.add_option("--leave", plan.leave, "quit or drop, after --leave-after gestures")
        ->check(CLI::IsMember({"", "quit", "drop"}));
    command.add_option("--leave-after", plan.leaveAfter, "Gestures before leaving");
    command.add_option("--say", plan.say, "A line to say at the table once the game is on");
    command.add_option("--limit", plan.limitSeconds, "Seconds of real time for the whole game");
    command.add_option("--load-late", plan.loadLateSeconds,
                       "Seconds of real time for which the game's scene stands still as it comes");
    command
        .add_option("--answer-pace", plan.answerPace,
                    "The server's --answer-pace, which the table's time to answer keeps to")
        ->check(CLI::Range(1.0, 100.0));
    CLI11_PARSE(command, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        Harness stage;
        const int player = logInAsGuest(stage, identity);
        fmt::print("logged in as player {}\n", player);
        std::fflush(stdout);
        const RoadResult result = playRoad(stage, plan);
        if (!result.problem.empty()) {
            fmt::print(stderr, "grumbleton-client: {}\n", result.problem);
            return 1;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "grumbleton-client: {}\n", error.what());
        return 1;
    }
    return 0;
}
