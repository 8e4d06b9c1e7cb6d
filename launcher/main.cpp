// grumbleton: the desktop host of libgrumbleton.so.

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "app/startup/StartupError.h"
#include "app/startup/StartupTexts.h"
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
#include "launcher/StartupTextFiles.h"
#include "platform/CredentialStore.h"
#include "platform/DesktopActivity.h"
#include "server/Server.h"

namespace grumbleton {
namespace {

constexpr const char* kSettingsFile = "settings.plist";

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
        throw StartupError(fmt::format("cannot find the server {}: {}", host, gai_strerror(error)),
                           "ServerNotFound", {host, gai_strerror(error)});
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

/// A damaged settings file is set aside by the store, and the game starts afresh. One that cannot
/// be read at all may well be whole, and setting it aside would lose the player's choices to a
/// fault that they can mend, so it stops the start.
void requireReadable(const std::filesystem::path& settings) {
    // Not blocking: a pipe in its place would wait for a writer for ever.
    const int file = ::open(settings.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0) {
        ::close(file);
    } else if (errno != ENOENT && errno != EISDIR) {
        const std::string reason = std::generic_category().message(errno);
        throw StartupError(
            fmt::format("cannot read the settings {}: {}", settings.string(), reason),
            "SettingsUnreadable", {settings.string(), reason});
    }
}

/// Tells the accounts' file apart from the server's other failures, which hold nothing of the
/// player's.
server::Server& startServer(std::optional<server::Server>& server,
                            const server::ServerOptions& options) {
    try {
        return server.emplace(options);
    } catch (const std::runtime_error& error) {
        const std::string line = error.what();
        const std::string accounts = fmt::format("cannot use {}: ", options.database.string());
        if (line.starts_with(accounts)) {
            throw StartupError(line, "AccountsUnusable",
                               {options.database.string(), line.substr(accounts.size())});
        }
        throw StartupError("the game's own server cannot start: " + line, "ServerCannotStart",
                           {line});
    }
}

int play(const Options& options) {
    if (!std::filesystem::is_directory(packagedResourceRoot() / "android")) {
        throw StartupError(fmt::format("there are no resources in {}. Run ./play to make them.",
                                       packagedResourceRoot().string()),
                           "NoResources", {packagedResourceRoot().string()});
    }
    const DataFolder data(options.dataFolder);
    SearchPaths::shared().setWritablePath(data.path());
    requireReadable(data.path() / kSettingsFile);
    SettingsStore::shared().open(data.path() / kSettingsFile);
    Activity::install(std::make_unique<DesktopActivity>(data.path()));
    CredentialStore::install(std::make_unique<KeyringCredentialStore>(data.path().string()));

    std::optional<server::Server> ownServer;
    if (options.serverHost.empty()) {
        const server::ServerOptions settings{
            .database = data.path() / "accounts.sqlite",
            .settings = {.giftCodes = data.path() / "gift-codes.json"}};
        useServer(settings.address, startServer(ownServer, settings).port(), options.updateSite);
    } else {
        useServer(addressOf(options.serverHost), options.serverPort, options.updateSite);
    }

    GameApplication application;
    // The launch itself never fails: a failure is a window or a graphics context that cannot open.
    if (engine::Director::shared().run(application, options.window) != EXIT_SUCCESS) {
        throw StartupError("the game's window cannot open", "NoWindow");
    }
    return EXIT_SUCCESS;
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
    } catch (const std::exception& error) {
        // A player who started the game from a desktop has no terminal to read, and reads the
        // window in the language that the game would have spoken.
        fmt::print(stderr, "grumbleton: {}\n", error.what());
        const grumbleton::StartupTexts texts(grumbleton::startupTextFiles());
        const int language = grumbleton::StartupTexts::chooseLanguage(
            options.dataFolder.empty() ? options.dataFolder
                                       : options.dataFolder / grumbleton::kSettingsFile);
        grumbleton::engine::showErrorWindow(texts.title(language), texts.describe(language, error));
        return 1;
    }
}
