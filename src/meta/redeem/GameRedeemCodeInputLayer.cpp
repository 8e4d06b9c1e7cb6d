/*
 * Builds the gift code dialog and runs it between typing, confirming and showing the reply. A
 * finished edit stores the field's text in code_, Confirm checks that copy and hands the dialog to
 * the registered callback, and the owner reads the code back through the getter. The layer sends
 * nothing and closes nothing by itself: both buttons report to callbacks, and the owner later asks
 * for a prompt or for the closing animation. The frame must be built first, since the field and
 * the buttons are placed by it.
 */
#include "meta/redeem/GameRedeemCodeInputLayer.h"

#include "app/dialogs/DialogParts.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -131;
constexpr int kFieldPriority = -132;
constexpr Size kFrameSize{500, 280};
constexpr Size kFieldSize{380, 50};
constexpr int kFieldCharacters = 20;
constexpr float kCaptionMargin = 12; ///< Between the button's caption and its rim.
constexpr std::size_t kLongestCodeBytes = 8;

constexpr int kTitleText = 23;
constexpr int kConfirmText = 24;
// The enum's values are added to this, so the texts from 25 to 29 must stay in the order of
// Malformed to LevelTooLow.
constexpr int kFirstPromptText = 25; // For Malformed, then one per refusal up to LevelTooLow.
constexpr int kOtherText = 30;
constexpr int kSuccessText = 31;

constexpr float kPromptRise = 90;
constexpr float kPromptMove = 0.65F;
constexpr float kPromptHold = 0.45F;
constexpr float kPromptScaleX = 1.5F;
constexpr float kPromptScaleY = 1.8F;
constexpr float kPromptTextScale = 0.85F;
constexpr int kTitleFadeTag = 1;

const std::string& text(int entry) {
    return languageText().getSettingLayerLabelInfo()[entry];
}

// Success and Other need their own cases because their texts do not follow the enum's order. Added
// to 25 like the rest, Success (5) would give 30, the text for Other, and Other (6) would give 31,
// the text for success. AlreadyRedeemed (2) takes the default path to 27.
int textOf(GameRedeemCodeErrorEnum value) {
    switch (value) {
    case GameRedeemCodeErrorEnum::Success:
        return kSuccessText;
    case GameRedeemCodeErrorEnum::Other:
        return kOtherText;
    default:
        return kFirstPromptText + static_cast<int>(value);
    }
}

bool isDigitOrAsciiLetter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

GameRedeemCodeErrorEnum redeemPromptOf(bool refused, int errorCode) {
    if (!refused) {
        return GameRedeemCodeErrorEnum::Success;
    }
    // The range stops at LevelTooLow so that a refusal whose code happens to be 5 becomes Other
    // and not Success. Codes such as -1 or 9 end up as Other too.
    const bool known =
        errorCode >= 0 && errorCode <= static_cast<int>(GameRedeemCodeErrorEnum::LevelTooLow);
    return known ? static_cast<GameRedeemCodeErrorEnum>(errorCode) : GameRedeemCodeErrorEnum::Other;
}

GameRedeemCodeInputLayer::GameRedeemCodeInputLayer() : DialogLayer(kPriority) {}

bool GameRedeemCodeInputLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    frame_ = addPanel(this, "ui_frame_secondpopup_03.png", kFrameSize, winCenter());
    title_ =
        addLabel(frame_, text(kTitleText), {kFrameSize.width / 2, kFrameSize.height * 0.75F - 20},
                 {.font = kFontBody, .scale = 41.0F / 28, .color = kInkColor, .fitWidth = 440});
    addSprite(this, "ui_label_line.png", {winWidth() / 2, winHeight() / 2 + 21}, {.scale = 0.65F});
    addEditBox();
    addConfirmButton();
    addCloseButton();
    return true;
}

void GameRedeemCodeInputLayer::addEditBox() {
    // The field takes up to 20 characters, more than a code may have; the surplus goes when
    // editing returns.
    EditBox* box = addNode(frame_, EditBox::create(kFieldSize, "inputbox_playername.png"),
                           {kFrameSize.width / 2, kFrameSize.height / 2 - 25});
    box->setFontColor(kBlack);
    box->setPlaceHolder("");
    box->setPlaceholderFont(kFontBody, 25);
    box->setFont(kFontBody, 25);
    box->setMaxLength(kFieldCharacters);
    box->setTouchPriority(kFieldPriority);
    box->setDelegate(this);
    box_ = box;
}

void GameRedeemCodeInputLayer::addConfirmButton() {
    Sprite* plate = addSprite(frame_, "ui_button_shop_bg01.png", {});
    plate->setPosition(kFrameSize.width / 2, 10 + plate->getHeight() / 2);
    auto* button = ClickableButtonSprite::create(
        "ui_button_shop_PopUpBox_buy_gold.png",
        ClickableButtonLabelStyle{.text = text(kConfirmText), .scale = 1.7F}, "", kFieldPriority,
        true, true);
    button->setOnClick({this, &GameRedeemCodeInputLayer::onResponseNickNameRegisterButtonClicked});
    button->getLabel()->shrinkToFit(button->getWidth() - 2 * kCaptionMargin);
    confirmButton_ = plate->addChildAt(button, plate->getContentCenter() - Point{1, 0});
}

void GameRedeemCodeInputLayer::addCloseButton() {
    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kFieldPriority, true);
    close->registSubButtonClickDelegate(
        {this, &GameRedeemCodeInputLayer::closeCurrentLayerFromParent});
    // The button is a child of the layer, not of the frame, so the frame's top right corner is
    // worked out in the layer's coordinates: its centre plus half its size.
    const Point corner = frame_->getPosition() + frame_->getContentCenter();
    closeButton_ = addChildAt(
        close, corner + Point{10 - 0.8F * close->getWidth(), 10 - 0.8F * close->getHeight()});
}

// Typing

void GameRedeemCodeInputLayer::editBoxEditingDidBegin(EditBox* /*box*/) {
    logDebug("[gift code] editing began.");
}

void GameRedeemCodeInputLayer::editBoxEditingDidEnd(EditBox* /*box*/) {
    logDebug("[gift code] editing ended.");
}

void GameRedeemCodeInputLayer::editBoxTextChanged(EditBox* /*box*/, const std::string& text) {
    logDebug("[gift code] {} characters typed.", utf::length(text));
}

void GameRedeemCodeInputLayer::editBoxReturn(EditBox* box) {
    // An emptied field holds no code, so that Confirm never sends one that is no longer shown.
    code_ = utf::prefix(box->getText(), kMaxCharacters);
    // Writing the cut text back keeps the field and code_ the same: after typing ABCDEFGHIJ the
    // player sees ABCDEFGH, which is what Confirm will send.
    box->setText(code_);
}

// An empty code passes, as there is no character to refuse; the Confirm handler tests for that
// case separately. ASCII characters take one byte each, so once the loop has passed, the byte
// count is also the character count.
bool GameRedeemCodeInputLayer::judgePlayerInputGameRedeemCodeInfoWhetherLegitimateFlag() const {
    for (const char32_t c : utf::decode(code_)) {
        if (!isDigitOrAsciiLetter(c)) {
            return false;
        }
    }
    return code_.size() <= kLongestCodeBytes;
}

// Buttons

void GameRedeemCodeInputLayer::onResponseNickNameRegisterButtonClicked() {
    playSound(sounds::kButton);
    // A malformed code is refused on the spot, without a request. An empty one gets neither a
    // prompt nor a request, just the button's sound.
    if (!judgePlayerInputGameRedeemCodeInfoWhetherLegitimateFlag()) {
        showPromptInfoAccordingToGameRedeemCodeErrorEnumValue(GameRedeemCodeErrorEnum::Malformed);
    } else if (!code_.empty() && confirm_) {
        confirm_(this);
    }
}

void GameRedeemCodeInputLayer::closeCurrentLayerFromParent() {
    if (close_) {
        close_(this);
    }
}

void GameRedeemCodeInputLayer::showPromptInfoAccordingToGameRedeemCodeErrorEnumValue(
    GameRedeemCodeErrorEnum value) {
    // Clearing both copies keeps a second tap on Confirm from sending the redeemed code again.
    // After a refusal the code stays, so that the player can correct it.
    if (value == GameRedeemCodeErrorEnum::Success) {
        code_.clear();
        box_->setText("");
    }
    // The plate and its text rise and fade together; the letters keep their shape.
    Node* prompt = addNode(frame_, Node::create(), frame_->getContentCenter(), {.z = 255});
    prompt->allowLayout(engine::LayoutLicence::Overlap,
                        "the refusal rises over the dialog for a moment and fades");
    Sprite* plate = addSprite(prompt, "gameui_playrecord_promptbg.png", {});
    plate->setScale(kPromptScaleX, kPromptScaleY);
    const Size plateSize{plate->getWidth() * kPromptScaleX, plate->getHeight() * kPromptScaleY};
    // The wrap width is divided by the label's scale so that the scaled lines fill the plate less
    // 30. On a plate drawn 370 wide, 340 / 0.85 gives a wrap width of 400.
    addLabel(prompt, text(textOf(value)), {},
             {.font = kFontBody,
              .scale = kPromptTextScale,
              .width = (plateSize.width - 30) / kPromptTextScale,
              .alignment = TextAlignment::Center,
              .fitWidth = plateSize.width - 30,
              .fitHeight = plateSize.height - 6,
              .z = 1});
    // The fades run on the parent node, so its opacity has to cascade for the plate and the text
    // to fade with it.
    prompt->setCascadeOpacityEnabled(true);
    prompt->setOpacity(0);
    // From the frame's centre at 140 the prompt rises to 230, waits, and goes on to 320 before it
    // removes itself. That takes 0.65 + 0.45 + 0.65 = 1.75 seconds, and the title's fade below
    // uses the same three times to stay in step.
    prompt->runAction(
        sequence(spawn(easeSineOut(moveBy(kPromptMove, {0, kPromptRise})), fadeIn(kPromptMove)),
                 delay(kPromptHold),
                 spawn(easeSineIn(moveBy(kPromptMove, {0, kPromptRise})), fadeOut(kPromptMove)),
                 removeSelf()));
    prompt_ = prompt;

    // The prompt halts right over the title: the title gives way while the prompt is read there,
    // and comes back as the prompt rises on and fades.
    title_->stopActionByTag(kTitleFadeTag);
    title_->runAction(
        sequence(fadeTo(kPromptMove, 0), delay(kPromptHold), fadeTo(kPromptMove, 255)),
        kTitleFadeTag);
}

void GameRedeemCodeInputLayer::playAnimiateWhenCloseGamePlayerNickNameLayer() {
    shrinkAway(this);
}

} // namespace grumbleton
