// Praise: the player speaks well of the game, from the lobby or after a story battle, and is
// thanked once for each place.

#include "model/AccountInfo.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"

namespace grumbleton::server {
namespace {

/// What both praise popups promise.
constexpr std::uint32_t kPraiseDiamonds = 50;

void acceptPraise(Exchange& exchange, const ClientSendPraiseInfoRequest& request) {
    using Place = ClientSendPraiseInfoRequest::Place;
    if (request.place != Place::MainMenu && request.place != Place::StoryBattle) {
        exchange.refuse();
        return;
    }
    const std::uint8_t flag = ClientSendPraiseInfoRequest::flagOf(request.place);
    if ((exchange.account().praiseFlags & flag) == 0) {
        exchange.edit().praiseFlags |= flag;
        Rewards(exchange).addDiamonds(kPraiseDiamonds);
        exchange.push(ServerAsynchronousUpdateClientPlayerCurrencyInfo(
            static_cast<std::uint32_t>(exchange.account().diamonds)));
    }
    exchange.reply(ClientSendPraiseInfoResponse());
}

} // namespace

void addPraiseTopic(Topics& topics) {
    topics.handles(acceptPraise);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        profile.praiseFlags = exchange.account().praiseFlags;
    });
}

} // namespace grumbleton::server
