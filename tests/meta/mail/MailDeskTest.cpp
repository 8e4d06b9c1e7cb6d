/*
 * Plays the mail box through the lobby against a test server: each test seeds the account, lets
 * the lobby load, opens the box and acts on it by touch where there is a mail to read. Where
 * something is taken, the result is checked both in the client's player info and in the server's
 * account. The helpers go in the order enter, openBox, read, since each one needs what the one
 * before put on screen.
 */
#include <algorithm>

#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/CommonUILayer.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/mail/GameEmailBoxLayer.h"
#include "meta/mail/GameSpecifiedEmailDetailInfoLayer.h"
#include "meta/mail/MailDesk.h"
#include "meta/mail/MailFlow.h"
#include "net/MailMessages.h"
#include "server/topics/academy/AcademyAccount.h"
#include "server/topics/mail/MailState.h"
#include "server/topics/shop/Boosts.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using server::Account;
using server::MailState;
using server::StoredMail;

/// The mail button, as the lobby's flow offers it.
class MailOnly : public LobbyFlow {
public:
    explicit MailOnly(MainMenuScene& lobby) : LobbyFlow(lobby), desk(lobby, notices()) {
        lobby.offer(LobbyEntry::Mail,
                    [this](Node*) { desk.onResponseGameEmailBoxBtnClickedEndEvent(); });
    }
    MailDesk desk;
};

// Every letter gets the same sending time, so the time cannot decide their order. An attachment is
// a kind, a second number that some kinds use, and an amount: {2, 0, 300} pays 300 gold.
StoredMail mail(std::uint32_t id, std::uint8_t kind, bool read,
                ArrayList<SingleEmailRewardInfo> attachments = {}) {
    return {.id = id,
            .kind = kind,
            .isRead = read,
            .sentAt = 1'700'000'000,
            .texts = {{0, {"Letter " + std::to_string(id), {"First line.", "Second line."}}}},
            .attachments = std::move(attachments)};
}

class MailDeskTest : public OnlineTest {
protected:
    // The registry is shared and outlives a single test, so it is emptied before and after.
    // MailFlow goes in before enter builds the lobby, through which desk() finds the flow.
    MailDeskTest() {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<MailFlow>();
    }
    ~MailDeskTest() override { LobbyFlows::shared().clear(); }

    void enter(const AccountEdit& prepare) {
        logIn(prepare);
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }
    MailDesk& desk() const { return lobby_->flow<MailFlow>()->desk(); }
    void openBox() {
        lobby_->open(LobbyEntry::Mail);
        wait(1.5F);
    }
    /// Touches a row at its middle, which lies in the box's list.
    void read(std::uint32_t id) {
        tap(desk().getBox()->getRow(id));
        wait(1);
    }
    std::vector<std::uint32_t> rowsTopDown() const {
        std::vector<std::pair<float, std::uint32_t>> rows;
        for (const ServerSingleEmailSummaryInfo& summary : desk().getBox()->getSummaries()) {
            // Height grows upwards, so the negated height makes an ascending sort put the top row
            // first: rows at 300 and 200 become -300 and -200, and the one at 300 leads.
            rows.emplace_back(-desk().getBox()->getRow(summary.emailID)->getPositionY(),
                              summary.emailID);
        }
        std::ranges::sort(rows);
        std::vector<std::uint32_t> ids;
        for (const auto& [y, id] : rows) {
            ids.push_back(id);
        }
        return ids;
    }

    MainMenuScene* lobby_ = nullptr;
};

TEST_F(MailDeskTest, ReadingAMailAndTakingItsAttachmentsPaysOnceAndSortsItWithTheFinished) {
    enter([](Account& account) {
        account.part<MailState>().mails = {mail(1, kNoticeEmailKind, true),
                                           mail(2, kRewardEmailKind, false, {{2, 0, 300}}),
                                           mail(3, kRewardEmailKind, true, {{1, 0, 7}})};
        account.part<MailState>().lastID = 3;
    });
    openBox();
    ASSERT_NE(desk().getBox(), nullptr);
    // Newest first from the server; unread, then to take, then the rest.
    EXPECT_EQ(rowsTopDown(), (std::vector<std::uint32_t>{2, 3, 1}));

    // The list's beams and the box's close button would stand out beside the narrower mail.
    const Node* furniture[] = {findByPicture("ui_frame_style_01e_up.png", desk().getBox()),
                               findByPicture("ui_frame_style_01e_down.png", desk().getBox()),
                               findByPicture("ui_button_close_frame.png", desk().getBox())};
    const auto shown = [&furniture] {
        return std::ranges::all_of(furniture, [](const Node* node) { return node->isVisible(); });
    };
    // This comes before the first call of shown(), which follows every pointer without a check.
    ASSERT_TRUE(std::ranges::none_of(furniture, [](const Node* node) { return node == nullptr; }));
    EXPECT_TRUE(shown());

    const int gold = playerInfo().getGold();
    read(2);
    ASSERT_NE(desk().getDetail(), nullptr);
    EXPECT_TRUE(desk().getDetail()->hasTakeButton());
    EXPECT_NE(findByPicture("ui_icon_softcurrencybig.png", desk().getDetail()), nullptr);
    // The same three nodes are looked at again once the mail is closed, so the box must hide them
    // and not remove them.
    EXPECT_TRUE(
        std::ranges::none_of(furniture, [](const Node* node) { return node->isVisible(); }));

    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", desk().getDetail()));
    wait(1);
    EXPECT_EQ(playerInfo().getGold(), gold + 300);
    EXPECT_EQ(account().gold, playerInfo().getGold());
    EXPECT_FALSE(desk().getDetail()->hasTakeButton());

    tap(findByPicture("ui_button_return_normal.png", desk().getDetail()));
    wait(1);
    EXPECT_EQ(desk().getDetail(), nullptr);
    EXPECT_TRUE(shown());
    // Mail 2 is now read and taken and joins notice 1 among the finished, ahead of it because the
    // server lists the newest first. Mail 3, still to take, moves to the top.
    EXPECT_EQ(rowsTopDown(), (std::vector<std::uint32_t>{3, 2, 1})) << "the taken mail goes down";
    EXPECT_TRUE(account().part<MailState>().mails.at(1).isTaken);
}

TEST_F(MailDeskTest, ABoostTakenFromAMailRunsOnThePortraitBlockAsOnTheServer) {
    enter([](Account& account) {
        // Kind 7 gives double experience in days: 2 of them are the 48 hours expected below. Kind
        // 15 adds speed-up items, here 3 under the key 60, beside the one the account is expected
        // to have already.
        account.part<MailState>().mails = {
            mail(1, kRewardEmailKind, false, {{7, 0, 2}, {15, 60, 3}})};
        account.part<MailState>().lastID = 1;
    });
    auto* block = lobby_->getCommonUILayer()->getPlayerPortraitLayer();
    // With no sprite here, the one found after the taking must come from the mail.
    ASSERT_EQ(block->getGameBufferSpriteByGameBufferMarkEnumType(
                  GameBufferMarkEnumType::DoubleExperienceTime),
              nullptr);
    openBox();
    read(1);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", desk().getDetail()));
    wait(1);

    EXPECT_NE(block->getGameBufferSpriteByGameBufferMarkEnumType(
                  GameBufferMarkEnumType::DoubleExperienceTime),
              nullptr);
    EXPECT_EQ(playerInfo()
                  .getSingleAccordingTimeCountGameBufferInfoIntoArray(
                      GameBufferMarkEnumType::DoubleExperienceTime)
                  .hoursLeft,
              48);
    const auto onServer = server::boostsLeft(account(), clock().calendarSeconds());
    ASSERT_EQ(onServer.count(), 1);
    EXPECT_EQ(onServer.at(0).hoursLeft, 48);
    EXPECT_EQ(account().part<server::AcademyAccount>().speedUpItems.at(60), 1 + 3);
}

TEST_F(MailDeskTest, WhateverHappensToTheTakingTheGoldIsWhatTheServerHolds) {
    using server::Mishap;
    // With the request refused or lost, nothing is taken and no gold moves. With the reply or the
    // connection dropped, the server has already paid, so its account stands 300 ahead until the
    // client catches up. Each pass logs in again with a fresh unread mail.
    for (const Mishap mishap :
         {Mishap::Refuse, Mishap::LoseRequest, Mishap::DropReply, Mishap::DropConnection}) {
        SCOPED_TRACE(static_cast<int>(mishap));
        enter([](Account& account) {
            account.part<MailState>().mails = {mail(1, kRewardEmailKind, false, {{2, 0, 300}})};
            account.part<MailState>().lastID = 1;
        });
        openBox();
        read(1);
        ASSERT_NE(desk().getDetail(), nullptr);
        // The mishap is tied to the type of the taking request, so opening the box and reading the
        // mail go undisturbed.
        server().arrange(ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest::kType, mishap);
        tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", desk().getDetail()));
        ASSERT_TRUE(waitUntil([this] { return !lobby_->requests().isWaiting(); }, 12));
        wait(1);
        // Either prompt may end the taking; it has to be answered before the client's gold is
        // compared with the server's.
        if (findPrompt(ErrorId::kNotConnected) != nullptr) {
            answerPrompt(ErrorId::kNotConnected);
        } else {
            answerPrompt(ErrorId::kDataOutOfStep);
        }
        wait(2);
        EXPECT_EQ(playerInfo().getGold(), account().gold);
        EXPECT_EQ(account().part<MailState>().mails.at(0).isTaken,
                  mishap == Mishap::DropReply || mishap == Mishap::DropConnection);
    }
}

TEST_F(MailDeskTest, AnEmptyBoxSaysSo) {
    enter([](Account&) {});
    openBox();
    ASSERT_NE(desk().getBox(), nullptr);
    // An empty box has no scrolling content at all, so code that reaches for that layer must
    // expect null.
    EXPECT_EQ(desk().getBox()->getGameEmailBoxScrollViewContentLayer(), nullptr);
    EXPECT_NE(findByText("No mail yet. The pigeon is resting.", desk().getBox()), nullptr);
}

} // namespace
} // namespace grumbleton
