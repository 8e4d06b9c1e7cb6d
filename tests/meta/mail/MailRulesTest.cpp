/*
 * Checks the mail rules as plain functions, on hand-made summaries and a player in memory: the
 * order of the rows, the finished look, and what attachments do to balances and medals. No lobby
 * or server takes part.
 */
#include <gtest/gtest.h>

#include "data/GameTables.h"
#include "data/PlayerInfo.h"
#include "meta/mail/MailRules.h"

namespace grumbleton {
namespace {

ServerSingleEmailSummaryInfo summary(std::uint32_t id, std::uint8_t kind, int read, int taken) {
    return {kind, static_cast<std::uint8_t>(read), static_cast<std::uint8_t>(taken), id, 0, "", ""};
}

std::vector<std::uint32_t> idsInOrder(const ArrayList<ServerSingleEmailSummaryInfo>& mails) {
    std::vector<std::uint32_t> ids;
    // mailRowOrder gives positions in the list, not ids. Each position returned becomes one id, so
    // a mail placed twice or left out shows in the comparison.
    for (const std::size_t index : mailRowOrder(mails)) {
        ids.push_back(mails[index].emailID);
    }
    return ids;
}

TEST(MailRows, UnreadComeFirstThenRewardsToTakeThenTheRestEachOnce) {
    // A read notice, B unread reward, C read reward to take, D read reward taken.
    EXPECT_EQ(idsInOrder({summary(1, 0, 1, 0), summary(2, 1, 0, 0), summary(3, 1, 1, 0),
                          summary(4, 1, 1, 1)}),
              (std::vector<std::uint32_t>{2, 3, 1, 4}));
    // An unread mail already taken is placed once, and a read mail of another kind is placed.
    EXPECT_EQ(idsInOrder({summary(1, 1, 0, 1), summary(2, 5, 1, 0), summary(3, 5, 1, 1),
                          summary(4, 0, 0, 0)}),
              (std::vector<std::uint32_t>{1, 4, 2, 3}));
}

// Taking counts even for an unread mail, while reading finishes only a notice: the read reward in
// the last line still has something to take.
TEST(MailRows, ARowLooksDoneWhenTakenOrAReadNotice) {
    EXPECT_TRUE(isDoneLook(summary(1, 1, 0, 1)));
    EXPECT_TRUE(isDoneLook(summary(1, 0, 1, 0)));
    EXPECT_FALSE(isDoneLook(summary(1, 0, 0, 0)));
    EXPECT_FALSE(isDoneLook(summary(1, 1, 1, 0)));
}

TEST(MailAttachments, BalancesStopAtTheLimitAndExperienceStaysWithinTheLevel) {
    const struct {
        std::uint8_t kind;
        std::uint32_t amount;
        int diamonds, gold, experience;
    } cases[] = {
        {1, 5, 9'999'995, 100, 950},
        {1, 10, 9'999'999, 100, 950},
        {2, 20'000'000, 9'999'990, 9'999'999, 950},
        {3, 100, 9'999'990, 100, 950},
        {3, 50, 9'999'990, 100, 1000},
        {9, 2, 9'999'990, 100, 950},
    };
    // Each case gets a fresh player, so amounts never add up across cases. 10 diamonds on
    // 9,999,990 stop at 9,999,999, but 100 experience on 950 would pass 1000 and is left out
    // entirely, where 50 just fits. Kind 9 touches none of the three.
    for (const auto& each : cases) {
        GameTables tables{GameTables::packagedLoader()};
        PlayerInfo player{tables};
        player.setDiamond(9'999'990);
        player.setGold(100);
        player.setMaxExp(1000);
        player.setCurrentExp(950);
        applyMailAttachments(player, tables.medals(),
                             {.emailRewardList = {{each.kind, 0, each.amount}}});
        EXPECT_EQ(player.getDiamond(), each.diamonds) << int{each.kind} << " " << each.amount;
        EXPECT_EQ(player.getGold(), each.gold) << int{each.kind};
        EXPECT_EQ(player.getCurrentExp(), each.experience) << int{each.kind} << " " << each.amount;
    }
}

TEST(MailAttachments, AKnownMedalTakesTheNextSlotWhileOneIsFreeAndItsOwnDate) {
    // With five medals owned the new one takes slot 6; with six owned no slot is free and it gets
    // position 0.
    for (const auto& [owned, slot] : {std::pair{5, 6}, std::pair{6, 0}}) {
        GameTables tables{GameTables::packagedLoader()};
        tables.loadAllData();
        PlayerInfo player{tables};
        for (int medal = 0; medal < owned; ++medal) {
            player.insertPlayerSingleMedalIntoMedalList(
                {.medalID = static_cast<std::uint8_t>(medal)});
        }
        // 0x109 is 256 + 9, and the medal is named by the low byte, 9, which is also the key of
        // its date. 250 matches no medal and adds none.
        applyMailAttachments(player, tables.medals(),
                             {.emailRewardList = {{4, 0, 0x109}, {4, 0, 250}},
                              .emailRewardDateText = {{9, "2016/03/09"}}});
        ASSERT_EQ(player.getPlayerMedalList().size(), owned + 1U) << "medal 250 is unknown";
        const ServerSingleMedalInfo& got = player.getPlayerMedalList().at(owned);
        EXPECT_EQ(got.medalID, 9);
        EXPECT_EQ(got.displayPosition, slot);
        EXPECT_EQ(got.gotDateText, "2016/03/09");
    }
}

} // namespace
} // namespace grumbleton
