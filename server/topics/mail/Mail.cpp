// The mail box: the list in the player's language, one mail, and the taking of its attachments.

#include "server/topics/mail/Mail.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <ranges>

#include "data/AcademyTable.h"
#include "data/GameTables.h"
#include "data/Settings.h"
#include "net/MailMessages.h"
#include "server/Rewards.h"
#include "server/store/Document.h"
#include "server/topics/Topics.h"
#include "server/topics/academy/AcademyAccount.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/shop/Boosts.h"

namespace grumbleton::server {

void describe(Document& field, MailText& text) {
    field("title", text.title);
    field("paragraphs", text.paragraphs);
}

void describe(Document& field, SingleEmailRewardInfo& attachment) {
    field("kind", attachment.kind);
    field("extra", attachment.extraValue);
    field("amount", attachment.amount);
}

void describe(Document& field, StoredMail& mail) {
    field("id", mail.id);
    field("kind", mail.kind);
    field("read", mail.isRead);
    field("taken", mail.isTaken);
    field("sentAt", mail.sentAt);
    field("texts", mail.texts);
    field("attachments", mail.attachments);
}

void describe(Document& field, MailState& state) {
    // Kept apart from the mails, so that the next id does not depend on which mails the box holds.
    field("lastID", state.lastID);
    field("language", state.language);
    field("mails", state.mails);
}

namespace {

// A kind that is paid needs both a place in kPostableKinds, or isPostable turns its mail away, and
// a case in takeAttachments.
constexpr std::uint8_t kDoubleExperienceDays = 7;
constexpr std::uint8_t kDoubleGoldDays = 9;
constexpr std::uint8_t kSpeedUpItems = 15;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// The list holds at most this many, the newest.
constexpr std::size_t kMostListed = std::numeric_limits<std::uint8_t>::max();

// The result refers into the mail and lives no longer than it does. `at` throws when English is
// missing too, which isPostable rules out before a mail is delivered.
const MailText& textOf(const StoredMail& mail, std::int32_t language) {
    const auto found = mail.texts.find(language);
    return found != mail.texts.end() ? found->second : mail.texts.at(LanguageCode::kEnglish);
}

/// The body as the client reads it: an array of objects with a "paragraph" each.
std::string bodyOf(const MailText& text) {
    Json::Value body(Json::arrayValue);
    for (const std::string& paragraph : text.paragraphs) {
        Json::Value entry(Json::objectValue);
        entry["paragraph"] = paragraph;
        body.append(entry);
    }
    // Without indentation the body comes out on one line, and emitUTF8 keeps letters beyond ASCII
    // as they are instead of escaping them. Two paragraphs A and B give
    // [{"paragraph":"A"},{"paragraph":"B"}], and none give [].
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, body);
}

// Searches the whole box, not just the listed part; null for an unknown id. The pointer leads into
// the vector, so it must not be used after a mail is added.
StoredMail* findMail(MailState& state, std::uint32_t id) {
    const auto found =
        std::ranges::find_if(state.mails, [id](const StoredMail& mail) { return mail.id == id; });
    return found != state.mails.end() ? &*found : nullptr;
}

bool isPostable(const Exchange& exchange, const SingleEmailRewardInfo& attachment) {
    if (std::ranges::find(kPostableKinds, attachment.kind) == std::end(kPostableKinds) ||
        attachment.amount == 0) {
        return false;
    }
    // The extra value becomes the key under which takeAttachments stores the items, so it has to
    // be one that the academy's table knows.
    if (attachment.kind == kSpeedUpItems) {
        const auto& items = exchange.tables().academy().speedUpItems();
        return items.contains(attachment.extraValue);
    }
    return true;
}

bool isPostable(const Exchange& exchange, const OutgoingMail& mail) {
    const bool isReward = mail.kind == kRewardEmailKind;
    // The last test refuses both mismatches at once: a reward mail with nothing attached and a
    // notice with something attached.
    if ((mail.kind != kNoticeEmailKind && !isReward) ||
        !mail.texts.contains(LanguageCode::kEnglish) ||
        mail.attachments.size() > kMostAttachments || isReward == mail.attachments.empty()) {
        return false;
    }
    return std::ranges::all_of(mail.attachments, [&](const SingleEmailRewardInfo& attachment) {
        return isPostable(exchange, attachment);
    });
}

/// The mails that the list shows, newest first.
struct ListedMails {
    std::vector<StoredMail>::const_reverse_iterator first;
    std::vector<StoredMail>::const_reverse_iterator last;
    auto begin() const { return first; }
    auto end() const { return last; }
};

ListedMails listedMails(const MailState& state) {
    // With 300 mails, 300 - 255 = 45 are skipped. The box is stored oldest first, so the reverse
    // end lies at the oldest mail, and pulling it back by 45 drops the 45 oldest. With 255 mails
    // or fewer nothing is skipped.
    const std::size_t skipped = state.mails.size() - std::min(state.mails.size(), kMostListed);
    return {state.mails.crbegin(), state.mails.crend() - static_cast<std::ptrdiff_t>(skipped)};
}

/// Only a mail that the player can open in the box raises its badge, so that opening them all
/// puts the badge down.
bool hasUnreadMail(const MailState& state) {
    const auto listed = listedMails(state);
    return std::any_of(listed.begin(), listed.end(),
                       [](const StoredMail& mail) { return !mail.isRead; });
}

void sendList(Exchange& exchange, const ClientGotCurrentMailBoxAllEmailInfoRequest& request) {
    exchange.edit().part<MailState>().language = request.language;
    const MailState& state = exchange.account().part<MailState>();
    ArrayList<ServerSingleEmailSummaryInfo> rows;
    for (const StoredMail& mail : listedMails(state)) {
        const MailText& text = textOf(mail, request.language);
        // The row carries the first paragraph as its preview. `front` must not be called on an
        // empty vector, so a mail without paragraphs gets an empty string.
        rows.add({mail.kind, mail.isRead, mail.isTaken, mail.id, mail.sentAt,
                  text.paragraphs.empty() ? std::string() : text.paragraphs.front(), text.title});
    }
    exchange.reply(ClientGotCurrentMailBoxAllEmailInfoResponse(std::move(rows)));
}

/// In the language of the last list, since the request names none.
void sendMail(Exchange& exchange,
              const ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest& request) {
    StoredMail* mail = findMail(exchange.edit().part<MailState>(), request.emailID);
    if (mail == nullptr) {
        exchange.refuse();
        return;
    }
    // Opening a mail changes the account: this mark is what hasUnreadMail looks at for the badge.
    mail->isRead = true;
    ServerSingleEmailDetailInfo detail;
    detail.emailRewardTakenFlag = mail->isTaken;
    detail.emailBody = bodyOf(textOf(*mail, exchange.account().part<MailState>().language));
    detail.emailRewardList = mail->attachments;
    exchange.reply(ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse(std::move(detail)));
}

void takeAttachments(Exchange& exchange,
                     const ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest& request) {
    StoredMail* mail = findMail(exchange.edit().part<MailState>(), request.emailID);
    // A request that is sent again finds the mail taken and is refused, so the attachments are
    // paid once. A notice has none and is refused too.
    if (mail == nullptr || mail->isTaken || mail->attachments.empty()) {
        exchange.refuse();
        return;
    }
    mail->isTaken = true;
    // Taking counts as reading, so a mail whose goods were taken unopened does not hold the badge
    // up.
    mail->isRead = true;
    // The loop runs over a copy, so it does not depend on `mail` while the cases below edit the
    // account.
    const ArrayList<SingleEmailRewardInfo> attachments = mail->attachments;
    Rewards rewards(exchange);
    for (const SingleEmailRewardInfo& attachment : attachments) {
        switch (attachment.kind) {
        case 1:
            rewards.addDiamonds(attachment.amount);
            break;
        case 2:
            rewards.addGold(attachment.amount);
            break;
        case 3:
            rewards.addPlayerExperience(attachment.amount);
            break;
        case kDoubleExperienceDays:
        case kDoubleGoldDays:
            // The amount counts days: 3 become 3 * 86400 = 259200 seconds. It is widened to 64
            // bits before the multiplication, so a large number of days cannot overflow.
            grantBoost(exchange.edit(),
                       attachment.kind == kDoubleGoldDays
                           ? GameBufferMarkEnumType::DoubleGoldTime
                           : GameBufferMarkEnumType::DoubleExperienceTime,
                       std::int64_t{attachment.amount} * kSecondsPerDay, exchange.now());
            break;
        case kSpeedUpItems:
            exchange.edit().part<AcademyAccount>().speedUpItems[attachment.extraValue] +=
                attachment.amount;
            break;
        default: // Never posted.
            break;
        }
    }
    exchange.reply(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse());
    rewards.announce();
    // No event is passed, since taking a mail is not counted. The call is here for standings such
    // as a level that the experience has raised.
    recordProgress(exchange);
}

} // namespace

namespace {

// Expects a mail that isPostable has passed. The id is raised before it is used, so the first mail
// gets 1, and adding at the end keeps the box oldest first, as listedMails needs it.
void deliver(Exchange& exchange, MailState& box, OutgoingMail mail) {
    box.mails.push_back({.id = ++box.lastID,
                         .kind = mail.kind,
                         .sentAt = static_cast<std::uint32_t>(exchange.now()),
                         .texts = std::move(mail.texts),
                         .attachments = std::move(mail.attachments)});
}

} // namespace

bool postMail(Exchange& exchange, OutgoingMail mail) {
    // Checked before `edit`, so a mail that is turned away leaves the box and its last id as they
    // were.
    if (!isPostable(exchange, mail)) {
        return false;
    }
    deliver(exchange, exchange.edit().part<MailState>(), std::move(mail));
    exchange.push(ServerNoticeClientReceiveNewEmailInfoResponse());
    return true;
}

bool postMail(Exchange& exchange, PlayerId player, OutgoingMail mail) {
    if (!isPostable(exchange, mail)) {
        return false;
    }
    deliver(exchange, exchange.edit(player).part<MailState>(), std::move(mail));
    exchange.push(player, ServerNoticeClientReceiveNewEmailInfoResponse());
    return true;
}

void addMailTopic(Topics& topics) {
    topics.keeps<MailState>("mail");
    topics.handles(sendList);
    topics.handles(sendMail);
    topics.handles(takeAttachments);
    // The badge is worked out from the mails whenever a profile is described, so there is no
    // stored flag to keep in step with isRead.
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        profile.hasNewMail = hasUnreadMail(exchange.account().part<MailState>());
    });
}

} // namespace grumbleton::server
