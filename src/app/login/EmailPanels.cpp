/*
 * Shows the log-in panel and, beside it in a scroll view, a second panel that is built anew for
 * registering, changing or retrieving a password. Edit boxes are filled from form_ and write back
 * to it when editing ends, so the form carries values from one panel to another. Buttons report to
 * the listener, which acts on the entries. Sliding disables the panel that leaves, and going back
 * also stops the countdown that locks the retrieve button.
 */
#include "app/login/EmailPanels.h"

#include "app/StoredAccount.h"
#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/NetworkConfig.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "platform/Activity.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

using enum EmailLoginEditBoxTypeEnum;

/// Among the main menu's texts.
enum Text {
    // Indexes into the list that text() reads. kRegisterTitle serves three times: as the panel's
    // title, as the link to it and on its confirm button.
    kLogInTitle = 102,
    kRegisterTitle = 103,
    kChangeTitle = 104,
    kRetrieveTitle = 105,
    kAddressPlaceholder = 106,
    kPasswordPlaceholder = 107,
    kReenterPlaceholder = 108,
    kOldPasswordPlaceholder = 109,
    kNewPasswordPlaceholder = 110,
    kLogInButton = 112,
    kRetrieveButton = 113,
    kChangeButton = 114,
    kRegisterHint = 115,
    kRetrieveExplanation = 116,
    kRetrieveHint = 117,
    kGuestButton = 118,
};

constexpr const char* kAddressCaption = "UiString_MwMXDkwZNp";
constexpr const char* kPasswordCaption = "UiString_bsA67eAbYk";
constexpr const char* kReenterCaption = "UiString_jAKwsx7tfe";
constexpr const char* kNewPasswordCaption = "UiString_KdMFSxcmzj";

constexpr const char* kBoxFrame = "ui_frame_login_Inputbox_01.png";
constexpr const char* kBoxFrameInError = "ui_frame_login_Inputbox_02.png";
constexpr const char* kConfirmPicture = "ui_button_login_02.png";

constexpr Size kPanelSize{795, 556};
// Works out to 397.5, 278; the confirm button of the second panels is therefore at 397.5, 102.
constexpr Point kMiddle{kPanelSize.width / 2, kPanelSize.height / 2};
constexpr Point kConfirmPosition{kMiddle.x, kMiddle.y - 176};
constexpr Color kCaptionColor{71, 57, 46};
constexpr Color kHintColor{79, 57, 12};
constexpr int kControlPriority = -132;
constexpr int kLogInPanelTag = 4131;
constexpr int kSecondPanelTag = 2323;
constexpr int kPaperTag = 1317;
constexpr unsigned kRetrieveLockSeconds = 30;

const std::string& text(int index) {
    return languageText().getMainMenuLayerLabelInfo()[index];
}

std::string storedAddress() {
    return SettingsStore::shared().getStringForKey(AccountKeys::kEmailAddress);
}

void addHint(Node* paper, int index, float rise, float scale) {
    addLabel(paper, text(index), paper->getContentCenter() + Point{0, rise},
             {.font = kFontBody,
              .scale = scale,
              .color = kHintColor,
              .width = 500,
              .alignment = TextAlignment::Center,
              .fitHeight = 68});
}

void showFrame(EditBox* box, const char* picture) {
    // Relies on addField() making each box a child of its frame picture. A null box, or one with
    // another kind of parent, is passed over.
    if (auto* frame = dynamic_cast<Sprite*>(box != nullptr ? box->getParent() : nullptr)) {
        frame->setDisplayFrame(spriteFrame(picture));
    }
}

} // namespace

/// A captioned edit box; the heights are above the middle of the panel's paper.
struct EmailPanels::Field {
    EmailLoginEditBoxTypeEnum box;
    const char* caption;
    // Also decides whether the input is masked: addField() hides the text for every placeholder
    // except the address one.
    int placeholder;
    float captionRise;
    float boxRise;
};

EmailPanels::EmailPanels(Listener listener) : listener_(std::move(listener)) {
    // Must be set before the log-in panel is built, because its address box takes its text from
    // the form.
    form_.address = storedAddress();
    addPanel(this, "ui_frame_login_bg.png", kPanelSize, winCenter() + Point{0, -20});

    Node* content = Layer::create();
    // Room for two panels side by side, 1590 wide, of which the view shows one. An offset of -795
    // brings the second into sight.
    content->setContentSize({2 * kPanelSize.width, kPanelSize.height});
    view_ =
        addChildAt(ScrollView::create({785, 556}, content), winCenter() + Point{-396, -296}, 14);
    // Touch and wheel are off, so that only slideTo() and slideBack() move the view and the
    // enabled panel is the one in sight.
    view_->setTouchEnabled(false);
    view_->setWheelEnabled(false);
    view_->setContentOffset({0, 0});
    createGameEmailLoginInfoNode();
}

// The four panels

void EmailPanels::createGameEmailLoginInfoNode() {
    logIn_ = createPanel(0, kLogInTitle, 1.25F, {658, 320}, 95);
    addField(logIn_, {LogInAddress, kAddressCaption, kAddressPlaceholder, 90, 45});
    addField(logIn_, {LogInPassword, kPasswordCaption, kPasswordPlaceholder, -10, -55});

    // 795 / 4 - 37 = 161.75, which puts the two buttons at x 235.75 and 559.25.
    const float fromMiddle = kPanelSize.width / 4 - 37;
    addMainButton(logIn_, kConfirmPicture, kLogInButton, kMiddle + Point{-fromMiddle, -62},
                  confirmation(EmailPanel::LogIn));
    addMainButton(logIn_, "ui_button_login_03.png", kGuestButton, kMiddle + Point{fromMiddle, -62},
                  {this, [this](Node* button) { listener_.guestChosen(button); }});

    struct Link {
        EmailPanel panel;
        int text;
        float x;
    };
    for (const Link link : {Link{EmailPanel::Register, kRegisterTitle, -240},
                            Link{EmailPanel::ChangePassword, kChangeTitle, 0},
                            Link{EmailPanel::RetrievePassword, kRetrieveTitle, 240}}) {
        // `link` is captured by copy, since the loop's variable is gone by the time the button is
        // clicked.
        addButton(logIn_, "ui_button_login_other.png", text(link.text),
                  kMiddle + Point{link.x, -160}, {this, [this, link] { slideTo(link.panel); }});
    }
}

void EmailPanels::createGameEmailRegisterInfoNode() {
    createSecondPanel(kRegisterTitle);
    addField(second_, {RegisterAddress, kAddressCaption, kAddressPlaceholder, 165, 120});
    addField(second_, {RegisterPassword, kPasswordCaption, kPasswordPlaceholder, 75, 30});
    addField(second_, {RegisterReenter, kReenterCaption, kReenterPlaceholder, -20, -65});
    addHint(second_.paper, kRegisterHint, -130, 0.9F);
    addMainButton(second_, kConfirmPicture, kRegisterTitle, kConfirmPosition,
                  confirmation(EmailPanel::Register));
}

void EmailPanels::createGameEmailChangePasswordInfoNode() {
    createSecondPanel(kChangeTitle);
    addField(second_, {ChangeAddress, kAddressCaption, kAddressPlaceholder, 172, 130});
    addField(second_, {ChangeOldPassword, kPasswordCaption, kOldPasswordPlaceholder, 82, 40});
    addField(second_, {ChangeNewPassword, kNewPasswordCaption, kNewPasswordPlaceholder, -5, -47});
    addField(second_, {ChangeReenter, kReenterCaption, kReenterPlaceholder, -95, -137});
    addMainButton(second_, kConfirmPicture, kChangeButton, kConfirmPosition,
                  confirmation(EmailPanel::ChangePassword));
}

void EmailPanels::createGameEmailForgetPasswordInfoNode() {
    createSecondPanel(kRetrieveTitle, 1);
    addHint(second_.paper, kRetrieveExplanation, 144, 1.15F);
    addField(second_, {RetrieveAddress, kAddressCaption, kAddressPlaceholder, 80, 35});
    addHint(second_.paper, kRetrieveHint, -40, 1);
    // Copied, and copied again into the lambda, so the click does not depend on the configuration
    // staying as it was.
    const std::string page = gameData().getNetworkConfigInfo().GrumbletonFacebookURLAddress;
    const auto openPage = [page] {
        GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface().handleConnectUsInFacebook(
            page);
    };
    ClickableButtonSprite* link =
        addButton(second_, "ui_button_login_url.png", "",
                  second_.paper->getPosition() + Point{0, -105}, openPage);
    link->setScale(1.35F);
    // Must run right after addButton(), which has put the link last in second_.buttons, and before
    // the retrieve button joins the list; otherwise the wrong button would be taken out.
    if (!isWebAddress(page)) {
        // No page to open: the link stays in its place, greyed and locked, and the panel's
        // switching leaves it so.
        second_.buttons.pop_back();
        link->setIsShowGray(true);
        link->setIsCanTouch(false);
    }
    // Kept apart from the other buttons because the countdown greys and locks it on its own.
    retrieveButton_ = addMainButton(second_, kConfirmPicture, kRetrieveButton, kConfirmPosition,
                                    confirmation(EmailPanel::RetrievePassword));
}

// Their parts

EmailPanels::Panel EmailPanels::createPanel(int slot, int titleText, float titleScale,
                                            Size paperSize, float paperRise) {
    Panel panel;
    // The slot shifts the panel by whole panel widths: slot 0 is at x = 393.5 and slot 1 at 393.5
    // + 795 = 1188.5.
    panel.node = addPanel(view_, "ui_alpha_16.png", kPanelSize,
                          {kMiddle.x - 4 + static_cast<float>(slot) * kPanelSize.width, 235},
                          {.tag = slot == 0 ? kLogInPanelTag : kSecondPanelTag});
    panel.paper = addPanel(panel.node, "ui_frame_secondpopup_04.png", paperSize,
                           kMiddle + Point{0, paperRise}, {.tag = kPaperTag});
    Sprite* plate = addSprite(panel.node, "ui_frame_login_bg2.png", kMiddle + Point{0, 250});
    addLabel(plate, text(titleText), plate->getContentCenter(),
             {.font = kFontTitle, .scale = titleScale, .fitWidth = plate->getWidth() - 40});
    return panel;
}

void EmailPanels::createSecondPanel(int titleText, float titleScale) {
    // The previous second panel stays until this moment, so that it remains visible while the view
    // slides back.
    removeAndForget(second_.node);
    // Keeps the address and empties everything else. It must come before the fields are added, as
    // they show what the form holds. The log-in password goes too, though its box still shows it;
    // slideBack() brings the two into line.
    form_ = {.address = form_.address};
    second_ = createPanel(1, titleText, titleScale, {658, 430}, 38);
    addButton(second_, "ui_button_login_back.png", "", {72, kPanelSize.height - 14},
              {this, &EmailPanels::slideBack});
}

void EmailPanels::addField(Panel& panel, const Field& field) {
    const Point middle = panel.paper->getContentCenter();
    addLabel(panel.paper, gameString(field.caption), {90, middle.y + field.captionRise},
             {.font = kFontBody, .scale = 1.15F, .color = kCaptionColor, .anchor = Point{0, 0.5F}});

    // The tag is the link back from a box to its field: editBoxReturn() casts it to the enum
    // again. The frame carries the same tag.
    const int tag = static_cast<int>(field.box);
    Sprite* frame =
        addSprite(panel.paper, kBoxFrame, middle + Point{0, field.boxRise}, {.tag = tag});
    EditBox* box = frame->addChildAt(EditBox::create({475, 45}, "ui_alpha_16.png"),
                                     frame->getContentCenter() + Point{5, 0}, 0, tag);
    box->setMaxLength(30);
    box->setFont(kFontBody, 25);
    box->setFontColor(kBlack);
    box->setPlaceholderFont(kFontBody, 25);
    // Paler than what is typed, and still readable on the paper.
    box->setPlaceholderFontColor({116, 98, 76});
    box->setPlaceHolder(text(field.placeholder));
    box->setPasswordMode(field.placeholder != kAddressPlaceholder);
    // This is how an address typed on the log-in panel turns up in the register and change panels.
    box->setText(form_.fieldOf(field.box));
    box->setTouchPriority(kControlPriority);
    box->setDelegate(this);
    // Stored twice for two uses: the panel's list lets setEnabled() reach it, and the map finds it
    // by its enum value.
    panel.boxes.emplace_back(box);
    boxes_[field.box] = box;
}

ClickableButtonSprite* EmailPanels::addButton(Panel& panel, std::string_view picture,
                                              std::string_view label, Point position,
                                              NodeCallback onClick) {
    auto* button = ClickableButtonSprite::create(
        picture, ClickableButtonLabelStyle{.text = std::string(label), .scale = 1.35F}, "",
        kControlPriority, true, true);
    // Buttons such as the back arrow are given an empty text, so the caption is checked before it
    // is fitted.
    if (ExLabelBMFont* caption = button->getLabel()) {
        caption->shrinkToFit(button->getWidth() - 24);
    }
    // Wraps the handler so that the click sounds first, whatever the handler then does to the
    // panel.
    button->setOnClick([onClick = std::move(onClick)](Node* sender) {
        playSound(sounds::kButton);
        onClick(sender);
    });
    panel.buttons.emplace_back(button);
    return panel.node->addChildAt(button, position);
}

ClickableButtonSprite* EmailPanels::addMainButton(Panel& panel, std::string_view picture, int label,
                                                  Point position, NodeCallback onClick) {
    // Added before the button so that the plate lies under it.
    addSprite(panel.node, "ui_button_login_01.png", position);
    ClickableButtonSprite* button =
        addButton(panel, picture, text(label), position, std::move(onClick));
    button->setScale(1.18F);
    return button;
}

NodeCallback EmailPanels::confirmation(EmailPanel panel) {
    // Only the panel is passed on; nothing is checked here, and the entries stay in form_.
    return {this, [this, panel] { listener_.confirmed(panel); }};
}

void EmailPanels::Panel::setEnabled(bool enabled) const {
    // Reaches only what addButton() and addField() have listed. A control that is to keep its own
    // state, like the locked link, has to be taken out of the list.
    for (ClickableButtonSprite* button : buttons) {
        button->setIsCanTouch(enabled);
    }
    for (EditBox* box : boxes) {
        box->setEnabled(enabled);
    }
}

// Switching

void EmailPanels::slideTo(EmailPanel panel) {
    // Disabled before the slide, so that a second link cannot be tapped while the view is moving
    // and build another panel.
    logIn_.setEnabled(false);
    if (panel == EmailPanel::Register) {
        createGameEmailRegisterInfoNode();
    } else if (panel == EmailPanel::ChangePassword) {
        createGameEmailChangePasswordInfoNode();
    } else {
        createGameEmailForgetPasswordInfoNode();
    }
    // The new panel is already in its slot when the slide starts; `true` asks for the animated
    // move.
    view_->setContentOffset({-kPanelSize.width, 0}, true);
    listener_.slid(true);
}

void EmailPanels::slideBack() {
    // The countdown ends first, because its plate stands on the panel that is being left.
    stopCountdown();
    second_.setEnabled(false);
    // The panels share their fields, so the boxes that come back must show what these now hold.
    setField(LogInAddress, storedAddress());
    // The password was cleared in the form by createSecondPanel(), or replaced by one typed on the
    // second panel; emptying both form and box makes them agree.
    setField(LogInPassword, "");
    logIn_.setEnabled(true);
    view_->setContentOffset({0, 0}, true);
    listener_.slid(false);
}

// The boxes

EditBox* EmailPanels::getEditBox(EmailLoginEditBoxTypeEnum box) const {
    const auto found = boxes_.find(box);
    // Null for a box that has not been built, as the second panel's boxes come only when that
    // panel is opened.
    return found != boxes_.end() ? found->second.get() : nullptr;
}

void EmailPanels::setField(EmailLoginEditBoxTypeEnum box, const std::string& value) {
    // The form is changed even when the box does not exist; a box created later picks the value
    // up.
    form_.fieldOf(box) = value;
    if (EditBox* editBox = getEditBox(box)) {
        editBox->setText(value);
    }
}

void EmailPanels::editBoxReturn(EditBox* box) {
    // Ending an edit takes the error mark away without checking the new text; the mark returns
    // only when the box is reported again.
    showFrame(box, kBoxFrame);
    form_.fieldOf(static_cast<EmailLoginEditBoxTypeEnum>(box->getTag())) = box->getText();
}

void EmailPanels::handleEditBoxContentInfoGrammaticalErrorsStatus(EmailLoginEditBoxTypeEnum box) {
    showFrame(getEditBox(box), kBoxFrameInError);
}

void EmailPanels::updateEmailModifyEditBoxPlaceHolder() {
    // The address is left, so the player has to repeat only the passwords. ChangeOldPassword maps
    // to the shared password field, which is emptied with it.
    for (const auto box : {ChangeOldPassword, ChangeNewPassword, ChangeReenter}) {
        setField(box, "");
    }
}

// The lock of the retrieve button

void EmailPanels::showFindPasswordSucceedCurrentLayerCountdownLabel() {
    if (retrieveButton_ == nullptr) {
        return;
    }
    // Clears a countdown that is still running, so that a repeated call starts again at 30 with
    // one plate instead of two.
    stopCountdown();
    setField(RetrieveAddress, "");
    retrieveButton_->setIsShowGray(true);
    retrieveButton_->setIsCanTouch(false);
    secondsLeft_ = kRetrieveLockSeconds;
    countdownPlate_ = addSprite(second_.node, "ui_bg_retrieve_stop.png", kMiddle + Point{0, -115});
    countdownLabel_ =
        addLabel(countdownPlate_, shortTimeText(TimeUnit::Seconds, secondsLeft_),
                 countdownPlate_->getContentCenter(),
                 {.font = kFontBody, .scale = 1.35F, .color = {255, 0, 0}, .width = 200});
    schedule(&EmailPanels::countDown, 1);
}

void EmailPanels::countDown() {
    // Counts down before it shows: the label is made with 30, the first tick shows 29, and the
    // thirtieth reaches 0 and unlocks the button. Stopping at 0 keeps the number from going below
    // it.
    countdownLabel_->setString(shortTimeText(TimeUnit::Seconds, --secondsLeft_));
    if (secondsLeft_ == 0) {
        stopCountdown();
        retrieveButton_->setIsShowGray(false);
        retrieveButton_->setIsCanTouch(true);
    }
}

void EmailPanels::stopCountdown() {
    // Does not touch the button: countDown() unlocks it at the end, and on a restart it is to stay
    // locked. The label goes with the plate, being its child.
    unschedule(&EmailPanels::countDown);
    removeAndForget(countdownPlate_);
}

} // namespace grumbleton
