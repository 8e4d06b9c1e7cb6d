/*
 * Checks which mails the server agrees to post, how the box lists and opens them, and how
 * attachments are paid out. `post` calls the server's own posting function on a copy of the
 * account and carries the resulting box over to the running server. From there the tests go
 * through client requests: the list gives the mail's ID, and the ID opens the mail or takes its
 * reward. Restarts and new logins show what is stored.
 */
#include "base/Clock.h"
#include "data/GameTables.h"
#include "data/Settings.h"
#include "net/MailMessages.h"
#include "server/store/AccountStore.h"
#include "server/topics/academy/AcademyAccount.h"
#include "server/topics/mail/Mail.h"
#include "server/topics/shop/Boosts.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using List = ClientGotCurrentMailBoxAllEmailInfoResponse;
using Detail = ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse;
using Taken = ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse;

// The two languages differ in title and in number of paragraphs, so a test can tell which text was
// chosen.
OutgoingMail rewardMail(ArrayList<SingleEmailRewardInfo> attachments) {
    return {.kind = kRewardEmailKind,
            .texts = {{LanguageCode::kEnglish, {"Rank reward", {"Well fought.", "Cheers!"}}},
                      {LanguageCode::kGerman, {"Rangbelohnung", {"Gut gekämpft."}}}},
            .attachments = std::move(attachments)};
}

class MailTest : public TopicTest {
protected:
    MailTest() { tables_.loadAllData(); }

    /// Posts as a handler would, then gives the player the box that results.
    bool post(OutgoingMail mail) {
        // This is a copy, so the exchange below cannot touch the server's account. Only its mail
        // box goes back, and only through `editAccount`.
        Account account = server_->account(kPlayer);
        const GetAccountInfoTeleRequest request;
        Exchange exchange(World{tables_, store_, clock_}, request, &account);
        const bool posted = postMail(exchange, std::move(mail));
        server_->editAccount(kPlayer, [&](Account& edited) {
            edited.part<MailState>() = exchange.account().part<MailState>();
        });
        return posted;
    }
    List list(std::uint8_t language = LanguageCode::kEnglish) {
        return ask<List>(ClientGotCurrentMailBoxAllEmailInfoRequest(language));
    }

    GameTables tables_{GameTables::packagedLoader()};
    // The exchange's world has to have a store, but the account under test is read from `server_`
    // and written back to it, not to this store.
    AccountStore store_{folder_.path() / "unused"};
};

TEST_F(MailTest, OnlyAMailThatTheBoxCanShowAndTheServerCanPayIsPosted) {
    // An attachment is a kind, an ID and a number. Among the refused are a reward mail with
    // nothing attached, a notice with an attachment, a mail of kind 2, one without an English
    // text, one with seven attachments and one whose amount is 0.
    const struct {
        OutgoingMail mail;
        bool posted;
    } cases[] = {
        {rewardMail({{2, 0, 100}, {1, 0, 5}, {3, 0, 40}}), true},
        {{.kind = kNoticeEmailKind, .texts = {{LanguageCode::kEnglish, {"News", {}}}}}, true},
        {rewardMail({}), false},
        {{.kind = kNoticeEmailKind,
          .texts = {{LanguageCode::kEnglish, {"News", {}}}},
          .attachments = {{2, 0, 1}}},
         false},
        {{.kind = 2, .texts = {{LanguageCode::kEnglish, {"?", {}}}}}, false},
        {{.kind = kNoticeEmailKind, .texts = {{LanguageCode::kGerman, {"Neu", {}}}}}, false},
        {rewardMail({{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}),
         false},
        {rewardMail({{4, 0, 3}}), false},
        {rewardMail({{7, 0, 2}, {9, 0, 1}, {15, 60, 3}}), true},
        {rewardMail({{6, 0, 3}}), false},  // boosts by games are not kept by the server
        {rewardMail({{15, 7, 1}}), false}, // no speed-up item lasts 7 minutes
        {rewardMail({{9, 0, 0}}), false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(post(each.mail), each.posted) << each.mail.attachments.size();
    }
    // Three of the cases are to be posted, so a count of 3 shows that the refused mails left
    // nothing in the box.
    EXPECT_EQ(list().mails.count(), 3);
}

TEST_F(MailTest, TheListIsInThePlayersLanguageNewestFirstAndReadingMarksIt) {
    // Moves the clock far from its starting time, so that the send time checked below has to
    // follow the clock.
    clock_.advance(std::chrono::hours(24 * 400));
    ASSERT_TRUE(
        post({.kind = kNoticeEmailKind, .texts = {{LanguageCode::kEnglish, {"News", {}}}}}));
    // Posted second, so the newest-first order has to put it in row 0, before the news.
    ASSERT_TRUE(post(rewardMail({{2, 0, 100}})));

    const auto rows = list(LanguageCode::kGerman).mails;
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.at(0).emailListText, "Rangbelohnung");
    EXPECT_EQ(rows.at(0).emailKind, kRewardEmailKind);
    EXPECT_EQ(rows.at(1).emailListText, "News") << "English stands in";
    EXPECT_EQ(rows.at(0).emailSendTime, static_cast<std::uint32_t>(clock_.calendarSeconds()));
    EXPECT_EQ(rows.at(0).emailReadFlag, 0);

    // The request names only the mail. The German body follows from the list request before it,
    // which asked for German.
    const Detail detail =
        ask<Detail>(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(rows.at(0).emailID));
    EXPECT_EQ(detail.mail.emailBody, R"([{"paragraph":"Gut gekämpft."}])");
    EXPECT_EQ(detail.mail.emailRewardTakenFlag, 0);
    EXPECT_EQ(list().mails.at(0).emailReadFlag, 1);
    // No mail in the box has this ID.
    EXPECT_EQ(ask<Detail>(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(77)).getErrorCode(),
              1);
}

// The lobby shows the mail badge from the login on while a mail of the box is unread.
TEST_F(MailTest, TheLoginAndTheProfileTellOfUnreadMail) {
    // Each call makes a new connection, so the answer comes from the login itself and not from
    // something the client heard earlier.
    const auto loginSays = [this] {
        peer_.emplace(server_->port());
        return peer_->logInAsGuest().account.hasNewMail;
    };
    EXPECT_FALSE(loginSays()) << "an empty box";
    ASSERT_TRUE(post(rewardMail({{2, 0, 100}})));
    ASSERT_TRUE(
        post({.kind = kNoticeEmailKind, .texts = {{LanguageCode::kEnglish, {"News", {}}}}}));
    EXPECT_TRUE(loginSays());
    EXPECT_TRUE(peer_->profile().hasNewMail);

    const auto rows = list().mails;
    // Reads only one of the two mails; the flag has to stay until the other is read as well.
    ask<Detail>(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(rows.at(0).emailID));
    EXPECT_TRUE(loginSays()) << "one is still unread";
    ask<Detail>(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(rows.at(1).emailID));
    EXPECT_FALSE(peer_->profile().hasNewMail);
    EXPECT_FALSE(loginSays());
}

TEST_F(MailTest, AttachmentsAreTakenOnceAndSurviveARestartAsTaken) {
    ASSERT_TRUE(post(rewardMail({{2, 0, 100}, {1, 0, 5}})));
    const std::uint32_t id = list().mails.at(0).emailID;
    const Account before = account();
    EXPECT_FALSE(
        ask<Taken>(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(id)).failed());
    EXPECT_EQ(account().gold, before.gold + 100);
    EXPECT_EQ(account().diamonds, before.diamonds + 5);
    // The second take is refused with code 1, and the gold below must still hold the 100 just
    // once.
    EXPECT_EQ(
        ask<Taken>(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(id)).getErrorCode(),
        1);
    EXPECT_EQ(account().gold, before.gold + 100);

    peer_.reset();
    restart();
    logInAgain();
    const auto row = list().mails.at(0);
    // The mail stays in the box after its reward is taken; only the flag changes, and it has to
    // outlast the restart.
    EXPECT_EQ(row.emailRewardTakenFlag, 1);
    EXPECT_EQ(ask<Detail>(ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(id))
                  .mail.emailRewardTakenFlag,
              1);
}

TEST_F(MailTest, BoostsAndSpeedUpItemsAreAddedToWhatTheAccountHolds) {
    // One hour of double gold is already running, so the test can tell adding to a boost from
    // replacing it.
    server_->editAccount(kPlayer, [&](Account& account) {
        grantBoost(account, GameBufferMarkEnumType::DoubleGoldTime, 3600, clock_.calendarSeconds());
    });
    ASSERT_TRUE(post(rewardMail({{7, 0, 2}, {9, 0, 1}, {15, 60, 3}})));
    const std::uint32_t id = list().mails.at(0).emailID;
    ASSERT_FALSE(
        ask<Taken>(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(id)).failed());

    std::map<GameBufferMarkEnumType, std::uint16_t> hours;
    for (const auto& boost : boostsLeft(account(), clock_.calendarSeconds())) {
        // A boost that is missing from the account gets no entry here, and the lookups below then
        // read 0 and fail.
        hours[boost.kind] = boost.hoursLeft;
    }
    // For this kind the attachment's number counts days: 2 days are 48 hours.
    EXPECT_EQ(hours[GameBufferMarkEnumType::DoubleExperienceTime], 48);
    // One day from the mail and the hour already running: 24 + 1.
    EXPECT_EQ(hours[GameBufferMarkEnumType::DoubleGoldTime], 25) << "added to the running one";
    // For speed-up items the attachment's ID is the length in minutes and its number the amount.
    // The account starts with one item of 60 minutes and the mail adds three.
    EXPECT_EQ(account().part<AcademyAccount>().speedUpItems.at(60), 1 + 3);
}

} // namespace
} // namespace grumbleton::server
