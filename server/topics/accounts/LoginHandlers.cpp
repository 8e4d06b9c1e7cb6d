// Logging in, and the e-mail accounts.

#include "base/Regex.h"
#include "base/Text.h"
#include "data/GameTables.h"
#include "data/NetworkConfig.h"
#include "net/AccountMessages.h"
#include "server/Admission.h"
#include "server/Passwords.h"
#include "server/Profile.h"
#include "server/store/AccountStore.h"
#include "server/topics/Topics.h"

namespace grumbleton::server {
namespace {

constexpr int kUnknownAddress = 7;
constexpr int kAddressTaken = 8;
constexpr int kWrongPassword = 9;

// Registering, logging in and retrieving all build the name here, so an address finds its account
// however its ASCII letters are cased.
std::string emailLoginName(const std::string& address) {
    return "email:" + toLowerAscii(address);
}

bool isAcceptableAddress(const std::string& address) {
    // The two ranges cover printable ASCII without the space and leave out the at sign, which lies
    // between them. The longest form is 64 + 1 + 189 = 254 characters.
    static const Regex kAddress("[!-?A-~]{1,64}@[!-?A-~]{3,189}");
    return kAddress.matches(address);
}

bool isAcceptablePassword(const std::string& password) {
    // Asked only of a password that is about to be set. `logIn` does not apply it, so a change of
    // the pattern locks nobody out.
    static const Regex kPassword("[@A-Za-z0-9!#$%^&*.~]{6,16}");
    return kPassword.matches(password);
}

bool isTooOld(const LoginDeviceTeleRequest& request, const GameTables& tables) {
    std::vector<int> oldest;
    const std::string version = tables.network().getNetworkConfigInfo().GrumbletonGameVersionInfo;
    for (const std::string& number : getAllIntegerArrayByRegex(version)) {
        oldest.push_back(toInt(number));
    }
    // Both lists need the same length, because a shorter list that is otherwise equal compares as
    // less. With an oldest of 2, 5, 1, a client that sends 2, 5 is compared with 2, 5 and let in;
    // one that sends four numbers is compared with 2, 5, 1, 0.
    oldest.resize(request.clientVersion.size());
    return std::ranges::lexicographical_compare(request.clientVersion, oldest);
}

/// Counts the account if there is room for one more now, and refuses the request otherwise.
bool takeRoomForAccount(Exchange& exchange) {
    Admission* admission = exchange.admission();
    // A full store refuses even where there is no `Admission`, whose absence lifts only the limits
    // per source.
    if (exchange.store().isFull()) {
        if (admission != nullptr) {
            admission->logFullStore(exchange.now());
        }
        exchange.refuse(kBusy);
        return false;
    }
    if (admission == nullptr) {
        return true;
    }
    if (!admission->mayCreateAccount(exchange.source(), exchange.now())) {
        exchange.refuse(kBusy);
        return false;
    }
    // Counts at once, so call this directly before creating the account and after every check that
    // could still refuse.
    admission->countNewAccount(exchange.source(), exchange.now());
    return true;
}

void admit(Exchange& exchange, PlayerId player) {
    // The profile in the reply is built from the exchange, so the player has to be logged in to it
    // first.
    exchange.logIn(exchange.store().load(player));
    exchange.reply(LoginDeviceTeleResponse(profileOf(exchange)));
}

/// Goes on with `next` once the password has been found right, and refuses otherwise.
void withPassword(Exchange& exchange, const std::string& address, const std::string& password,
                  std::function<void(Exchange&, PlayerId)> next) {
    const std::string loginName = emailLoginName(address);
    Admission* admission = exchange.admission();
    // Asked before the store is searched, so a source or name that has used up its guesses gets
    // `kBusy` whether or not the address is known.
    if (admission != nullptr &&
        !admission->mayGuess(exchange.source(), loginName, exchange.now())) {
        exchange.refuse(kBusy);
        return;
    }
    const auto credentials = exchange.store().findLogin(loginName);
    if (!credentials) {
        exchange.refuse(kUnknownAddress);
        return;
    }
    // The work is split in two. The outer function compares the hash without any exchange, on
    // copies of all that it needs; the function it returns is given an exchange again and does the
    // counting and replying. Neither may hold on to `exchange` or the request by reference.
    exchange.continueAfter([password, loginName, known = *credentials, next = std::move(next)] {
        const bool isRight = passwordMatches(password, known.passwordHash);
        return [isRight, loginName, player = known.playerID, next](Exchange& later) {
            Admission* admission = later.admission();
            if (isRight) {
                if (admission != nullptr) {
                    admission->countRightGuess(loginName);
                }
                next(later, player);
            } else {
                if (admission != nullptr) {
                    admission->countWrongGuess(later.source(), loginName, later.now());
                }
                later.refuse(kWrongPassword);
            }
        };
    });
}

void withHashOf(Exchange& exchange, const std::string& password,
                std::function<void(Exchange&, const std::string& hash)> next) {
    exchange.continueAfter([password, next = std::move(next)] {
        // The hash is computed while the inner function is being built, so the costly part belongs
        // to the first stage and only `next` runs with the exchange.
        return [hash = hashPassword(password), next](Exchange& later) { next(later, hash); };
    });
}

/// All guests send the same name, so they are told apart by their device.
void logInGuest(Exchange& exchange, const std::string& deviceId) {
    // Up to 64 printable characters without a space, at least one of them a letter or a digit
    // other than 0. An id such as 00-00 says nothing about the device and is refused; 00-0a
    // passes.
    static const Regex kDeviceId("(?=.*[1-9A-Za-z])[!-~]{1,64}");
    if (!kDeviceId.matches(deviceId)) {
        exchange.refuse();
        return;
    }
    const std::string loginName = AccountStore::guestLoginName(deviceId);
    // A device that is already known needs no room, so its player still gets in when the store is
    // full.
    if (const auto credentials = exchange.store().findLogin(loginName)) {
        admit(exchange, credentials->playerID);
    } else if (takeRoomForAccount(exchange)) {
        admit(exchange, exchange.store().create(loginName, "", newAccount(exchange.tables())));
    }
}

void logIn(Exchange& exchange, const LoginDeviceTeleRequest& request) {
    // The version is tested before the kind of account, so an outdated client gets that answer
    // whatever it sends.
    if (isTooOld(request, exchange.tables())) {
        exchange.refuse(LoginDeviceTeleResponse::kUnsupportedVersion);
    } else if (request.accountType == "GuestMode") {
        logInGuest(exchange, request.macAddress);
    } else if (request.accountType == "Email") {
        // For e-mail accounts, `accountID` carries the address and `accountName` the password.
        withPassword(exchange, request.accountID, request.accountName, admit);
    } else {
        // An external account's id is no secret, and nothing here could verify the claim to it.
        exchange.refuse();
    }
}

void registerAddress(Exchange& exchange,
                     const ClientSendPlayerRegisterEmailLandInfoRequest& request) {
    if (!isAcceptableAddress(request.emailAddress) || !isAcceptablePassword(request.password)) {
        exchange.refuse();
        return;
    }
    const std::string loginName = emailLoginName(request.emailAddress);
    const Admission* admission = exchange.admission();
    // Only asks. The account is counted in `takeRoomForAccount` after the hash, which asks again,
    // since the answer may have changed by then.
    if (admission != nullptr && !admission->mayCreateAccount(exchange.source(), exchange.now())) {
        exchange.refuse(kBusy); // before the hash, which is the costly part
        return;
    }
    withHashOf(exchange, request.password, [loginName](Exchange& later, const std::string& hash) {
        // Searched after the hash and not before, as another request may have taken the name in
        // the meantime. A taken address is refused before it uses up any room.
        if (later.store().findLogin(loginName)) {
            later.refuse(kAddressTaken);
            return;
        }
        if (!takeRoomForAccount(later)) {
            return;
        }
        later.store().create(loginName, hash, newAccount(later.tables()));
        later.reply(ClientSendPlayerRegisterEmailLandInfoResponse());
    });
}

void replacePassword(Exchange& exchange, PlayerId player, const std::string& password) {
    // The player was identified by `withPassword`, so the hash is set by id and the address is not
    // looked up again.
    withHashOf(exchange, password, [player](Exchange& later, const std::string& hash) {
        later.store().setPasswordHash(player, hash);
        later.reply(ClientSendPlayerModifyEmailLandPasswordInfoResponse());
    });
}

void changePassword(Exchange& exchange,
                    const ClientSendPlayerModifyEmailLandPasswordInfoRequest& request) {
    // An unusable new password is refused here, before the current one is compared or counts as a
    // guess.
    if (!isAcceptablePassword(request.newPassword)) {
        exchange.refuse();
        return;
    }
    withPassword(exchange, request.emailAddress, request.currentPassword,
                 [password = request.newPassword](Exchange& later, PlayerId player) {
                     replacePassword(later, player, password);
                 });
}

/// This server sends no mail, and must not claim that it has.
void retrievePassword(Exchange& exchange,
                      const ClientSendPlayerRetrieveEmailLandPasswordInfoRequest& request) {
    const bool isKnown =
        exchange.store().findLogin(emailLoginName(request.emailAddress)).has_value();
    // Both outcomes are refusals; the code only tells an unknown address from a request that can't
    // be served.
    exchange.refuse(isKnown ? kRefused : kUnknownAddress);
}

} // namespace

void addAccountsTopic(Topics& topics) {
    constexpr auto kAnybody = Topics::Access::Anybody;
    // These requests are what a client sends without being logged in, so they are opened to
    // anybody.
    topics.handles(logIn, kAnybody);
    topics.handles(registerAddress, kAnybody);
    topics.handles(changePassword, kAnybody);
    topics.handles(retrievePassword, kAnybody);
}

} // namespace grumbleton::server
