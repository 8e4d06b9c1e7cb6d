// Gift codes: each is taken once by an account, and its goods come by mail.

#include <iostream>

#include "net/ProgressionMessages.h"
#include "server/topics/Topics.h"
#include "server/topics/mail/Mail.h"
#include "server/topics/redeem/GiftCodes.h"

namespace grumbleton::server {
namespace {

/// The error codes of a refused code, which the client shows each in its own words.
enum GiftCodeRefusal : int {
    kMalformed = 0,
    kUnknown = 1,
    kAlreadyRedeemed = 2,
    kNotValidNow = 3,
    kLevelTooLow = 4,
    kCannotRedeemNow = 5,
};

// Runs the checks in a fixed order, and the first that fails names the refusal: an account that
// has redeemed the code and is also below its level hears of the redemption. Gives -1 when nothing
// stands in the way, since 0 is itself a refusal, kMalformed; the caller must test for >= 0.
int refusalOf(const Exchange& exchange, const GiftCode& gift) {
    if (exchange.account().part<RedeemedCodes>().codes.contains(gift.code)) {
        return kAlreadyRedeemed;
    }
    const std::int64_t now = exchange.now();
    // With until at 1769904000, second 1769903999 is still accepted and 1769904000 is not.
    if (now < gift.from || (gift.until != 0 && now >= gift.until)) {
        return kNotValidNow;
    }
    if (exchange.account().level < gift.level) {
        return kLevelTooLow;
    }
    return -1;
}

void redeem(Exchange& exchange, const ClientSendGotGameRedeemCodeRewardInfoRequest& request) {
    if (!isWellFormedGiftCode(request.code)) {
        exchange.refuse(kMalformed);
        return;
    }
    std::map<std::string, GiftCode> codes;
    try {
        // Read anew for each well-formed request, so a change to the file counts from the next
        // code typed.
        codes = readGiftCodes(exchange.settings().giftCodes);
    } catch (const GiftCodeFileError& error) {
        std::cerr << error.what() << '\n';
        exchange.refuse(kCannotRedeemNow);
        return;
    }
    const auto found = codes.find(capitalsOf(request.code));
    if (found == codes.end()) {
        exchange.refuse(kUnknown);
        return;
    }
    const GiftCode& gift = found->second;
    if (const int refusal = refusalOf(exchange, gift); refusal >= 0) {
        exchange.refuse(refusal);
        return;
    }
    // The mail goes first and the code is marked only once it is posted, so a failed post leaves
    // the code free for another try.
    if (!postMail(
            exchange,
            {.kind = kRewardEmailKind, .texts = gift.texts, .attachments = gift.attachments})) {
        std::cerr << "gift codes: a code's mail cannot be posted\n";
        exchange.refuse(kCannotRedeemNow);
        return;
    }
    exchange.edit().part<RedeemedCodes>().codes.insert(gift.code);
    exchange.reply(ClientSendGotGameRedeemCodeRewardInfoResponse());
}

} // namespace

void addRedeemTopic(Topics& topics) {
    topics.keeps<RedeemedCodes>("redeemedCodes");
    topics.handles(redeem);
}

} // namespace grumbleton::server
