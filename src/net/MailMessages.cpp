/*
 * Lays out the bodies of the mail messages, one layout per message, with the fields in the order
 * they travel. The same function serves both directions, as the reading() test in medalDate shows,
 * so changing the order of the calls changes the format for sender and receiver alike. In the
 * detail reply, entries of the reward list depend on earlier ones, so they must be handled in
 * sequence.
 */
#include "net/MailMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientGotCurrentMailBoxAllEmailInfoRequest::layout(Wire& wire) {
    wire(language);
}

static void layout(Wire& wire, ServerSingleEmailSummaryInfo& mail) {
    // One byte holds all three values, 6 + 1 + 1 bits, which leaves 0 to 63 for the kind.
    wire.packed<std::uint8_t>(Wire::bits(mail.emailKind, 6), Wire::bits(mail.emailReadFlag, 1),
                              Wire::bits(mail.emailRewardTakenFlag, 1));
    wire(mail.emailID, mail.emailSendTime, mail.emailFirstText, mail.emailListText);
}

void ClientGotCurrentMailBoxAllEmailInfoResponse::layout(Wire& wire) {
    wire(mails);
}

void ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest::layout(Wire& wire) {
    wire(emailID);
}

static void medalDate(Wire& wire, std::map<std::uint32_t, std::string>& dates,
                      std::uint32_t medalID) {
    const auto known = dates.find(medalID);
    // When writing, a medal without a known date is written with an empty text, and the map stays
    // unchanged.
    std::string text = known == dates.end() ? std::string() : known->second;
    dateText(wire, text);
    if (wire.reading()) {
        dates.try_emplace(medalID, text); // A medal's first date is its own.
    }
}

void ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse::layout(Wire& wire) {
    wire(mail.emailRewardTakenFlag);
    wire.text<std::uint32_t>(mail.emailBody);
    // Hands the extra value of the latest speed-up item on to later entries. If an item with 5 is
    // followed by a medal, the medal's assign gets 5; before the first such item it gets 0.
    std::uint16_t latestExtraValue = 0;
    wire.list(mail.emailRewardList, [&](Wire& entry, SingleEmailRewardInfo& reward) {
        entry(reward.kind, reward.amount);
        if (reward.kind == SingleEmailRewardInfo::kSpeedUpItem) {
            entry(reward.extraValue);
            latestExtraValue = reward.extraValue;
        } else if (reward.kind == SingleEmailRewardInfo::kMedal) {
            // The low byte of the amount is the key of the date: 0x0203 looks up medal 3.
            medalDate(entry, mail.emailRewardDateText, reward.amount & 0xff);
        }
        entry.assign(reward.extraValue, latestExtraValue);
    });
}

void ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest::layout(Wire& wire) {
    wire(emailID);
}

} // namespace grumbleton
