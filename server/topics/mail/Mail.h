#pragma once

#include <cstdint>
#include <map>

#include "base/ArrayList.h"
#include "model/MailRecords.h"
#include "server/Exchange.h"
#include "server/topics/mail/MailState.h"

namespace grumbleton::server {

class Topics;

/// A mail that the server sends of itself: a rank reward, a gift code's goods, a notice.
struct OutgoingMail {
    std::uint8_t kind = kNoticeEmailKind; ///< A notice has no attachments; a reward mail has some.
    /// By language code (data/Settings.h); English is required and stands in for the others.
    std::map<std::int32_t, MailText> texts;
    /// At most kMostAttachments, of the kinds in kPostableKinds.
    ArrayList<SingleEmailRewardInfo> attachments;
};

/// What the mail box shows of a mail's attachments.
inline constexpr std::size_t kMostAttachments = 6;
/// Diamonds, gold, player experience, the double-experience and double-gold boosts by days, and
/// the academy's speed-up items (the extra value names the item by its minutes): what an account
/// can hold. The boosts by games are not kept by the server, so they cannot be posted.
inline constexpr std::uint8_t kPostableKinds[] = {1, 2, 3, 7, 9, 15};

/// Puts a mail into the box of the exchange's player, stamped with the exchange's time, and tells
/// the client after the reply. False, and nothing posted, for a mail that the client could not
/// show or the server could not pay, such as a speed-up item that the tables do not know.
bool postMail(Exchange& exchange, OutgoingMail mail);
/// The same for another player, whose account is stored with the asker's; the news reaches them if
/// they are logged in.
bool postMail(Exchange& exchange, PlayerId player, OutgoingMail mail);

void addMailTopic(Topics& topics);

} // namespace grumbleton::server
