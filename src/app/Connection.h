#pragma once

#include <string>

// The client's connection and its login. Screens send their requests through RequestFrame.

namespace grumbleton {

class TelegramBase;

/// The four texts that name an account to the server.
struct AccountIdentity {
    std::string accountId;
    std::string accountName; ///< For an e-mail account the password: never log or store it.
    std::string equipmentType;
    std::string accountType;

    bool operator==(const AccountIdentity&) const = default;
};

/// Gives received messages the player's hero records, and sends the operation reports.
void wireConnection();

bool isConnected();
void disconnectFromServer();

/// Connects to the configured server, unless connected. Returns whether there is a connection.
bool connectToServer();

/// Sends without overlay, time-out or prompt. False when it did not go out.
bool sendQuietly(const TelegramBase& request);

/// An empty identity stands for the stored account. False when the request did not go out.
bool sendLoginRequest(const AccountIdentity& account = {});

} // namespace grumbleton
