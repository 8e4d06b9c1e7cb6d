#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/ArrayList.h"
#include "model/MailRecords.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class MedalTable;
class PlayerInfo;

/// The mail box shows this many attachments; the rest are still taken.
inline constexpr std::size_t kShownAttachments = 6;

/// Where each summary goes, top-down, as indices into `mails`: unread mail, then read mail whose
/// attachments are still to take, then the rest; list order within each group. Every mail is
/// placed exactly once, whatever its kind or flags.
std::vector<std::size_t> mailRowOrder(const ArrayList<ServerSingleEmailSummaryInfo>& mails);

/// Whether a row looks done: its attachments are taken, or it is a notice that has been read.
bool isDoneLook(const ServerSingleEmailSummaryInfo& mail);

/// Adds what the server has handed over, as the reply carries no balances: gold and diamonds up to
/// the limit, experience only while it stays within the level, medals that the tables know with the
/// dates that came with them. Boosts and speed-up items are counted by the screens that show them.
void applyMailAttachments(PlayerInfo& player, const MedalTable& medals,
                          const ServerSingleEmailDetailInfo& mail);

/// The boost that an attachment of that kind brings (6 and 8 by games, 7 and 9 by days); none for
/// the other kinds.
std::optional<GameBufferMarkEnumType> boostOfMailAttachment(std::uint8_t kind);

/// The number of unread summaries.
std::size_t unreadMailCount(const ArrayList<ServerSingleEmailSummaryInfo>& mails);

} // namespace grumbleton
