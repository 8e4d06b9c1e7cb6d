/*
 * Checks how accounts are stored and how request handlers act on them. The first tests turn an
 * account document into an Account with its topic parts and back. The others install their own
 * handler for the account info request and let it push messages to, and edit the account of, a
 * second player. They show that edits and pushes take effect together when a request succeeds, and
 * not at all when it is refused or fails.
 */
#include <atomic>

#include "net/ProfileMessages.h"
#include "server/Exchange.h"
#include "server/store/AccountDocument.h"
#include "server/topics/dojo/PracticeGame.h"
#include "server/topics/shop/ShopAccount.h"
#include "server/topics/story/StoryAccount.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

/// Written when every field below was the account's own.
constexpr const char* kEarlierDocument =
    R"({"diamonds":310,"energyFullAt":[[3,1700000600]],"experience":40,)"
    R"("festivalProgress":"1100","freeUsesTakenAt":1699990000,"gold":1234,)"
    R"("heroes":[[2,{"experience":5,"level":3,"rageSkills":[{"enhanced":true,"id":7}],)"
    R"("skin":0,"talents":1}]],"level":2,"lordshipPoints":499,"portrait":4,"portraits":[4,5],)"
    R"("practice":{"diamonds":{"base":1,"boostBonus":0,"lordshipBonus":1},)"
    R"("experience":{"base":80,"boostBonus":0,"lordshipBonus":1},)"
    R"("gold":{"base":190,"boostBonus":0,"lordshipBonus":7},)"
    R"("heroes":[{"experience":5,"hero":2,"level":3,"levelledUp":1,"maxExperience":180}],)"
    R"("unsettled":false},"praiseFlags":1,"rageSkills":[[7,true]],"skins":[9],)"
    R"("specialCardUses":3,"specialCards":[[11,2]],"storyProgress":"777","vipValue":60})";

// The checks sample fields that now live in different parts, and the last one compares the whole
// text, so a field that was read but not written back would show.
TEST(AccountDocument, AnEarlierDocumentReadsIntoTheTopicsPartsAndIsWrittenBackAsItWas) {
    const std::optional<Account> account = readAccountDocument(kEarlierDocument);
    // An assertion, because the lines below dereference the optional.
    ASSERT_TRUE(account);
    EXPECT_EQ(account->gold, 1234);
    EXPECT_EQ(account->storyProgress, "777");
    EXPECT_EQ(account->heroes.at(2).rageSkills.at(0).rageSkillID, 7);
    EXPECT_EQ(account->part<StoryAccount>().festivalProgress, "1100");
    EXPECT_EQ(account->part<ShopAccount>().freeUsesTakenAt, 1699990000U);
    // The document's base of 190 and lordshipBonus of 7; its boostBonus is 0.
    EXPECT_EQ(account->part<PracticeGame>().gold, (GameRewardAssembleInfo{190, 7}));
    EXPECT_EQ(account->part<PracticeGame>().heroResults.at(0).maxExperienceAfter, 180U);

    // The comparison is by character, so the alphabetical order of the keys and the lack of spaces
    // count as well.
    EXPECT_EQ(writeAccountDocument(*account), kEarlierDocument);
}

TEST(AccountDocument, APartThatNoTopicKeepsIsNeverLostQuietly) {
    // A type local to this test, so no topic can know how to store it. The account still accepts
    // it as a part, and writing must throw instead of leaving it out.
    struct Unkept {
        int value = 0;
    };
    Account account;
    account.part<Unkept>().value = 1;
    EXPECT_THROW(writeAccountDocument(account), std::logic_error);
}

/// Two players, each on a connection of their own.
class OtherPlayersTest : public ServerTest {
protected:
    // Ids follow the order of the first logins, so the asker is kPlayer with 1, and 3 belongs to
    // no account.
    static constexpr PlayerId kOther = 2;
    static constexpr PlayerId kNobody = 3;

    OtherPlayersTest() {
        // The asker must log in first to get id 1. The devices differ, or both peers would share
        // one account.
        asker_.logInAsGuest("0A-0B");
        other_.logInAsGuest("0C-0D");
        // Tells the other player, and somebody who is not logged in, of a balance.
        server_->replaceHandler(
            GetAccountInfoTeleRequest::kType, [this](Exchange& exchange, const TelegramBase&) {
                // A push to somebody absent must neither fail the request nor hold up the next
                // push.
                exchange.push(kNobody, ServerAsynchronousUpdateClientPlayerCurrencyInfo(1));
                // The counter also rises for refused requests, so a number that arrives tells
                // which request sent it.
                exchange.push(kOther, ServerAsynchronousUpdateClientPlayerCurrencyInfo(++sent_));
                exchange.edit().gold = static_cast<std::int32_t>(sent_.load());
                // The refusal comes after the pushes and the edit, so these have to be discarded
                // although they were already made.
                if (refuses_) {
                    exchange.refuse();
                } else {
                    exchange.reply(GetAccountInfoTeleResponse());
                }
            });
    }

    // Waits for the next message and throws if it is not a currency push, so anything sent in
    // between is noticed.
    std::uint32_t pushedToTheOther() const {
        return other_.expect<ServerAsynchronousUpdateClientPlayerCurrencyInfo>().diamonds;
    }

    TestPeer asker_ = connect();
    TestPeer other_ = connect();
    // Atomic because the handler runs on a thread of the server while the test's thread sets or
    // waits.
    std::atomic<std::uint32_t> sent_ = 0;
    std::atomic<bool> refuses_ = false;
};

TEST_F(OtherPlayersTest, AHandlerReachesAnotherLoggedInPlayerAfterItsCommit) {
    EXPECT_FALSE(asker_.ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).failed());
    EXPECT_EQ(pushedToTheOther(), 1U);
    EXPECT_EQ(server_->account(kPlayer).gold, 1);

    // Nothing of a refused request reaches anybody: the other player's next message is its reply.
    refuses_ = true;
    EXPECT_TRUE(asker_.ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).failed());
    // The refused request raised the counter to 2. Had its push gone out, it would arrive before
    // this reply and ask would throw.
    other_.ask<ClientSendGotGamePlayerInfoResponse>(ClientSendGotGamePlayerInfoRequest());
    // Still the 1 of the first request and not 2, so the edit was dropped with the refusal.
    EXPECT_EQ(server_->account(kPlayer).gold, 1);

    // A mishap of the asker's connection leaves the other player's news alone.
    refuses_ = false;
    server_->arrange(GetAccountInfoTeleRequest::kType, Mishap::DropReply);
    // Sent without waiting, since the reply is dropped and ask would throw. The push carries 3,
    // because the refused request used up 2.
    asker_.send(GetAccountInfoTeleRequest());
    EXPECT_EQ(pushedToTheOther(), 3U);
}

TEST_F(OtherPlayersTest, AHandlerChangesAnotherPlayersAccountWithItsOwnOrNotAtAll) {
    server_->replaceHandler(GetAccountInfoTeleRequest::kType,
                            [this](Exchange& exchange, const TelegramBase&) {
                                // Moves 10 gold from the asker to the other player, so half a
                                // transfer would show in one of the two balances.
                                exchange.edit().gold -= 10;
                                exchange.edit(kOther).gold += 10;
                                if (refuses_) {
                                    exchange.refuse();
                                } else {
                                    exchange.reply(GetAccountInfoTeleResponse());
                                }
                            });
    // Serves for both players, as fresh accounts hold the same gold.
    const std::int32_t before = server_->account(kOther).gold;
    asker_.ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest());
    refuses_ = true;
    asker_.ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest());
    // Two requests were sent but 10 gold moved once, because the second was refused.
    EXPECT_EQ(server_->account(kPlayer).gold, before - 10);
    EXPECT_EQ(server_->account(kOther).gold, before + 10);

    // The other player's own next change starts from the gift.
    const std::uint16_t portrait = server_->account(kOther).portraitID;
    // Sets the portrait the player already has, so nothing but the write itself is tested. A save
    // from a copy older than the gift would take the 10 gold away again.
    EXPECT_FALSE(
        other_.ask<SetPlayerPortaintResponse>(SetPlayerPortaintRequest(portrait)).failed());
    EXPECT_EQ(server_->account(kOther).gold, before + 10);

    // A player who has no account makes the whole request fail.
    server_->replaceHandler(GetAccountInfoTeleRequest::kType,
                            [](Exchange& exchange, const TelegramBase&) {
                                // Made before the edit that fails, so it has to be undone: the
                                // asker keeps before - 10 and does not drop to 0, even though the
                                // handler goes on to reply.
                                exchange.edit().gold = 0;
                                exchange.edit(kNobody).gold = 1;
                                exchange.reply(GetAccountInfoTeleResponse());
                            });
    EXPECT_TRUE(asker_.ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).failed());
    EXPECT_EQ(server_->account(kPlayer).gold, before - 10);
}

} // namespace
} // namespace grumbleton::server
