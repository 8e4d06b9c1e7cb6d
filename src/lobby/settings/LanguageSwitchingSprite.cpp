/*
 * Builds the popup in which the player picks a language: a dark ground, a framed title, a return
 * button and a scrolling column of flags and word buttons. The column is made once, from the
 * entries of kLanguages that have a word picture, and the button of a row carries its language's
 * kind as its tag. A click is checked against the view and the current kind, then the button is
 * handed to the registered delegate. The popup neither stores the choice nor closes itself because
 * of it.
 */
#include "lobby/settings/LanguageSwitchingSprite.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/settings/Languages.h"

namespace grumbleton {
namespace {

constexpr int kListPriority = -15;
constexpr int kButtonPriority = kListPriority - 1;
constexpr int kTitle = 36;
constexpr Rect kView{108, 134, 580, 344};
constexpr float kRowPitch = 61;

} // namespace

LanguageSwitchingSprite::LanguageSwitchingSprite(int currentKind)
    : TouchSprite(kListPriority, true), currentKind_(currentKind) {}

bool LanguageSwitchingSprite::init() {
    // Adding the near and far edges gives opposite sides equal margins, so that the view sits in
    // the middle: 108 + 688 = 796 wide and 134 + 478 = 612 high.
    setContentSize({kView.minX() + kView.maxX(), kView.minY() + kView.maxY()});
    addChild(ColorLayer::create(Rgba{kBlack, 170}))->setContentSize(getContentSize());
    const Rect frame =
        addSprite(this, "ui_frame_style_01b.png", getContentCenter())->getBoundingBox();

    const Point titlePlace{frame.center().x, frame.maxY() - 32};
    addSprite(this, "ui_background_profile_title.png", titlePlace);
    addLabel(this, languageText().getSettingLayerLabelInfo()[kTitle], titlePlace,
             {.font = kFontBody, .scale = 1.35F, .fitWidth = 250});

    auto* list = VerticalScrollView::createWithBar(createRows(), kView.size, kButtonPriority);
    // The row that the view's foot cuts fades into the paper, a sign that more lie below.
    list->setFadingFoot("ui_language_list_fade.png");
    addChildAt(list, kView.origin);

    // It is asked before the rows, which may lie under it out of sight.
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, [this] {
                                            playSound(sounds::kButton);
                                            playAnimiateWhenCloseCurrentLayer();
                                        }});
    addChildAt(back, {frame.maxX() - 110, titlePlace.y});
    return true;
}

Node* LanguageSwitchingSprite::createRows() {
    // Counts by the same test as the loop below, so that the height fits the rows. Eight rows give
    // 8 * 61 + 12 = 500, more than the view's 344. Their centres run from 463.5 down to 36.5,
    // which leaves 6 free above the first and below the last.
    const auto rows = std::ranges::count_if(kLanguages, &Language::word);
    Node* list = Layer::create();
    list->setContentSize({kView.size.width, static_cast<float>(rows) * kRowPitch + 12});
    float y = list->getHeight() - 6 - kRowPitch / 2;
    for (const Language& language : kLanguages) {
        if (language.word != nullptr) {
            addRow(list, language, y);
            y -= kRowPitch;
        }
    }
    return list;
}

void LanguageSwitchingSprite::addRow(Node* list, const Language& language, float y) {
    const Point flagPlace{195, y};
    if (language.kind == currentKind_) {
        addSprite(list, "ui_frame_icon_selected.png", flagPlace);
    }
    addSprite(list, language.flag, flagPlace);

    // It lets its touches through, so that the list can be dragged by it.
    auto* button = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_gold.png",
                                                 ClickableButtonLabelStyle{}, "", kButtonPriority,
                                                 false, false);
    button->setOnClick({this, [this, button] { onLanguageClickedCallBackFunc(button); }});
    addSprite(button, language.word, button->getContentCenter(), {.z = 2});
    list->addChildAt(button, {345, y}, 0, language.kind);
}

// A row scrolled out of the view can still lie under a finger, so a click counts only if its touch
// began inside kView, measured in this sprite's own coordinates. The current language makes the
// sound but is not reported.
void LanguageSwitchingSprite::onLanguageClickedCallBackFunc(TouchSprite* button) {
    const bool isInSight = kView.contains(convertToNodeSpace(button->getStartPoint()));
    if (isInSight) {
        playSound(sounds::kButton);
        if (button->getTag() != currentKind_) {
            chosen_(button);
        }
    }
}

void LanguageSwitchingSprite::playAnimiateWhenCloseCurrentLayer() {
    closePopup(this);
}

} // namespace grumbleton
