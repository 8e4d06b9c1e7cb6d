// grumbleton-server: the game server by itself.

#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "server/Server.h"

namespace {

using grumbleton::server::AdmissionLimits;
using grumbleton::server::Server;
using grumbleton::server::ServerOptions;
using grumbleton::server::TransportLimits;

// Keeps the server alive on the stack while this thread only waits. What the server's constructor
// throws goes on to `main`.
void serveUntilStopped(const ServerOptions& options) {
    // Blocked before any thread starts, so that they are all delivered to `sigwait`.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server server(options);
    // The port comes from the server, not from the options: with a port of 0 the number is known
    // only once the server has taken one.
    fmt::print("listening on {}:{}\n", options.address, server.port());
    if (!options.package.empty()) {
        fmt::print("version file {}\npackage {}\n", server.versionUrl(), server.packageUrl());
    }
    // Output to a pipe or a file is buffered in blocks, and this thread waits next, so without the
    // flush a script that looks for these lines would not see them.
    std::fflush(stdout);

    int received = 0;
    // Either signal ends the wait, and returning then destroys the server. Both stay blocked in
    // this thread, so a second Ctrl+C does not cut that short.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    // A file grown past the process's size limit is a write that fails and is reported, not the
    // end.
    signal(SIGXFSZ, SIG_IGN);
    ServerOptions options{.port = 7420, .database = "grumbleton.sqlite", .httpPort = 7421};
    CLI::App command("The Grumbleton game server.");
    // Comes before the options, which take it over as they are added: the help then shows as
    // default whatever a variable holds at that moment. So each variable gets its default before
    // its `add_option`.
    command.option_defaults()->always_capture_default();
    command.add_option("--listen", options.address, "The address to listen on");
    command.add_option("--port", options.port, "The game's port; 0 takes a free one");
    command.add_option("--database", options.database, "The accounts' file, made when absent");
    command.add_option("--package", options.package, "A resource package (zip) to offer")
        ->check(CLI::ExistingFile);
    command.add_option("--package-version", options.packageVersion,
                       "Its version, such as 1.0.0.2; by default the game's followed by .1");
    command.add_option("--http-port", options.httpPort, "The port that offers the package");
    TransportLimits& connections = options.connections;
    // The options are plain numbers of seconds, so the durations pass through these variables and
    // are put back after the parsing. A default loses its fraction of a second on the way: 1.5
    // seconds would become 1.
    auto loginDeadline = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(connections.loginDeadline).count());
    auto idleLimit = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(connections.idleLimit).count());
    command
        .add_option("--login-deadline", loginDeadline, "Seconds that a connection has to log in")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--idle-limit", idleLimit,
                    "Seconds that a logged-in connection may send nothing")
        ->check(CLI::PositiveNumber);
    AdmissionLimits& limits = options.admission;
    command.add_option("--new-accounts-per-address", limits.newAccountsPerAddress,
                       "New accounts that one address may make in a minute");
    command.add_option("--new-accounts", limits.newAccounts,
                       "New accounts that all may make in a minute");
    command.add_option("--free-guesses", limits.freeGuesses,
                       "Wrong passwords before the next guess must wait, doubling each time");
    command.add_option("--queued-hashes-per-address", limits.queuedHashesPerAddress,
                       "Password checks that one address may have waiting");
    options.settings.giftCodes = "gift-codes.json";
    command.add_option("--gift-codes", options.settings.giftCodes,
                       "The gift codes and their rewards, read at each redemption");
    // This default replaces the one in `ServerSettings`, since the value is written back whether
    // or not the option is given; the same goes for the heartbeat.
    double matchWait = 10;
    command
        .add_option("--match-wait", matchWait,
                    "Seconds that a match waits for players before the computer fills it")
        ->check(CLI::Range(0.0, 600.0));
    double heartbeat = 20;
    command
        .add_option("--heartbeat", heartbeat, "Seconds between two heartbeats of a running game")
        ->check(CLI::Range(0.05, 60.0));
    command
        .add_option("--game-pace", options.settings.gamePace,
                    "The pauses of games against people pass this many times faster")
        ->check(CLI::Range(1.0, 100.0));
    command
        .add_option("--answer-pace", options.settings.answerPace,
                    "A person's time to answer in those games passes this many times faster")
        ->check(CLI::Range(1.0, 100.0));
    std::uint32_t gameSeed = 0;
    auto* seed = command.add_option("--game-seed", gameSeed,
                                    "Games repeat: the chance of the n-th game is this seed plus "
                                    "n; by default the time of day");
    // Returns from `main` here for `--help` or a bad argument, so the values below have passed
    // their options' checks.
    CLI11_PARSE(command, argc, argv);
    // Cuts to whole milliseconds: 2.5 becomes 2500. The least that the option accepts, 0.05, is
    // 50, so the heartbeat does not become 0.
    options.settings.heartbeat =
        std::chrono::milliseconds(static_cast<std::int64_t>(heartbeat * 1000));
    // Asks whether the option was given, not what it holds, as 0 is a seed like any other.
    if (seed->count() > 0) {
        options.settings.gameSeed = gameSeed;
    }
    connections.loginDeadline = std::chrono::seconds(loginDeadline);
    connections.idleLimit = std::chrono::seconds(idleLimit);
    options.settings.matchWait =
        std::chrono::milliseconds(static_cast<std::int64_t>(matchWait * 1000));

    try {
        serveUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "grumbleton-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
