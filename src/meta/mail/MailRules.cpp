/*
 * Holds the mail rules that need no dialog: the order of the rows, which mails look finished or
 * count as unread, and what an attachment does to the player's profile. The list functions only
 * read the summaries, while applyMailAttachments writes to the player and leaves out boosts, which
 * boostOfMailAttachment names for the desk to pass on.
 */
#include "meta/mail/MailRules.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/MedalTable.h"
#include "data/PlayerInfo.h"
#include "model/Currency.h"

namespace grumbleton {
namespace {

/// A medal joins the profile's slots while fewer than this many are shown.
constexpr std::size_t kMedalSlots = 6;

enum class Group { Unread, ToTake, Rest };

// Unread wins over the other tests, so an unread mail with attachments is Unread, not ToTake. A
// read notice is Rest whatever its taken flag says.
Group groupOf(const ServerSingleEmailSummaryInfo& mail) {
    if (mail.emailReadFlag == 0) {
        return Group::Unread;
    }
    if (mail.emailKind != kNoticeEmailKind && mail.emailRewardTakenFlag == 0) {
        return Group::ToTake;
    }
    return Group::Rest;
}

} // namespace

// Returns indices into mails, gathered in one pass per group, so mails of a group keep their
// order. Rest, Unread, ToTake, Unread gives 1, 3, 2, 0.
std::vector<std::size_t> mailRowOrder(const ArrayList<ServerSingleEmailSummaryInfo>& mails) {
    std::vector<std::size_t> order;
    for (const Group group : {Group::Unread, Group::ToTake, Group::Rest}) {
        for (std::size_t i = 0; i < mails.size(); ++i) {
            if (groupOf(mails[i]) == group) {
                order.push_back(i);
            }
        }
    }
    return order;
}

bool isDoneLook(const ServerSingleEmailSummaryInfo& mail) {
    return mail.emailRewardTakenFlag != 0 ||
           (mail.emailKind == kNoticeEmailKind && mail.emailReadFlag != 0);
}

void applyMailAttachments(PlayerInfo& player, const MedalTable& medals,
                          const ServerSingleEmailDetailInfo& mail) {
    for (const SingleEmailRewardInfo& attachment : mail.emailRewardList) {
        // Capped at kBalanceLimit while still unsigned, before the conversion to a signed number.
        const auto amount = static_cast<std::int32_t>(
            std::min<std::uint32_t>(attachment.amount, static_cast<std::uint32_t>(kBalanceLimit)));
        const auto kind = static_cast<GameRewardType>(attachment.kind);
        switch (kind) {
        case GameRewardType::Diamonds:
        case GameRewardType::Gold:
            player.receiveCurrency(kind, amount);
            break;
        case GameRewardType::Experience:
            // All or nothing: with 90 of at most 100, a gain of 20 is dropped whole. The sum is
            // made in 64 bits so that it cannot overflow.
            if (std::int64_t{player.getCurrentExp()} + amount <= player.getMaxExp()) {
                player.setCurrentExp(player.getCurrentExp() + amount);
            }
            break;
        case GameRewardType::Medal: {
            const auto medalID = static_cast<std::uint8_t>(attachment.amount & 0xff);
            if (medals.getSingleGameMedalInfo(medalID) == nullptr) {
                break; // A medal that the tables do not know would show as nothing.
            }
            // Counted before the insertion: with five owned the new medal gets position 6, with
            // six owned it gets 0.
            const std::size_t owned = player.getPlayerMedalList().size();
            const auto date = mail.emailRewardDateText.find(medalID);
            player.insertPlayerSingleMedalIntoMedalList(
                {.medalID = medalID,
                 .displayPosition = static_cast<std::uint8_t>(owned < kMedalSlots ? owned + 1 : 0),
                 .gotDateText = date == mail.emailRewardDateText.end() ? "" : date->second});
            break;
        }
        default:
            break;
        }
    }
}

std::size_t unreadMailCount(const ArrayList<ServerSingleEmailSummaryInfo>& mails) {
    return static_cast<std::size_t>(std::ranges::count_if(
        mails, [](const ServerSingleEmailSummaryInfo& mail) { return mail.emailReadFlag == 0; }));
}

std::optional<GameBufferMarkEnumType> boostOfMailAttachment(std::uint8_t kind) {
    switch (kind) {
    case 6:
        return GameBufferMarkEnumType::DoubleExperienceGames;
    case 7:
        return GameBufferMarkEnumType::DoubleExperienceTime;
    case 8:
        return GameBufferMarkEnumType::DoubleGoldGames;
    case 9:
        return GameBufferMarkEnumType::DoubleGoldTime;
    default:
        return std::nullopt;
    }
}

} // namespace grumbleton
