/*
 * Tests gift codes from the settings button to the mail they bring, with a server that reads its
 * codes from a file written here. The fixture prepares codes, server, flows and lobby in that
 * order; a test then opens the dialog, types a code, confirms and reads the prompt at once, before
 * it rises out of sight. Results are checked on both sides: the dialog's texts and the mails in
 * the server's account. The last test checks the mapping from reply to prompt without any dialog.
 */
#include <fstream>

#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyTest.h"
#include "lobby/settings/SettingLayer.h"
#include "lobby/settings/SettingsFlow.h"
#include "meta/mail/GameEmailBoxLayer.h"
#include "meta/mail/MailFlow.h"
#include "meta/redeem/GameRedeemCodeInputLayer.h"
#include "meta/redeem/RedeemCodeFlow.h"
#include "net/ProgressionMessages.h"
#include "server/topics/mail/MailState.h"
#include "server/topics/redeem/GiftCodes.h"

namespace grumbleton {
namespace {

using Request = ClientSendGotGameRedeemCodeRewardInfoRequest;

std::string promptText(int entry) {
    return languageText().getSettingLayerLabelInfo()[entry];
}

/// The settings' gift code button, the dialog and the mail that a code brings.
class RedeemCodeTest : public LobbyTest {
protected:
    RedeemCodeTest() {
        const auto file = dataFolder() / "gift-codes.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the server starts and reads it.
        std::ofstream(file) << R"({"codes": [
            {"code": "TAVERN01", "attachments": [{"kind": 2, "amount": 500}]},
            {"code": "Veteran", "level": 40, "attachments": [{"kind": 1, "amount": 9}]}]})";
        server::ServerSettings settings;
        settings.giftCodes = file;
        startServer(settings);
        // Registered before enter, as the lobby is built from the flows listed at that time.
        LobbyFlows::shared().add<SettingsFlow>();
        LobbyFlows::shared().add<RedeemCodeFlow>();
        LobbyFlows::shared().add<MailFlow>();
        logIn();
        enter();
    }

    GameRedeemCodeInputLayer* dialog() { return lobby_->flow<RedeemCodeFlow>()->getDialog(); }

    void openDialog() {
        tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
        wait(1);
        ASSERT_NE(find<SettingLayer>(), nullptr);
        tap(findByText(promptText(22), find<SettingLayer>()));
        wait(1);
        ASSERT_NE(dialog(), nullptr);
    }
    /// Types into the field, as the player does, and finishes with the return key.
    void typeCode(std::string_view text) {
        EditBox* box = dialog()->getEditBox();
        tap(box);
        pressKey(Key::End);
        // Deletes from the end until the field is empty. The check for editing stops the loop if
        // the field has lost the input, when backspaces would change nothing. An empty text types
        // nothing more, so typeCode("") clears the field.
        while (box->isEditing() && !box->getText().empty()) {
            pressKey(Key::Backspace);
        }
        type(text);
        pressKey(Key::Return);
    }
    void confirm() {
        tap(dialog()->getConfirmButton());
        // Long enough for the reply, short enough for the prompt to be still on the screen when it
        // is read next.
        wait(0.2F);
    }
    /// The text of the prompt that rises now; empty for none.
    std::string prompt() {
        Node* plate = dialog()->getPrompt();
        return plate != nullptr && !visibleTexts(plate).empty() ? visibleTexts(plate).front() : "";
    }
    // A running total, so a test compares it with a value taken earlier to learn whether anything
    // was sent.
    std::uint64_t requestsHandled() { return server().newestTraffic().requestsHandled; }
};

TEST_F(RedeemCodeTest, ACodeBringsItsMailOnceAndTheDialogStaysForTheNext) {
    openDialog();
    // Eleven characters are typed and eight remain. The code is listed in capitals, so its
    // acceptance also shows that case does not matter.
    typeCode("tavern01xyz");
    EXPECT_EQ(dialog()->getEditBox()->getText(), "tavern01") << "cut to eight characters";
    confirm();
    EXPECT_EQ(prompt(), promptText(31));
    EXPECT_EQ(dialog()->getEditBox()->getText(), "");
    EXPECT_EQ(dialog()->getCurrentPlayerInputGameRedeemCodeInfo(), "");
    EXPECT_EQ(account().part<server::MailState>().mails.size(), 1U);
    wait(2);
    EXPECT_EQ(dialog()->getPrompt(), nullptr) << "risen and gone";

    typeCode("TAVERN01");
    confirm();
    EXPECT_EQ(prompt(), promptText(27)) << "used";
    EXPECT_EQ(dialog()->getEditBox()->getText(), "TAVERN01") << "kept after a refusal";
    wait(2);
    typeCode("NOSUCH1");
    confirm();
    EXPECT_EQ(prompt(), promptText(26)) << "unknown";
    wait(2);
    // Listed with a level of 40, above that of the fresh account. The number of mails below stays
    // at one, so none of the three refusals paid anything.
    typeCode("veteran");
    confirm();
    EXPECT_EQ(prompt(), promptText(29)) << "level too low";
    EXPECT_EQ(account().part<server::MailState>().mails.size(), 1U);
}

TEST_F(RedeemCodeTest, WhatIsNotSentStaysHereAndAnEmptiedFieldSendsNothing) {
    openDialog();
    const std::uint64_t before = requestsHandled();
    typeCode("ab-12");
    confirm();
    EXPECT_EQ(prompt(), promptText(25));
    wait(2);
    typeCode("ÄÖÜßäöüéèê");
    // Ten letters of two bytes each are cut to eight letters, 16 bytes: the limit counts
    // characters and never splits one.
    EXPECT_EQ(dialog()->getCurrentPlayerInputGameRedeemCodeInfo(), "ÄÖÜßäöüé");
    confirm();
    EXPECT_EQ(prompt(), promptText(25)) << "eight characters in sixteen bytes";
    wait(2);

    typeCode("TAVERN01");
    typeCode("");
    EXPECT_EQ(dialog()->getCurrentPlayerInputGameRedeemCodeInfo(), "")
        << "the emptied field holds no code";
    // With no code there is neither a prompt nor a request, unlike a malformed code, which is
    // answered with a prompt on the spot.
    confirm();
    EXPECT_EQ(dialog()->getPrompt(), nullptr);
    EXPECT_EQ(requestsHandled(), before) << "nothing was sent";
    EXPECT_TRUE(account().part<server::MailState>().mails.empty());
}

TEST_F(RedeemCodeTest, ARefusalNeverShowsSuccessWhateverItsCode) {
    const struct {
        int code;
        int text;
    } cases[] = {{0, 25}, {3, 28}, {5, 30}, {9, 30}};
    openDialog();
    for (const auto& each : cases) {
        typeCode("TAVERN01");
        server().arrange(Request::kType, server::Mishap::Refuse, each.code);
        confirm();
        EXPECT_EQ(prompt(), promptText(each.text)) << each.code;
        EXPECT_EQ(dialog()->getEditBox()->getText(), "TAVERN01") << each.code;
        // Where the prompt halts, over the title, the title is gone; it comes back after.
        wait(0.6F);
        EXPECT_EQ(dialog()->getTitle()->getOpacity(), 0) << each.code;
        wait(1.4F);
        EXPECT_EQ(dialog()->getTitle()->getOpacity(), 255) << each.code;
    }
    EXPECT_TRUE(account().part<server::MailState>().mails.empty());
}

TEST_F(RedeemCodeTest, ALostReplyLeavesTheCodeTakenAndTheNextTrySaysSo) {
    tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
    wait(1);
    // Counted with the settings open and the dialog still closed, so the settings' own backdrop is
    // part of the number. That is why the steps of openDialog are written out here.
    const std::size_t shades = findAll<ColorLayer>(lobby_->getCommonUILayer()).size();
    tap(findByText(promptText(22), find<SettingLayer>()));
    wait(1);
    ASSERT_NE(dialog(), nullptr);
    typeCode("TAVERN01");
    // The server handles the request and sends the mail, but its reply is lost, so the client
    // cannot know that the code is spent.
    server().arrange(Request::kType, server::Mishap::DropReply);
    confirm();
    // Outlasts the client's wait for the reply, after which the prompt about the connection
    // appears.
    wait(11);
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(prompt(), "") << "no word of the lost reply";
    EXPECT_EQ(dialog()->getEditBox()->getText(), "TAVERN01");
    confirm();
    // The second try is told that the code is used, and the single mail shows that the first one
    // did pay.
    EXPECT_EQ(prompt(), promptText(27));
    EXPECT_EQ(account().part<server::MailState>().mails.size(), 1U);

    tap(dialog()->getCloseButton());
    wait(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(findAll<ColorLayer>(lobby_->getCommonUILayer()).size(), shades) << "its backdrop";
}

TEST(RedeemPromptTest, TheReplysFlagDecidesSuccess) {
    // The flag is looked at before the code: without an error the result is success, and the code
    // merely chooses among the refusals.
    EXPECT_EQ(redeemPromptOf(false, 0), GameRedeemCodeErrorEnum::Success);
    EXPECT_EQ(redeemPromptOf(true, 4), GameRedeemCodeErrorEnum::LevelTooLow);
    EXPECT_EQ(redeemPromptOf(true, 5), GameRedeemCodeErrorEnum::Other);
}

} // namespace
} // namespace grumbleton
