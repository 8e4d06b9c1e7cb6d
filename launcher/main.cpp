// grumbleton: the desktop host of libgrumbleton.so.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <optional>

#include "base/Files.h"
#include "base/Regex.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "base/Text.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "engine/window/Display.h"
#include "game/GameApplication.h"
#include "launcher/DataFolder.h"
#include "platform/CredentialStore.h"
#include "platform/DesktopActivity.h"
#include "server/Server.h"

namespace grumbleton {
namespace {

struct Options {
    std::filesystem::path dataFolder = DataFolder::usualPath();
    engine::WindowOptions window;
    std::string serverHost; ///< Empty for the server inside the process.
    int serverPort = 0;
    std::string updateSite;
};

void parseSize(const std::string& text, Options& options) {
    const auto match = Regex(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").search(text);
    if (!match) {
        throw CLI::ValidationError("--size", "give a width and a height, such as 1366x768");
    }
    options.window.width = toInt(match->groups[1]);
    options.window.height = toInt(match->groups[2]);
}

void parseServer(const std::string& text, Options& options) {
    const auto match = Regex(R"(^([^:]+):([1-9]\d{0,4})$)").search(text);
    if (!match || toInt(match->groups[2]) > UINT16_MAX) {
        throw CLI::ValidationError("--server", "give a host and a port, such as 127.0.0.1:7420");
    }
    options.serverHost = match->groups[1];
    options.serverPort = toInt(match->groups[2]);
}

void declareOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Grumbleton " GRUMBLETON_VERSION);
    command.add_option("--data-dir", options.dataFolder, "Where settings and accounts are kept")
        ->type_name("DIR")
        ->capture_default_str();
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { parseSize(text, options); },
            "The window's size")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    command
        .add_option_function<std::string>(
            "--server", [&](const std::string& text) { parseServer(text, options); },
            "Play on this server, not on the one inside the game")
        ->type_name("HOST:PORT");
    command
        .add_option("--update-site", options.updateSite,
                    "Look for resource updates here, such as http://127.0.0.1:7421")
        ->type_name("URL");
}

/// The client connects to dotted IPv4 addresses only.
std::string addressOf(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found); error != 0) {
        throw std::runtime_error(
            fmt::format("cannot find the server {}: {}", host, gai_strerror(error)));
    }
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text.data(),
              text.size());
    freeaddrinfo(found);
    return text.data();
}

void useServer(const std::string& address, int port, const std::string& updateSite) {
    gameData().network().setOverride([=](NetworkConfigInfo& network) {
        network.ServerIPAddress = address;
        network.ServerPortNumber = port;
        network.RescourseVersionURLPath = updateSite.empty() ? "" : updateSite + "/version";
        network.RescourseFileURLPath = updateSite.empty() ? "" : updateSite + "/package.zip";
    });
}

int play(const Options& options) {
    if (!std::filesystem::is_directory(packagedResourceRoot() / "android")) {
        throw std::runtime_error(
            fmt::format("there are no resources in {}. Run ./play to make them.",
                        packagedResourceRoot().string()));
    }
    const DataFolder data(options.dataFolder);
    SearchPaths::shared().setWritablePath(data.path());
    SettingsStore::shared().open(data.path() / "settings.plist");
    Activity::install(std::make_unique<DesktopActivity>(data.path()));
    CredentialStore::install(std::make_unique<KeyringCredentialStore>(data.path().string()));

    std::optional<server::Server> ownServer;
    if (options.serverHost.empty()) {
        const server::ServerOptions settings{
            .database = data.path() / "accounts.sqlite",
            .settings = {.giftCodes = data.path() / "gift-codes.json"}};
        useServer(settings.address, ownServer.emplace(settings).port(), options.updateSite);
    } else {
        useServer(addressOf(options.serverHost), options.serverPort, options.updateSite);
    }

    GameApplication application;
    return engine::Director::shared().run(application, options.window);
}

} // namespace
} // namespace grumbleton

int main(int argc, char** argv) {
    grumbleton::Options options;
    CLI::App command("Grumbleton: cards, ale and ill will.");
    grumbleton::declareOptions(command, options);
    CLI11_PARSE(command, argc, argv);

    std::signal(SIGPIPE, SIG_IGN); // A peer that hangs up is an error to handle, not the end.
    std::signal(SIGXFSZ, SIG_IGN); // So is a file grown past the process's size limit.
    try {
        return grumbleton::play(options);
    } catch (const std::runtime_error& error) {
        // A player who started the game from a desktop has no terminal to read.
        fmt::print(stderr, "grumbleton: {}\n", error.what());
        grumbleton::engine::showErrorWindow("Grumbleton cannot start", error.what());
        return 1;
    }
}
