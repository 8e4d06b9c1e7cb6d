#pragma once

#include <stdexcept>
#include <string_view>

#include "app/dialogs/GameAnnouncementDetailInfoLayer.h"
#include "app/login/EmailPanels.h"
#include "app/login/LandedLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "harness/Harness.h"

namespace grumbleton {

/// The story progress with which a login leads to the main menu.
inline constexpr const char* kFirstTaskWon = "1";

/// The row of the e-mail panels' "Play as guest" in the texts of the main menu.
inline constexpr std::size_t kPlayAsGuest = 118;

/// What a player does on the login screen, by touches and typing.
class LoginSteps {
public:
    explicit LoginSteps(Harness& stage) : stage_(stage) {}

    /// Sits through the splash, closes the announcement and touches to start.
    void reachButtons() {
        await<GameAnnouncementDetailInfoLayer>();
        stage_.wait(0.3F);
        stage_.tap(stage_.findByPicture("ui_button_shop_PopUpBox_buy_gold.png"));
        await<GameLoginTouchLayer>();
        stage_.wait(0.6F);
        stage_.tap(winCenter());
        stage_.wait(0.6F);
    }

    /// Presses the button of the e-mail panels that has this text and is in view.
    void press(std::string_view text) {
        Node* label = stage_.findIf(
            [&](const Node& node) {
                return node.getDisplayedText() == text && node.getParent()->isTouchEnabled() &&
                       stage_.find<ScrollView>()->showsWorldPoint(Harness::centerOf(&node));
            },
            await<EmailPanels>());
        stage_.tap(label);
        stage_.wait(0.3F);
    }

    void fill(EmailLoginEditBoxTypeEnum which, std::string_view text) {
        EditBox* box = await<EmailPanels>()->getEditBox(which);
        stage_.tap(box);
        stage_.pressKey(Key::End);
        while (box->isEditing() && !box->getText().empty()) {
            stage_.pressKey(Key::Backspace);
        }
        stage_.type(text);
        stage_.pressKey(Key::Return);
    }

    /// In the language of the test, as are the e-mail panels' other buttons.
    void playAsGuest() { press(languageText().getMainMenuLayerLabelInfo()[kPlayAsGuest]); }

    void logInByEmail(std::string_view address, std::string_view password) {
        fill(EmailLoginEditBoxTypeEnum::LogInAddress, address);
        fill(EmailLoginEditBoxTypeEnum::LogInPassword, password);
        press("Log in");
    }

private:
    template <class T>
    T* await() {
        if (!stage_.waitUntil([this] { return stage_.find<T>() != nullptr; })) {
            throw std::runtime_error("the login screen is stuck at\n" + stage_.describe());
        }
        return stage_.find<T>();
    }

    Harness& stage_;
};

} // namespace grumbleton
