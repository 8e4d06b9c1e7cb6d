/*
 * Takes a name from the edit box into nickname_ when editing ends, and has the filter judge that
 * copy when the register button is clicked. A refusal puts up an error label, which the next name
 * typed or accepted takes down. Both buttons only call the owner back; the dialog stays until the
 * owner starts the closing animation.
 */
#include "app/dialogs/GamePlayerNickNameLayer.h"

#include "app/dialogs/DialogParts.h"
#include "base/Utf8.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -131;
constexpr int kRegisterText = 2;

/// Among the main menu's texts.
int textOf(GamePlayerNickNameErrorType error) {
    // An accepted name does not get here, since onRegisterClicked handles it first. The default
    // covers the refusals without a text of their own.
    switch (error) {
    case GamePlayerNickNameErrorType::TooShort:
        return 122;
    case GamePlayerNickNameErrorType::ForbiddenCharacter:
        return 123;
    case GamePlayerNickNameErrorType::SensitiveWord:
        return 124;
    default:
        return 101;
    }
}

} // namespace

GamePlayerNickNameLayer::GamePlayerNickNameLayer() : DialogLayer(kPriority) {}

bool GamePlayerNickNameLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // Comes first, because the parts added below hang on the frame or are placed by it.
    frame_ = addPanel(this, "ui_frame_secondpopup_03.png", {500, 250}, winCenter());
    addSprite(frame_, "ui_frame_name_01.png", frame_->getContentCenter() + Point{-220, 120});
    addEditBox();
    addConfirmButton(frame_, 10, languageText().getBracketSymbol()[kRegisterText],
                     getButtonPriority(), {this, &GamePlayerNickNameLayer::onRegisterClicked});
    addCloseButton();
    return true;
}

void GamePlayerNickNameLayer::addEditBox() {
    Sprite* slot = addSprite(frame_, "ui_frame_name_02.png", frame_->getContentCenter());
    EditBox* box =
        slot->addChildAt(EditBox::create({286, 36}, "ui_alpha_16.png"), slot->getContentCenter());
    // Wider than the limit for a name: editBoxReturn cuts the text to kMaxCharacters, which is 10.
    box->setMaxLength(20);
    box->setPlaceholderFont(kFontBody, 25);
    box->setFont(kFontBody, 25); // the name reads as large as the hint it replaces
    // Light on the dark slot, and paler than the name that is typed.
    box->setPlaceholderFontColor({200, 184, 156});
    box->setTouchPriority(getButtonPriority());
    // Makes the box report to editBoxReturn, the one place where nickname_ is set.
    box->setDelegate(this);
    box->setPlaceHolder(languageText().getGamePlayerNickNameLayerInputUserNickname());
}

void GamePlayerNickNameLayer::addCloseButton() {
    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              getButtonPriority(), true);
    close->registSubButtonClickDelegate({this, [this] { onClose_(this); }});
    // Half the frame's size, {250, 125}, added to its position gives the upper right corner. A
    // button of 50 by 50 is then moved by 10 - 40 = -30 both ways, back towards the frame.
    const Point corner = frame_->getPosition() + frame_->getContentCenter();
    addChildAt(close,
               corner + Point{10 - 0.8F * close->getWidth(), 10 - 0.8F * close->getHeight()});
}

void GamePlayerNickNameLayer::editBoxReturn(EditBox* box) {
    // An emptied box counts too: the name that is sent is always the one that is shown.
    nickname_ = utf::prefix(box->getText(), kMaxCharacters);
    if (!nickname_.empty()) {
        // Shows the cut name: of 14 typed characters the first 10 stay, in the box as in
        // nickname_.
        box->setText(nickname_);
        // The message was about the former name. Taking it down also lets the next refusal show
        // its own, since a label that is up blocks a new one.
        removeAndForget(errorLabel_);
    }
}

void GamePlayerNickNameLayer::onRegisterClicked() {
    // Covers a click before anything was entered as well as an emptied box; neither the filter nor
    // the owner hears of it.
    if (nickname_.empty()) {
        return;
    }
    const GamePlayerNickNameErrorType error =
        gameData().nicknames().judgeSpecifiedStringWhetherShieldInfoFlag(nickname_);
    if (error == GamePlayerNickNameErrorType::Accepted) {
        removeAndForget(errorLabel_);
        onRegister_(this);
    } else if (errorLabel_ == nullptr) {
        showError(error);
    }
}

void GamePlayerNickNameLayer::showError(GamePlayerNickNameErrorType error) {
    // Hangs on the frame, so it shrinks and goes with the dialog. Longer messages are fitted into
    // 370 by 44.
    errorLabel_ = addColorLabel(frame_, languageText().getMainMenuLayerLabelInfo()[textOf(error)],
                                frame_->getContentCenter() + Point{0, 60},
                                {.font = kFontBody,
                                 .scale = 1.15F,
                                 .color = {189, 0, 0},
                                 .alignment = TextAlignment::Center,
                                 .fitWidth = 370,
                                 .fitHeight = 44});
}

void GamePlayerNickNameLayer::playAnimiateWhenCloseGamePlayerNickNameLayer() {
    // The dialog removes itself after 0.15 + 0.05 = 0.2 seconds, so an owner that needs the name
    // should fetch it before then.
    shrinkAway(this);
}

} // namespace grumbleton
