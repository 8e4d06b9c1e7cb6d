/*
 * Redeems gift codes from a JSON file that each test writes, and checks the refusal codes and the
 * mail that brings the goods. `useCodes` has to come first in a test that needs codes, since it
 * restarts the server on the new file and logs the guest in again. `redeem` then turns the reply
 * into one number to compare.
 */
#include <fstream>

#include "data/Settings.h"
#include "net/MailMessages.h"
#include "net/ProgressionMessages.h"
#include "server/topics/redeem/GiftCodes.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using Redeemed = ClientSendGotGameRedeemCodeRewardInfoResponse;
using List = ClientGotCurrentMailBoxAllEmailInfoResponse;
using Taken = ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse;

// These tests leave the clock at its starting time, so time limits built from this value lie
// exactly at, before or after the server's present.
constexpr std::int64_t kNow = ManualClock::kDefaultCalendarTime.count();

class RedeemTest : public TopicTest {
protected:
    RedeemTest() { useCodes(R"({"codes": []})"); }

    void useCodes(const std::string& json) {
        const auto file = folder_.path() / "gift-codes.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the server restarts and reads it.
        std::ofstream(file) << json;
        settings_.giftCodes = file;
        peer_.reset();
        restart();
        logInAgain();
    }
    int redeem(const std::string& code) {
        const Redeemed reply = ask<Redeemed>(ClientSendGotGameRedeemCodeRewardInfoRequest(code));
        // Success is -1 because 0 is itself one of the refusal codes.
        return reply.failed() ? reply.getErrorCode() : -1;
    }
    List mails(std::uint8_t language = LanguageCode::kEnglish) {
        return ask<List>(ClientGotCurrentMailBoxAllEmailInfoRequest(language));
    }
};

TEST_F(RedeemTest, ACodeIsTakenOnceByAnAccountAndItsGoodsComeByMail) {
    useCodes(R"({"codes": [{"code": "Tavern01",
                           "attachments": [{"kind": 2, "amount": 500}, {"kind": 1, "amount": 5}]}]})");
    const Account before = account();
    EXPECT_EQ(redeem("tAVERN01"), -1) << "in any case";
    EXPECT_EQ(account().gold, before.gold) << "paid by the mail, not at once";
    const List box = mails(LanguageCode::kGerman);
    ASSERT_EQ(box.mails.count(), 1);
    // The code in the file brings no mail text of its own, so this is the standard title in
    // German.
    EXPECT_EQ(box.mails.at(0).emailListText, "Dein Geschenk");
    EXPECT_FALSE(ask<Taken>(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(
                                box.mails.at(0).emailID))
                     .failed());
    EXPECT_EQ(account().gold, before.gold + 500);
    EXPECT_EQ(account().diamonds, before.diamonds + 5);

    // Code 2 means that the account has had this code; the other spelling does not make it a new
    // one.
    EXPECT_EQ(redeem("TAVERN01"), 2);
    peer_.reset();
    restart();
    logInAgain();
    EXPECT_EQ(redeem("tavern01"), 2) << "remembered across a restart";
    EXPECT_EQ(mails().mails.count(), 1);
}

TEST_F(RedeemTest, EachRefusalHasItsCodeAndChangesNothing) {
    useCodes(R"({"codes": [
        {"code": "LATE", "until": )" +
             std::to_string(kNow) + R"(,
         "attachments": [{"kind": 2, "amount": 1}]},
        {"code": "SOON", "from": )" +
             std::to_string(kNow + 60) + R"(,
         "attachments": [{"kind": 2, "amount": 1}]},
        {"code": "VETERAN", "level": 30, "attachments": [{"kind": 2, "amount": 1}]},
        {"code": "NOTHING", "attachments": []}]})");
    // 0 is for input that cannot be a code, such as an empty one or one with a hyphen; 1 is
    // unknown, 3 outside its time, 4 too low a level and 5 nothing to give. LATE ends exactly at
    // `kNow` and is refused, so `until` is the first second at which a code no longer counts.
    const struct {
        std::string code;
        int error;
    } cases[] = {
        {"", 0},     {"TOOLONGCODE", 0}, {"AB-12", 0},   {"ÄB", 0},      {"NOSUCH", 1},
        {"LATE", 3}, {"SOON", 3},        {"VETERAN", 4}, {"NOTHING", 5},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(redeem(each.code), each.error) << each.code;
    }
    EXPECT_EQ(mails().mails.count(), 0);
    EXPECT_TRUE(account().part<RedeemedCodes>().codes.empty());
}

TEST_F(RedeemTest, ADamagedFileRedeemsNothingAndSaysSo) {
    // The last two files do list "AB", yet it is refused like the rest: one bad entry voids the
    // whole file.
    for (const char* json :
         {"{", R"({"codes": [{"code": "A-B"}]})", R"({"codes": [{"code": "AB"}, {"code": "ab"}]})",
          R"({"codes": [{"code": "AB", "mail": {"de": {"title": "x"}}}]})"}) {
        useCodes(json);
        EXPECT_EQ(redeem("AB"), 5) << json;
    }
}

} // namespace
} // namespace grumbleton::server
