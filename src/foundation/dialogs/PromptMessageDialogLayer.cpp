/*
 * Lays out a message box and passes on a single answer. The constructor makes the panel, then the
 * texts, then the buttons, and finally lifts the message if it would touch a button's plate.
 * Button clicks and outside touches share the `responding_` mark, so whichever comes first is the
 * answer and later ones are ignored. The callbacks are read when the answer comes, so the owner
 * can register them after creating the box.
 */
#include "foundation/dialogs/PromptMessageDialogLayer.h"

#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kYesTag = 1000;
constexpr int kNoOrOkTag = 1001;
constexpr int kYesText = 119;
constexpr int kNoText = 120;
constexpr int kOkText = 121;
constexpr float kTitleScale = 17.0F / 14;
constexpr const char* kAgreePicture = "ui_button_shop_PopUpBox_buy_gold.png";
constexpr const char* kRefusePicture = "ui_button_shop_PopUpBox_buy_exit.png";

/// Room for the text between the separator and the buttons.
constexpr Size kSmallTextBox{400, 84};
constexpr Size kLargeTextBox{480, 168};
/// The frame's wood is this wide, in the panel's space; the parchment starts inside it.
constexpr float kFrameBorder = 17;
/// What the buttons' plate keeps from the parchment's edge under it, and the text from the plate.
constexpr float kPlateMargin = 4;
constexpr float kTextMargin = 5;
/// The plate stands this much lower than the button on it.
constexpr float kPlateDrop = 6;

} // namespace

// Where and how one button is placed. Button and plate have separate x values because the single
// OK button stands 1 left of its plate's centre.
struct PromptMessageDialogLayer::ButtonLayout {
    const char* picture;
    int textIndex;
    int tag;
    float x;
    float plateX;
};

PromptMessageDialogLayer::PromptMessageDialogLayer(std::string_view title,
                                                   const ArrayList<std::string>& lines,
                                                   PromptDialogType type, int priority)
    : DialogLayer(priority) {
    // The size decides the panel, the room for the text and the scale of the separator.
    const bool isLarge = type == PromptDialogType::LargeYesNo || type == PromptDialogType::LargeOk;
    panel_ =
        addPanel(this, "ui_frame_secondpopup_03.png", isLarge ? Size{580, 365} : Size{500, 280},
                 {winWidth() / 2, 410}, {.scale = 1.2F});
    Node* message = addTexts(title, lines.empty() ? "" : lines.front(), isLarge);

    const float width = panel_->getWidth();
    float plateTop = 0;
    if (type == PromptDialogType::SmallOk || type == PromptDialogType::LargeOk) {
        plateTop = addButton({kAgreePicture, kOkText, kNoOrOkTag, width / 2 - 1, width / 2},
                             {this, &PromptMessageDialogLayer::onClickedOKButtonEnd});
    } else {
        // In a panel 500 wide, YES stands at 375 - 18 = 357 and NO at 125 + 14 = 139.
        const float yesX = width * 0.75F - 18;
        const float noX = width * 0.25F + 14;
        addButton({kAgreePicture, kYesText, kYesTag, yesX, yesX},
                  {this, &PromptMessageDialogLayer::onClickedYESButtonEnd});
        // Only one plate top is kept, as both plates use the same picture and the same bottom.
        plateTop = addButton({kRefusePicture, kNoText, kNoOrOkTag, noX, noX},
                             {this, &PromptMessageDialogLayer::onClickedNOButtonEnd});
    }
    // A message that fills its room in a small box would reach down to the plate: it rises
    // just clear of it, into the room under the separator.
    const float lowest = message->getBoundingBox().minY();
    // With a plate top of 81 and a message reaching down to 80, the limit is 86 and the message
    // rises by 6. One that already ends at 86 or higher stays where it is.
    if (lowest < plateTop + kTextMargin) {
        message->setPositionY(message->getPositionY() + plateTop + kTextMargin - lowest);
    }
}

Node* PromptMessageDialogLayer::addTexts(std::string_view title, std::string_view text,
                                         bool isLarge) {
    const Size textBox = isLarge ? kLargeTextBox : kSmallTextBox;
    const Point center = panel_->getContentCenter();
    auto* heading = addLabel(
        panel_, title, center,
        {.font = kFontBody, .scale = kTitleScale, .color = kInkColor, .fitWidth = textBox.width});
    // Placed only now because the height is known once the label exists. In a panel 280 high, a
    // heading 28 high goes to 280 - 30 - 34 = 216, and the separator to 216 - 14 - 15 = 187.
    heading->setPositionY(panel_->getHeight() - 30 - heading->getHeight() * kTitleScale);
    addSprite(panel_, "ui_label_line.png",
              heading->getPosition() - Point{0, heading->getHeight() / 2 + 15},
              {.scale = isLarge ? 0.75F : 0.65F});
    ColorLabelBMFont* message = addColorLabel(panel_, text, center - Point{0, 10},
                                              {.font = kFontBody,
                                               .color = kInkColor,
                                               .width = textBox.width,
                                               .alignment = TextAlignment::Center,
                                               .fitHeight = textBox.height});
    // Both settings affect how the text wraps, so they must be made before the constructor
    // measures the message.
    message->setLineBreakWithoutSpace(true);
    message->setBalancedLines(true);
    return message;
}

float PromptMessageDialogLayer::addButton(const ButtonLayout& layout, NodeCallback onClick) {
    // The plate and its button stand on the parchment, clear of the frame's wood under them.
    Sprite* plate = addSprite(panel_, "ui_button_shop_bg01.png", {});
    const float plateBottom = kFrameBorder + kPlateMargin;
    // The bottom edge lies at 17 + 4 = 21, so a plate 60 high has its centre at 51 and its top at
    // 81.
    plate->setPosition(layout.plateX, plateBottom + plate->getHeight() / 2);

    const ClickableButtonLabelStyle style{
        languageText().getMainMenuLayerLabelInfo()[layout.textIndex], kFontCaption, 1.9F};
    // The button listens one priority ahead of the box, which would otherwise swallow its touches.
    auto* button =
        ClickableButtonSprite::create(layout.picture, style, "", getButtonPriority(), true, true);
    button->setOnClick(std::move(onClick));
    // Half the button's height is added so that its bottom edge lies at 27, whatever picture it
    // uses. The tag is what the getters look it up by.
    panel_->addChildAt(button, {layout.x, plateBottom + kPlateDrop + button->getHeight() / 2}, 0,
                       layout.tag);
    return plateBottom + plate->getHeight();
}

ClickableButtonSprite* PromptMessageDialogLayer::getCurrentYesClickableButtonSprite() const {
    return panel_->getChildByTag<ClickableButtonSprite>(kYesTag);
}

ClickableButtonSprite* PromptMessageDialogLayer::getCurrentNoClickableButtonSprite() const {
    // Finds the OK button too, since a box has either NO or OK under this tag.
    return panel_->getChildByTag<ClickableButtonSprite>(kNoOrOkTag);
}

ClickableButtonSprite* PromptMessageDialogLayer::getCurrentOkClickableButtonSprite() const {
    return getCurrentNoClickableButtonSprite();
}

void PromptMessageDialogLayer::OnResponseCloseButtonClicked(const NodeCallback& answer) {
    // The mark is cleared before the callback runs, so a second click, or a click on the other
    // button, does nothing.
    if (std::exchange(responding_, false)) {
        playSound(sounds::kButton);
        answer(this);
    }
}

bool PromptMessageDialogLayer::onTouchBegan(const Touch& touch) {
    // With outside answers off, the touch is still swallowed, but the base class does not see it.
    if (!outsideAnswers_) {
        return true;
    }
    DialogLayer::onTouchBegan(touch);
    // NO is preferred if it is registered, whatever the type of the box. With neither registered,
    // an outside touch leaves the box waiting for its buttons.
    const NodeCallback& answer = no_ ? no_ : ok_;
    // An outside answer counts only after the opening delay, and it plays no button sound.
    if (responding_ && takeOutsideTouch(touch, panel_->getWorldBoundingBox()) && answer) {
        responding_ = false;
        answer(this);
    }
    return true;
}

} // namespace grumbleton
