// The profile, its nickname and portrait, and the statistics.

#include "base/Utf8.h"
#include "data/GameTables.h"
#include "data/Nickname.h"
#include "net/AccountMessages.h"
#include "net/ProfileMessages.h"
#include "server/Profile.h"
#include "server/store/AccountStore.h"
#include "server/topics/Topics.h"

namespace grumbleton::server {
namespace {

// Held against utf::length and not the string's size in bytes, and inclusive: a length of 20
// passes, 21 is refused.
constexpr int kLongestNickname = 20;

void sendProfile(Exchange& exchange, const GetAccountInfoTeleRequest& /*request*/) {
    exchange.reply(GetAccountInfoTeleResponse(profileOf(exchange)));
}

// The checks run from left to right and stop at the first failure: a name that is too long never
// reaches the nickname table, and one the table rejects never reaches the store. The account is
// edited after all of them, so a refusal leaves the old nickname in place.
void registerNickname(Exchange& exchange, const RegistRoleInfoTeleRequest& request) {
    const std::string& name = request.nickName;
    const bool isAcceptable =
        utf::length(name) <= kLongestNickname &&
        exchange.tables().nicknames().judgeSpecifiedStringWhetherShieldInfoFlag(name) ==
            GamePlayerNickNameErrorType::Accepted;
    if (!isAcceptable || exchange.store().isNicknameTaken(name, exchange.account().playerID)) {
        exchange.refuse();
        return;
    }
    exchange.edit().nickname = name;
    exchange.reply(RegistRoleInfoTeleResponse());
}

// The account's own set of portraits decides, so an id outside it is refused and the present
// portrait stays.
void choosePortrait(Exchange& exchange, const SetPlayerPortaintRequest& request) {
    if (!exchange.account().portraits.contains(request.portraitID)) {
        exchange.refuse();
        return;
    }
    exchange.edit().portraitID = request.portraitID;
    exchange.reply(SetPlayerPortaintResponse());
}

/// The statistics are those of games against people, and this server hosts none.
void sendStatistics(Exchange& exchange, const ClientSendGotGamePlayerInfoRequest& /*request*/) {
    exchange.reply(ClientSendGotGamePlayerInfoResponse());
}

} // namespace

// No request is named here: the second parameter of each handler tells which one it takes.
void addProfileTopic(Topics& topics) {
    topics.handles(sendProfile);
    topics.handles(registerNickname);
    topics.handles(choosePortrait);
    topics.handles(sendStatistics);
}

} // namespace grumbleton::server
